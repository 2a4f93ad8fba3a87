#pragma once
#include "engine/object/Ref.h"
#include "game/core/CharactersData.h"
#include "game/core/GameDataController.h"
#include "game/core/Singleton.h"
#include "game/dayloop/GameplayController.h"

#include <memory>
#include <vector>

// The scene singleton that runs the game's loop of customers.
class GameManager : public Singleton<GameManager>
{
    ENGINE_COMPONENT(GameManager)

public:
    // Start-up, once, from the scene start-up: the game data first.
    void Initialize();

    // Whether the VIP customer of the stored VIP level number is male; the argument is not used.
    bool IsMaleVipLevel(int vipLevel) const;

    // The lobby's blur behind a dialogue (the cross-promotion, the word-game help request).
    // Note: the lobby's backdrop comes with the lobby; until then only the state is kept.
    void SetBackgroundBlur(bool state) { backgroundBlur = state; }

    void RemapReferences(const engine::ReferenceRemap& remap) override;

    engine::Ref<GameDataController> m_GameData;
    // The in-level controller of the current customer.
    engine::Ref<GameplayController> m_Gameplay;
    std::shared_ptr<const CharactersData> m_CharacterInfo;
    std::shared_ptr<const CharactersData> m_VIPCharacterInfo;
    bool isVIPLevel = false;
    // The customer for levels 1 to 5.
    std::vector<int> InitialCharaters{1, 2, 5, 6, 0};
    bool canShowInterstitial = true;
    bool backgroundBlur = false;
};
