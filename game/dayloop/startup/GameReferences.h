#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class BaseUIScreen;
class BaseUIScreenRefs;
class GameManager;
class GameplayController;
class UIManager;

// Added to the scene's root at start-up for a moment: it creates the two screens that are not
// part of the scene and hands them their references and the game manager.
class GameReferences : public engine::Behaviour
{
    ENGINE_COMPONENT(GameReferences)
public:
    void Prcocess();
    void FindReferences();
    void CreateWordGameTutorialRefs();
    void CreateRingmoorCrossPromoViewRefs();
    static void ProccessViewRefs(BaseUIScreen& screen, const BaseUIScreenRefs& refs);
    void AssignReferences();

    void RemapReferences(const engine::ReferenceRemap& remap) override;

    engine::Ref<UIManager> uiManager;
    engine::Ref<GameManager> gameManager;
    engine::Ref<GameplayController> gameplay;
};
