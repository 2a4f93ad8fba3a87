/*
 * Takes the game through its own scenes and saves a picture at four moments: loading, lobby, play
 * and the salon after a walkout. Each test steps the world until a condition holds, captures, and
 * checks the state behind the picture. The second plays by cue tools, which finish a treatment as
 * soon as they are out.
 */
#include "CaptureFixture.h"

#include "engine/platform/Platform.h"
#include "engine/render3d/Animator.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/render3d/Texture2D.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/testing/TouchScript.h"
#include "engine/ui/Image.h"
#include "game/dayloop/EventsManager.h"
#include "game/dayloop/progress/LevelProgressHandlerV2.h"
#include "game/dayloop/ui/GameplayView.h"

#include <cstdlib>

namespace
{
// The game at the road's moments.
class DayLoopCapture : public CaptureFixture
{
};

TEST_F(DayLoopCapture, TheLoadingBarTheLobbyAndPlayWithTheFirstTool)
{
    RegisterGameScenes();
    engine::SceneManager::Get().LoadScene(0);
    LoadingScene* loading = engine::FindObjectOfType<LoadingScene>();
    ASSERT_TRUE(loading);
    const engine::Ref<engine::Image> bar = loading->loadingBar;
    TestWorld().StepSeconds(2.5f);
    ASSERT_TRUE(Capture("loading.png"));
    EXPECT_GT(bar->FillAmount(), 0.3f);
    EXPECT_LT(bar->FillAmount(), 0.9f) << "caught part-filled";

    // Manager() is tested first because StartButtonShown reads through it, and the manager may not
    // exist while the loading scene runs.
    ASSERT_TRUE(StepUntil([this] { return Manager() && StartButtonShown() && !engine::FindObjectOfType<LoadingScene>(); }));
    ASSERT_TRUE(Capture("lobby.png"));

    Tap(Lobby()->m_StartButton.Get());
    const bool ready = StepUntil([this] {
        AbstractProcedure* procedure = Gameplay()->m_CurrentProcedure.Get();
        return procedure && procedure->CurrentTool() && procedure->CurrentTool()->isAllSet;
    });
    // The log is printed before the assertion, because a failed ASSERT_TRUE returns from the test
    // at once.
    if (!ready)
        for (const auto& line : TestWorld().Log().Lines())
            printf("LOG %s\n", line.text.c_str());
    ASSERT_TRUE(ready);
    TestWorld().StepSeconds(0.5f);
    // A finger on the brow brings the trimmer into the hand.
    engine::TouchScript finger;
    finger.Press({900.f, 1200.f}).MoveBy({-60.f, -260.f}, 16.f).Hold(20);
    while (finger.Feed())
        TestWorld().Step();
    ASSERT_TRUE(Capture("play.png"));
    EXPECT_EQ(Gameplay()->CurrentToolType(), ToolType::Tool1);
    EXPECT_EQ(Manager()->m_GamePlayView->levelProgressHandler->Tiles.size(), 2u);
}

TEST_F(DayLoopCapture, TheSalonAfterTheDaysLastCustomerWalkedOut)
{
    engine::PlayerPrefs::SetInt("GameLevelNumber", 2);
    ASSERT_TRUE(Launch());
    // Installing needs the manager that Launch brings in, and must come before serving, since
    // PlayToLevelEnd completes nothing but a CueTool.
    InstallCueProcedures();
    ASSERT_NO_FATAL_FAILURE(ServeByCues());
    ASSERT_TRUE(StepUntil([&] {
        const engine::Animator* animator = Manager()->m_LevelEnd->characterAnimator.Get();
        return animator && animator->GetCurrentAnimatorStateInfo(0).IsName("TTG_walk1");
    }, 5.0));
    bool gone = false;
    // No frame runs between the wait above and this subscription, so an event raised in a later
    // frame is heard.
    const int token = EventsManager::OnCharacterMovedOut.Add([&] { gone = true; });
    ASSERT_TRUE(StepUntil([&] { return gone; }, 3.0));
    EventsManager::OnCharacterMovedOut.Remove(token);
    ASSERT_TRUE(Capture("salon-after-walkout.png"));
    // Without a character the null pointer counts as not shown, so the check passes then too.
    EXPECT_FALSE(Shown(Manager()->m_Character.Get() ? Manager()->m_Character->GetTransform() : nullptr))
        << "the next customer waits out of sight";
}
} // namespace
