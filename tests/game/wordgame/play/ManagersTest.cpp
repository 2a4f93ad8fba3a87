/*
 * Follows the screen and popup managers through navigation, transitions, the back key and the safe
 * area, with the word game opened from the phone as a player would. The constructor leaves every
 * test on the home screen with the game open, which the back key needs in order to act. Changes of
 * screen take effect in the managers at once, while fades and swipes run over the following
 * frames, so ids are read directly and positions and alphas after stepping.
 */
#include "WordGameFixture.h"

#include "engine/core/Engine.h"
#include "engine/input/InputInjector.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/wordgame/screens/Screen.h"
#include "game/wordgame/ui/LC_UIController.h"

namespace wordgame_test
{
namespace
{
using WrenfieldGames::LC_PopupManager;
using WrenfieldGames::LC_ScreenManager;

class ManagersTest : public WordGameFixture
{
protected:
    // The managers exist only after Make, so their pointers are fetched after it. ShowGame opens
    // the game and keeps the callback that counts closings, and Home then leaves the level it
    // opened into.
    ManagersTest()
    {
        UseCatalogue({Pack("P1", {Category("C1", 0, {Cross("a")})})});
        Make();
        world.Step();
        screens = LC_ScreenManager::Instance();
        popups = LC_PopupManager::Instance();
        game->ShowGame([this] { ++closed; });
        world.StepSeconds(1.5f); // the phone opens into level 1
        screens->Home();
        world.Step();
    }
    float Alpha(const std::string& id) { return screens->GetScreenById(id)->GetComponent<engine::CanvasGroup>()->Alpha(); }
    // Press and release are injected together, and the frames that follow let the game act on the
    // key.
    void Escape()
    {
        engine::InputInjector::KeyDown(engine::KeyCode::Escape);
        engine::InputInjector::KeyUp(engine::KeyCode::Escape);
        world.Step(2);
    }

