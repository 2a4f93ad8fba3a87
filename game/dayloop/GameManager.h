#pragma once
#include "engine/object/Ref.h"
#include "engine/render3d/MeshFilter.h"
#include "engine/render3d/ParticleSystem.h"
#include "game/core/CharactersData.h"
#include "game/core/GameDataController.h"
#include "game/core/Singleton.h"
#include "game/dayloop/GameplayController.h"
#include "game/salon/ToolSkinView.h"
#include "game/tools/pool/ToolBurshObjectPool.h"

#include <memory>
#include <vector>

// The scene singleton that runs the game's loop of customers.
class GameManager : public Singleton<GameManager>
{
    ENGINE_COMPONENT(GameManager)

public:
    // Start-up, once, from the scene start-up: the game data, the in-level controller, then the
    // skin picker's private copy of the skin catalogue with the stored states.
    void Initialize();

    // Whether the VIP customer of the stored VIP level number is male; the argument is not used.
    bool IsMaleVipLevel(int vipLevel) const;

    // The in-level confetti at the world origin unless a burst still plays, the dollar burst on
    // VIP levels, and the "Confetti" sound.
    void PlayConfetti();

    // The mesh filters under the in-level scene's nail container, in scene order, and that container.
    std::vector<engine::MeshFilter*> GetNailMeshFilters() const;
    engine::Transform* GetNailContainer() const;

    // The lobby's blur behind a dialogue (the cross-promotion, the word-game help request).
    // Note: the lobby's backdrop comes with the lobby; until then only the state is kept.
    void SetBackgroundBlur(bool state) { backgroundBlur = state; }

    // The hair spray's salon: the front table shown or hidden, and the chair put under
    // `chairParent` (the customer, who turns with the can) or, when resetting, back where it was.
    // Note: until the salon scene comes this acts on m_FrontTable and m_Chair.
    void SetSaloonForHairSpray(bool frontTableState, engine::Transform* chairParent, bool isReseting);

    void RemapReferences(const engine::ReferenceRemap& remap) override;

    engine::Ref<GameDataController> m_GameData;
    // The in-level controller of the current customer.
    engine::Ref<GameplayController> m_Gameplay;
    // The skin picker; its catalogue is the live one every tool reads.
    engine::Ref<ToolSkinView> m_toolSkinView;
    // The stamps of every painting tool.
    engine::Ref<ToolBurshObjectPool> m_toolBurshObjectPool;
    engine::Ref<engine::GameObject> m_FrontTable;
    engine::Ref<engine::Transform> m_Chair;
    std::shared_ptr<const CharactersData> m_CharacterInfo;
    std::shared_ptr<const CharactersData> m_VIPCharacterInfo;
    // The in-level bursts; the particle controller takes them over with the day loop.
    engine::Ref<engine::ParticleSystem> m_ConfettiParticle;
    engine::Ref<engine::ParticleSystem> m_DollarParticle;
    bool isVIPLevel = false;
    // The customer for levels 1 to 5.
    std::vector<int> InitialCharaters{1, 2, 5, 6, 0};
    bool canShowInterstitial = true;
    bool backgroundBlur = false;

private:
    engine::Ref<engine::Transform> m_ChairHome;
};
