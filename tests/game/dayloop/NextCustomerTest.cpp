/*
 * Plays one level and checks that the customer who follows ends up seated and in the picture, both
 * in the lobby and in play. The first customer's head position on screen, taken once her tool is
 * ready, is the yardstick for the second. The helpers look everything up again on each call,
 * because the current character, camera and procedure change along the way.
 */
#include "GameFixture.h"

#include "engine/render3d/Animator.h"
#include "engine/render3d/Camera.h"
#include "game/character/CharacterControls.h"
#include "game/character/camera/CameraController.h"
#include "game/character/face/CharacterHeadControls.h"
#include "game/character/model/CharacterModelRefs.h"
#include "game/core/GameConst.h"

namespace
{
using engine::Vector3;

// The customer who walks in after a level: she must end up seated where the cameras look.
class NextCustomer : public GameFixture
{
protected:
    // The object that carries her animator and model.
    engine::Transform* Root() const
    {
        // Reached through the current character each time, so after the change of customers it
        // gives the new one's object.
        return GameConst::CurrentCharacter->modelRefs->m_characterAnimator->GetTransform();
    }
    Vector3 Head() const { return Root()->GetGameObject()->GetComponentInChildren<CharacterHeadControls>()->GetTransform()->Position(); }
    // Where the head shows through the camera that draws over the others (the salon camera while
    // it is on).
    Vector3 OnScreen() const
    {
        CameraController* rig = Manager()->cameraController.Get();
        const engine::Camera* camera = Shown(rig->m_SalonCamera.Get()) ? rig->m_SalonCamera.Get() : rig->m_MainCamera.Get();
        return camera->WorldToScreenPoint(Head());
    }
    // A point behind the camera can still project to x and y on the screen, so z must be positive
    // too. With a margin of 200, x must lie between 200 and 880 and y between 200 and 1720.
    static bool Inside(const Vector3& p, float margin)
    {
        return p.z > 0.f && p.x > margin && p.x < 1080.f - margin && p.y > margin && p.y < 1920.f - margin;
    }
    bool ToolReady() const
    {
        // There may be no procedure, or one without a tool, so each link is tested before the next
        // is followed.
        AbstractProcedure* procedure = Gameplay()->m_CurrentProcedure.Get();
        return procedure && procedure->CurrentTool() && procedure->CurrentTool()->isAllSet;
    }
};

TEST_F(NextCustomer, AfterALevelSheWalksInSitsDownAndIsFramedInTheLobbyAndInPlay)
{
    ASSERT_TRUE(Launch());
    InstallCueProcedures();
    Tap(Lobby()->m_StartButton.Get());
    ASSERT_TRUE(StepUntil([this] { return ToolReady(); }));
    const Vector3 firstInPlay = OnScreen();
    ASSERT_TRUE(Inside(firstInPlay, 200.f)) << firstInPlay.x << ", " << firstInPlay.y;

    ASSERT_TRUE(PlayToLevelEnd());
    DeclineRatingIfAsked();
    Tap(Post()->m_DoneButton.Get());
    ASSERT_TRUE(BackToTheLobby());
    MainMenuView* lobby = Manager()->m_MainMenuView.Get();
    // The chair can be turned again only when she has arrived, so pose and framing are measured
    // after this.
    ASSERT_TRUE(StepUntil([&] { return lobby->RotateChairEnabled; }, 10.0)) << "the walk-in ends";

    const auto* animator = Root()->GetGameObject()->GetComponent<engine::Animator>();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("TTG_sitidle")) << "she sat down";
    // The pose alone would not show a model left at the wrong height, so its local offset is
    // checked as well.
    EXPECT_NEAR(Root()->Find("Model")->LocalPosition().y, 0.f, 1e-3f) << "on the seat, not a step above it";
    const Vector3 inLobby = OnScreen();
    EXPECT_TRUE(Inside(inLobby, 60.f)) << "lobby: " << inLobby.x << ", " << inLobby.y;

    Press(Lobby()->m_StartButton.Get());
    ASSERT_TRUE(StepUntil([this] { return ToolReady(); }));
    TestWorld().StepSeconds(1.f);
    const Vector3 inPlay = OnScreen();
    EXPECT_NEAR(inPlay.x, firstInPlay.x, 60.f) << "play frames her face as it framed the first customer's";
    EXPECT_NEAR(inPlay.y, firstInPlay.y, 60.f);
}
} // namespace