    LC_ScreenManager* screens = nullptr;
    LC_PopupManager* popups = nullptr;
    int closed = 0;
};

TEST_F(ManagersTest, ShowingHomeAndBackKeepTheirStack)
{
    EXPECT_EQ(screens->CurrentScreenId(), "main");
    screens->Show("main");
    EXPECT_TRUE(screens->BackStack().empty());
    screens->Show("main", false, false); // shows it again and stacks its own id
    EXPECT_EQ(screens->BackStack(), std::vector<std::string>({"main"}));
    // Already at home, this neither stacks another id nor clears the one that is there.
    screens->Home();
    EXPECT_EQ(screens->BackStack(), std::vector<std::string>({"main"}));
    screens->Show("pack");
    screens->Show("level");
    // The way was main, pack, level, so one step back leads to pack and not straight home.
    screens->Back();
    EXPECT_EQ(screens->CurrentScreenId(), "pack");
    screens->Show("game");
    EXPECT_EQ(closed, 0);
    screens->Back(); // from the game screen the word game closes, whatever the stack holds
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(screens->CurrentScreenId(), "phone"); // closing folds back into the phone's screen

    // An unknown id is logged and changes nothing: the current screen and the popup stack stay as
    // they were.
    screens->Show("nowhere");
    EXPECT_TRUE(world.Log().Contains("[ScreenController] Could not find screen with the given screenId: nowhere"));
    EXPECT_EQ(screens->CurrentScreenId(), "phone");
    popups->Show("nothing");
    EXPECT_TRUE(world.Log().Contains("[PopupController] Popup with id nothing does not exist"));
    EXPECT_TRUE(popups->ActivePopups().empty());
}

TEST_F(ManagersTest, FadesAndSwipesRunTheirWayAndAnImmediateHideIsAtOnce)
{
    screens->Show("game");
    world.StepSeconds(0.1f);
    EXPECT_GT(Alpha("game"), 0.f);
    EXPECT_LT(Alpha("game"), 1.f);
    world.StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(Alpha("game"), 1.f);
    // A show cutting a hide short takes its tween over: the screen stays.
    screens->Show("main");
    world.StepSeconds(0.1f);
    screens->Show("game");
    world.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(Alpha("game"), 1.f);
    // The second argument asks for the immediate hide, so the alpha is 0 without a single frame in
    // between.
    screens->GetScreenById("game")->Hide(false, true);
    EXPECT_FLOAT_EQ(Alpha("game"), 0.f);

    struct Case
    {
        bool show, back;
        float start, end;
    };
    // Positions are in screen widths. Forward, a screen comes in from the right (1) and leaves to
    // the left (-1); going back, the sides are swapped. The last row begins with the pack still at
    // -1 from the row before, so it also shows that a hide sets its own starting position.
    const Case cases[] = {{true, false, 1.f, 0.f}, {true, true, -1.f, 0.f}, {false, false, 0.f, -1.f}, {false, true, 0.f, 1.f}};
    WrenfieldGames::Screen* pack = screens->GetScreenById("pack");
    pack->showTransition.animate = pack->hideTransition.animate = true;
    pack->showTransition.animationType = pack->hideTransition.animationType = WrenfieldGames::TransitionInfo::Type::Swipe;
    auto* rect = engine::RectTransform::From(pack->GetTransform());
    const float w = rect->GetRect().width;
    for (const Case& c : cases)
    {
        c.show ? pack->Show(c.back, false) : pack->Hide(c.back, false);
        world.Step();
        const float x = rect->AnchoredPosition().x / w;
        // After one frame the screen must be less than a full width from its start, which also
        // fails if it jumped to the end or kept its old position.
        EXPECT_LT(std::abs(x - c.start), std::abs(c.end - c.start)) << c.show << c.back; // on its way from start
        world.StepSeconds(0.5f);
        EXPECT_NEAR(rect->AnchoredPosition().x / w, c.end, 1e-4f) << c.show << c.back;
    }
}

TEST_F(ManagersTest, EscapeClosesTheTopPopupGoesBackOrQuitsAndOnlyWhileTheGameIsOpen)
{
    WrenfieldGames::Popup* popup = popups->GetPopupById("not_enough_coins");
    std::vector<std::string> order;
    popups->Show("not_enough_coins", {}, [&](bool, const WrenfieldGames::PopupData&) { order.push_back("first"); });
    // Showing a popup that is already open does not stack it twice. The second callback takes the
    // place of the first, so "first" does not appear in the order below.
    popups->Show("not_enough_coins", {}, [&](bool cancelled, const WrenfieldGames::PopupData&) {
        // Called before the popup leaves the stack and before its fade.
        order.push_back(cancelled ? "cancelled" : "closed");
        EXPECT_EQ(popups->ActivePopups().size(), 1u);
    });
    EXPECT_EQ(popups->ActivePopups().size(), 1u);
    popup->canAndroidBackClosePopup = false;
    Escape(); // refused: the key is spent, nothing else happens
    EXPECT_TRUE(popup->IsShowing());
    EXPECT_FALSE(world.GetEngine().QuitRequested());
    popup->canAndroidBackClosePopup = true;
    Escape();
    EXPECT_EQ(order, std::vector<std::string>({"cancelled"}));
    EXPECT_TRUE(popups->ActivePopups().empty());
    // With no popup open, the key acts as the screen's back step and returns to main.
    screens->Show("pack");
    Escape();
    EXPECT_EQ(screens->CurrentScreenId(), "main");

    // A hidden word game leaves the key alone.
    Lexicrest::LC_UIController::Instance()->mainCanvasGroup->GetGameObject()->SetActive(false);
    Escape();
    EXPECT_FALSE(world.GetEngine().QuitRequested());
    Lexicrest::LC_UIController::Instance()->mainCanvasGroup->GetGameObject()->SetActive(true);
    Escape(); // on the home screen the whole game quits
    EXPECT_TRUE(world.GetEngine().QuitRequested());
}

TEST_F(ManagersTest, AScreenComesDownBelowANotchAndKeepsTheBottom)
{
    // A 1080 x 1920 screen whose top 90 pixels are the notch.
    engine::Screen::SetSafeArea(engine::Rect(0.f, 0.f, 1080.f, 1830.f));
    WrenfieldGames::Screen* game = screens->GetScreenById("game");
    game->AdjustScreen();
    auto* rect = engine::RectTransform::From(game->GetTransform());
    const float scale = engine::Canvas::Find(rect)->ScaleFactor();
    // Offsets are in canvas units, so the pixels are divided by the scale: at a scale of 0.5, 90
    // pixels would be 180 units. The value is negative because the top edge moves down.
    EXPECT_NEAR(rect->OffsetMax().y, -90.f / scale, 1e-3f);
    EXPECT_FLOAT_EQ(rect->OffsetMin().y, 0.f);
}

} // namespace
} // namespace wordgame_test
