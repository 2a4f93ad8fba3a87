#include "ProgressionFixture.h"

#include "engine/testing/TouchScript.h"
#include "game/character/camera/CameraController.h"

#include <cmath>

namespace
{
class ChairSpin : public ProgressionFixture
{
protected:
    MainMenuView* View() const { return Manager()->m_MainMenuView.Get(); }
};

TEST_F(ChairSpin, DragFramesBeforeOnePhysicsStepSetTheTurns)
{
    ASSERT_TRUE(Launch());
    struct Case
    {
        std::vector<float> frames;
        int turns;
    };
    const Case cases[] = {
        {{200.f}, -1}, {{400.f}, -2}, {{400.f, 400.f}, -3}, {{400.f, 400.f, 400.f, 400.f}, -5},
        {{-100.f}, 1}, {{-100.f, -100.f}, 2}, {{-100.f, -100.f, -100.f}, 1}, {{-400.f, -400.f}, 3},
    };
    for (const Case& c : cases)
    {
        MainMenuView* lobby = View();
        lobby->rotateCount = 0;
        // A finger down clear of the buttons; its drag frames then come before any physics step.
        engine::InputInjector::TouchDown(0, {540.f, 1150.f});
        TestWorld().Step();
        ASSERT_TRUE(lobby->once);
        for (float dx : c.frames)
            lobby->OnDrag({dx, 0.f});
        EXPECT_EQ(lobby->rotateCount, c.turns) << c.frames.size() << " frames of " << c.frames.front();
        engine::InputInjector::TouchUp(0, {540.f, 1150.f});
        TestWorld().Step();
    }
}

TEST_F(ChairSpin, AFlickSpinsTheChairOncePerTouchAndItSettlesAtZero)
{
    ASSERT_TRUE(Launch());
    MainMenuView* lobby = View();
    // The second customer walks in and sits: the first lobby is the salon's overview, where the
    // chair stays still.
    InstallCueProcedures();
    PlayToTheEnd();
    ToolsUnlockRefs* reveal = Manager()->m_ToolsUnlock->m_Refs.Get();
    ASSERT_TRUE(StepUntil([&] { return Shown(reveal->m_SkipButton.Get()); }, 12.0));
    Tap(reveal->m_SkipButton.Get());
    ASSERT_TRUE(StepUntil([&] { return StartButtonShown() && lobby->RotateChairEnabled; }, 15.0));
    EXPECT_FALSE(Manager()->cameraController->isSaloonView);
    engine::Transform* pivot = lobby->Chairs.Get();
    // Over the customer, clear of every button: a flick to the right.
    engine::TouchScript finger;
    finger.Press({540.f, 1150.f}).MoveBy({400.f, 0.f}, 400.f).Hold(3);
    while (finger.Feed())
        TestWorld().Step();
    EXPECT_LE(lobby->rotateCount, -2) << "a right flick turns the negative way";
    EXPECT_TRUE(lobby->RotatingChairTween.IsActive());
    // The same touch goes on dragging: no second spin.
    finger.MoveBy({-400.f, 0.f}, 400.f).Hold(2).Release();
    while (finger.Feed())
        TestWorld().Step();
    EXPECT_LE(lobby->rotateCount, -2);
    TestWorld().StepSeconds(1.2f);
    EXPECT_EQ(lobby->rotateCount, 0);
    EXPECT_NEAR(std::abs(pivot->LocalRotation().w), 1.f, 1e-4f) << "the pivot back at zero";

    // A drag that starts on a button spins nothing.
    const auto corners = static_cast<const engine::RectTransform*>(Lobby()->m_StartButton->GetTransform())->GetWorldCorners();
    engine::TouchScript onButton;
    onButton.Press({(corners[0].x + corners[2].x) / 2.f, (corners[0].y + corners[2].y) / 2.f}).MoveBy({400.f, 0.f}, 400.f).Hold(3);
    while (onButton.Feed())
        TestWorld().Step();
    EXPECT_FALSE(lobby->RotatingChairTween.IsActive());

    // Nothing is heard while the lobby is disabled.
    lobby->SetEnabled(false);
    engine::TouchScript unheard;
    unheard.Press({540.f, 1150.f}).MoveBy({400.f, 0.f}, 400.f).Hold(3).Release();
    while (unheard.Feed())
        TestWorld().Step();
    EXPECT_EQ(lobby->rotateCount, 0);
    EXPECT_FALSE(lobby->RotatingChairTween.IsActive());
    lobby->SetEnabled(true);
}
} // namespace
