/*
 * Switches between screens by hiding the current one, remembering its id when moving forward, and
 * showing the next. Start prepares and hides the screens before showing the home screen, so it
 * must run before other switches. Back, BackTo and Home all show with back set, which adds nothing
 * to the stack. Update maps the Escape key onto these moves.
 */
#include "game/wordgame/screens/LC_ScreenManager.h"

#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "game/wordgame/controller/LC_GameController.h"
#include "game/wordgame/popups/LC_PopupManager.h"
#include "game/wordgame/screens/Screen.h"
#include "game/wordgame/ui/LC_UIController.h"

namespace WrenfieldGames
{

LC_ScreenManager::LC_ScreenManager(const LC_ScreenManager& other)
    : SingletonComponent(other), homeScreenId(other.homeScreenId), screens(other.screens)
{
}

void LC_ScreenManager::RemapReferences(const engine::ReferenceRemap& remap)
{
    // Points the copied list at the screens the remap supplies, since the copy constructor takes
    // the references over as they are.
    for (engine::Ref<Screen>& screen : screens)
        remap(screen);
}

void LC_ScreenManager::Start()
{
    if (started)
        return;
    started = true;
    backStack.clear();
    for (const engine::Ref<Screen>& screen : screens)
    {
        if (!screen)
            continue;
        if (!screen->GetComponent<engine::CanvasGroup>())
            screen->GetGameObject()->AddComponent<engine::CanvasGroup>();
        screen->Initialize();
        screen->GetGameObject()->SetActive(true);
        screen->Hide(false, true);
    }
    // No screen is current yet, so this first show pushes nothing and raises only OnShowingScreen.
    Show(homeScreenId, false, true);
}

std::string LC_ScreenManager::CurrentScreenId() const
{
    return currentScreen ? currentScreen->Id() : std::string();
}

Screen* LC_ScreenManager::GetScreenById(const std::string& id) const
{
    for (const engine::Ref<Screen>& screen : screens)
        if (screen && screen->Id() == id)
            return screen.Get();
    engine::Debug::LogError("[ScreenTransitionController] No Screen exists with the id " + id);
    return nullptr;
}

void LC_ScreenManager::Show(const std::string& screenId)
{
    if (CurrentScreenId() == screenId)
        return;
    Show(screenId, false, false);
}

void LC_ScreenManager::Show(const std::string& screenId, bool back, bool immediate)
{
    engine::Debug::Log("[ScreenController] Showing screen " + screenId);
    Screen* screen = GetScreenById(screenId);
    // An unknown id leaves here before anything is hidden, so the current screen and the stack
    // stay as they were.
    if (!screen)
    {
        engine::Debug::LogError("[ScreenController] Could not find screen with the given screenId: " +
                                screenId);
        return;
    }
    if (Screen* current = currentScreen.Get())
    {
        current->Hide(back, immediate);
        if (!back)
            backStack.push_back(current->Id());
        // Raised while currentScreen is still the old screen; OnShowingScreen follows once it is
        // the new one.
        OnSwitchingScreens.Invoke(current->Id(), screenId);
    }
    screen->Show(back, immediate);
    currentScreen = screen;
    OnShowingScreen.Invoke(screenId);
}

void LC_ScreenManager::Back()
{
    if (backStack.empty() || CurrentScreenId() == "game")
    {
        engine::Debug::LogWarning("[ScreenController] There is no screen on the back stack to go back to.");
        if (Lexicrest::LC_GameController* game = Lexicrest::LC_GameController::Instance())
            game->HideGame();
        return;
    }
    // Copied because pop_back destroys the string that Show still needs.
    const std::string id = backStack.back();
    backStack.pop_back();
    Show(id, true, false);
}

void LC_ScreenManager::BackTo(const std::string& screenId)
{
    if (backStack.empty())
    {
        Home();
        return;
    }
    // Drops ids until the wanted one is on top, then lets Back show it. With "main", "a", "b"
    // stacked, going back to "a" drops "b", shows "a" and leaves "main". An id that is not stacked
    // empties the stack and ends at the home screen.
    while (backStack.back() != screenId)
    {
        backStack.pop_back();
        if (backStack.empty())
        {
            Home();
            return;
        }
    }
    Back();
}

void LC_ScreenManager::Home()
{
    if (CurrentScreenId() == homeScreenId)
        return;
    Show(homeScreenId, true, false);
    backStack.clear();
}

void LC_ScreenManager::Update()
{
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape))
        return;
    // A hidden word game leaves the back button to the salon.
    const Lexicrest::LC_UIController* ui = Lexicrest::LC_UIController::Instance();
    if (!ui || !ui->IsGameOpen())
        return;
    // An open popup takes the key first; only when none was closed does the press quit from the
    // home screen or go back from another.
    if (LC_PopupManager* popups = LC_PopupManager::Instance(); popups && popups->CloseActivePopup())
        return;
    if (CurrentScreenId() == homeScreenId)
        engine::Application::Quit();
    else
        Back();
}

} // namespace WrenfieldGames
