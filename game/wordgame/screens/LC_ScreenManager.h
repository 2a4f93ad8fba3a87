#pragma once
#include "engine/events/Event.h"
#include "engine/object/Ref.h"
#include "game/wordgame/framework/SingletonComponent.h"

#include <string>
#include <vector>

namespace WrenfieldGames
{

class Screen;

// The word game's screens by id: one shows at a time, switches fade or swipe, the screens left
// behind stack up for Back(), and the Escape key (the device's back button) closes the top popup
// or goes back. Escape is handled only while the word game is open.
class LC_ScreenManager : public SingletonComponent<LC_ScreenManager>
{
    ENGINE_COMPONENT(LC_ScreenManager)
public:
    LC_ScreenManager() = default;
    LC_ScreenManager(const LC_ScreenManager& other);

    std::string homeScreenId = "main";
    std::vector<engine::Ref<Screen>> screens;

    engine::Event<const std::string&, const std::string&> OnSwitchingScreens; // from id, to id
    engine::Event<const std::string&> OnShowingScreen;

    void Show(const std::string& screenId);
    void Show(const std::string& screenId, bool back, bool immediate);
    // Back one screen; from "game", or with nothing behind, the whole word game closes.
    void Back();
    void BackTo(const std::string& screenId);
    void Home();
    void ClearBackStack() { backStack.clear(); }

    const std::string& HomeScreenId() const { return homeScreenId; }
    std::string CurrentScreenId() const;
    Screen* GetScreenById(const std::string& id) const;
    const std::vector<std::string>& BackStack() const { return backStack; }

    void Start() override;
    void Update() override;
    void RemapReferences(const engine::ReferenceRemap& remap) override;

private:
    std::vector<std::string> backStack;
    engine::Ref<Screen> currentScreen;
    bool started = false;
};

} // namespace WrenfieldGames
