/*
 * Builds two screens at start-up and wires them to the game. Prcocess first finds the interface
 * root, the game manager and the gameplay controller; then each Create method adds a screen, looks
 * up its refs under the interface root, copies the shared ones and hands the screen to the game
 * manager. A missing reference does not stop this: the screen is created either way, and missing
 * view refs are logged.
 */
#include "game/dayloop/startup/GameReferences.h"

#include "engine/log/Debug.h"
#include "engine/object/Find.h"
#include "engine/object/GameObject.h"
#include "game/core/ui/BaseUIScreen.h"
#include "game/core/ui/BaseUIScreenRefs.h"
#include "game/core/ui/UIManager.h"
#include "game/dayloop/GameManager.h"
#include "game/dayloop/GameplayController.h"
#include "game/dayloop/GameplayWorldRefs.h"
#include "game/services/crosspromo/RingmoorCrossPromoView.h"
#include "game/services/crosspromo/RingmoorCrossPromoViewRefs.h"
#include "game/wordgame/host/WordGameTutorialView.h"
#include "game/wordgame/host/WordGameTutorialViewRefs.h"

namespace
{
// A null root gives null, which the callers report as missing refs.
template <class Refs> Refs* FindRefs(const UIManager* root)
{
    return root ? root->GetGameObject()->GetComponentInChildren<Refs>(true) : nullptr;
}

// A new object named after the screen's type, under the start-up object.
template <class Screen> Screen* CreateScreen(engine::GameObject& parent, const char* name)
{
    engine::GameObject* object = engine::GameObject::Create(name);
    object->GetTransform()->SetParent(parent.GetTransform());
    return object->AddComponent<Screen>();
}
} // namespace

void GameReferences::Prcocess()
{
    // Must come first: the Create methods read the fields set here, and with those null the
    // screens would get neither refs nor a manager.
    FindReferences();
    CreateWordGameTutorialRefs();
    CreateRingmoorCrossPromoViewRefs();
}

void GameReferences::FindReferences()
{
    // The interface root is searched for by type across the scene, the manager only from this
    // object downwards; gameplay comes from the manager and is null without it.
    uiManager = engine::FindObjectOfType<UIManager>(true);
    gameManager = GetGameObject()->GetComponentInChildren<GameManager>(true);
    gameplay = gameManager ? gameManager->m_Gameplay : nullptr;
}

void GameReferences::CreateWordGameTutorialRefs()
{
    auto* screen = CreateScreen<WordGameTutorialView>(*GetGameObject(), "WordGameTutorialView");
    screen->Refs = FindRefs<WordGameTutorialViewRefs>(uiManager.Get());
    screen->m_GameManager = gameManager;
    screen->m_GameData = gameManager ? gameManager->m_GameData : nullptr;
    // The character renderer is reached through the controller's world refs; if either is missing,
    // the screen's own reference is not assigned.
    if (GameplayController* controller = gameplay.Get())
        if (GameplayWorldRefs* world = controller->m_GameplayWorldRefs.Get())
            screen->m_CharacterImageRenderer = world->initCharacterRenderTexture;
    if (screen->Refs)
        ProccessViewRefs(*screen, *screen->Refs);
    else
        engine::Debug::LogError("GameReferences: no WordGameTutorialViewRefs under the interface root");
    if (gameManager)
        gameManager->m_WordGameTutorialView = screen;
}

void GameReferences::CreateRingmoorCrossPromoViewRefs()
{
    auto* screen = CreateScreen<RingmoorCrossPromoView>(*GetGameObject(), "RingmoorCrossPromoView");
    screen->Refs = FindRefs<RingmoorCrossPromoViewRefs>(uiManager.Get());
    screen->m_GameManager = gameManager;
    screen->m_GameData = gameManager ? gameManager->m_GameData : nullptr;
    if (screen->Refs)
        ProccessViewRefs(*screen, *screen->Refs);
    else
        engine::Debug::LogError("GameReferences: no RingmoorCrossPromoViewRefs under the interface root");
    if (gameManager)
        gameManager->m_RingmoorCrossPromoView = screen;
}

// Points a newly created screen at the interface objects it shows, since its own object was made
// in code without any. It takes the refs by reference, so callers test for null first.
void GameReferences::ProccessViewRefs(BaseUIScreen& screen, const BaseUIScreenRefs& refs)
{
    screen.m_UIObject = refs.rectTransform();
    screen.m_UIContainer = refs.m_UiContainer;
}

// Works from the references already held, without looking them up again.
void GameReferences::AssignReferences()
{
    CreateWordGameTutorialRefs();
    CreateRingmoorCrossPromoViewRefs();
}

void GameReferences::RemapReferences(const engine::ReferenceRemap& remap)
{
    remap(uiManager);
    remap(gameManager);
    remap(gameplay);
}
