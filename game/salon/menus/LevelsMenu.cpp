/*
 * Builds, runs and clears the level list. Awake wires the template and close buttons to the menu's
 * events; AddLevelBtns then fills the container with copies of the template. A click on a played
 * level passes its number through GameConst to the game manager and hides the screen. Hiding
 * destroys the copies but keeps the template for the next filling.
 */
#include "game/salon/menus/LevelsMenu.h"

#include "engine/log/Debug.h"
#include "engine/object/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/GameConst.h"
#include "game/core/Singleton.h"
#include "game/dayloop/GameManager.h"
#include "game/salon/menus/LevelsMenuRefs.h"

#include <string>

namespace
{
// The template's first child is its badge, which a locked copy shows as the lock.
engine::Image* Badge(engine::GameObject& button)
{
    // Null when the button has no child or the first child carries no image; the caller then
    // leaves the copy's look alone.
    engine::Transform* transform = button.GetTransform();
    return transform->ChildCount() > 0 ? transform->GetChild(0)->GetGameObject()->GetComponent<engine::Image>() : nullptr;
}

void SetLabel(engine::GameObject& button, const std::string& text)
{
    if (engine::Text* label = button.GetComponentInChildren<engine::Text>(true))
        label->SetText(text);
}
} // namespace

// Both buttons only raise events. The close button does not hide the menu itself; that is left to
// whoever listens.
void LevelsMenu::Awake()
{
    LevelsMenuRefs* refs = Refs.Get();
    if (!refs)
        return;
    if (engine::Button* templateButton = refs->m_LevelBtnTemplate.Get())
        ExtensionMethods::AddListener(templateButton->onClick, *templateButton, [this] { LevelButtonClicked.Invoke(); });
    if (engine::Button* close = refs->m_LevelCloseButton.Get())
        ExtensionMethods::AddListener(close->onClick, *close, [this] { LevelCloseButtonClicked.Invoke(); });
}

// Appends to whatever the container holds, so HideLevelScreen must run between two fillings or the
// buttons double up. Level 4 with count 2 gives buttons 1, 2 and 3, then two locked ones; level 1
// gives no played buttons.
void LevelsMenu::AddLevelBtns(int count, int level, GameDataController* /*gameData*/)
{
    LevelsMenuRefs* refs = Refs.Get();
    engine::Button* templateButton = refs ? refs->m_LevelBtnTemplate.Get() : nullptr;
    engine::Transform* container = refs ? refs->m_LevelBtnContainer.Get() : nullptr;
    if (!templateButton || !container)
    {
        engine::Debug::LogError("LevelsMenu: no button template or container");
        return;
    }
    // Copies start without listeners: each played level's button is bound to its own number.
    for (int n = 1; n < level; ++n)
    {
        engine::GameObject* copy = engine::Instantiate(*templateButton->GetGameObject(), container);
        copy->SetName(std::to_string(n));
        copy->SetActive(true);
        SetLabel(*copy, std::to_string(n));
        // The number is captured by value, so each button keeps its own: the third one replays
        // level 3.
        if (auto* button = copy->GetComponent<engine::Button>())
            ExtensionMethods::AddListener(button->onClick, *button, [this, n] { ReplayLevel(n); });
    }
    for (int j = 0; j < count; ++j)
    {
        engine::GameObject* copy = engine::Instantiate(*templateButton->GetGameObject(), container);
        copy->SetName(std::to_string(j));
        copy->SetActive(true);
        SetLabel(*copy, "");
        if (engine::Image* badge = Badge(*copy))
            badge->SetSprite(m_LockImage);
    }
    // Puts the container back at its starting place, wherever it was left before.
    container->SetLocalPosition(engine::Vector3(0.f, ContainerY, 0.f));
}

void LevelsMenu::ReplayLevel(int levelNumber)
{
    // SelectLevel takes no argument, so the request travels through these two shared values and
    // they must be set before the call.
    GameConst::DoChangeLevel = true;
    GameConst::ReplayLevelNumber = levelNumber;
    if (GameManager* manager = Singleton<GameManager>::Instance())
        manager->SelectLevel();
    HideLevelScreen();
    engine::Debug::LogError("Change Level: True");
}

void LevelsMenu::HideLevelScreen()
{
    BaseUIScreen::Hide();
    LevelsMenuRefs* refs = Refs.Get();
    engine::Transform* container = refs ? refs->m_LevelBtnContainer.Get() : nullptr;
    if (!container)
        return;
    // Child 0 is the template and has to survive. Going from last to first means that removing one
    // child cannot shift those still to be visited.
    for (int i = container->ChildCount() - 1; i >= 1; --i)
        engine::Object::Destroy(container->GetChild(i)->GetGameObject());
}

void LevelsMenu::RemapReferences(const engine::ReferenceRemap& remap)
{
    BaseUIScreen::RemapReferences(remap);
    remap(Refs);
}
