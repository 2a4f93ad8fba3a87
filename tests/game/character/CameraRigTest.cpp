/*
 * Steps a complete camera rig through salon panning and tilt, turning and zooming toward a tool,
 * its changes of framing, image effects per performance tier, and event subscriptions. The fixture
 * builds the rig and an input manager, after which tests act through injected input, static events
 * or direct calls, step the world, and read the controller's fields and transforms. A new rig
 * starts in the salon view, so tests of tool following call Play first. Expected times rest on
 * frames of a thirtieth of a second: six steps make 0.2 s.
 */
#include "engine/core/Screen.h"
#include "engine/input/InputInjector.h"
#include "engine/math/QuaternionMath.h"
#include "engine/object/GameObject.h"
#include "engine/render3d/Camera.h"
#include "engine/render3d/effects/PostProcessLayer.h"
#include "engine/render3d/effects/PostProcessVolume.h"
#include "engine/testing/TestWorld.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/character/camera/CameraController.h"
#include "game/character/camera/FXAAEffect.h"
#include "game/character/camera/ToolCameraFlags.h"
#include "game/content/camera/CameraRig.h"
#include "game/core/InputManager.h"
#include "game/core/PerformanceOptimizationEvents.h"
#include "game/core/ui/UIBuild.h"
#include "game/dayloop/EventsManager.h"
#include "game/tools/framework/AbstractProcedure.h"
#include "game/tools/framework/AbstractTool.h"

#include <gtest/gtest.h>

#include <cmath>
#include <typeindex>

using engine::InputInjector;
using engine::Vector2;
using engine::Vector3;
using Brannock::GamePeformance::DevicePerformaceType;
using Brannock::GamePeformance::PerformaceSettings;
using Brannock::GamePeformance::PerformanceOptimizationEvents;

namespace
{
// The tests use just its inherited state: the moving part and toolHasControl. It gets no row in
// ToolCameraFlags, so it stands for an unlisted type, for which dynamics are on and tool zooming
// is off.
class FollowedTool : public AbstractTool
{
    ENGINE_COMPONENT(FollowedTool)
public:
    void Initialize() override {}
    void LoadLevel(const LevelData&) override {}
    void ResetTool() override {}
    void OnToolStatusChanged(bool) override {}
};
// Stand-ins for a tool with a row of its own and one derived from it.
class StillTool : public FollowedTool
{
    ENGINE_COMPONENT(StillTool)
};
// Its row turns dynamics off and zooming on, which shows that the two flags are read separately.
class ZoomOnlyTool : public FollowedTool
{
    ENGINE_COMPONENT(ZoomOnlyTool)
};
// It has no row of its own. If the lookup accepted a base class, it would take StillTool's row and
// the rig would stay straight instead of turning 12 degrees.
class DerivedStillTool : public StillTool
{
    ENGINE_COMPONENT(DerivedStillTool)
};

class OneToolProcedure : public AbstractProcedure
{
    ENGINE_COMPONENT(OneToolProcedure)
public:
    AbstractTool* CurrentTool() const override { return tool; }
    bool m_IsToolInUse() const override { return true; }
    void m_IsToolInUse(bool) override {}
    bool isAllSet() const override { return true; }
    void isAllSet(bool) override {}
    void Initialize() override {}
    void LoadLevel(const LevelData&) override {}
    void ResetTool() override {}
    void OnToolStatusChanged(bool) override {}
    // Not owned. ShowTool sets it before raising the switch event, because a handler may ask for
    // the current tool at once.
    AbstractTool* tool = nullptr;
};

// Yaw in -180..180 of a rotation that turns about y only.
float Yaw(const engine::Quaternion& rotation)
{
    const float yaw = engine::QuaternionMath::EulerAngles(rotation).y;
    // A turn to the left of zero can come back as a large positive angle: 348 becomes -12, which
    // can be compared with a signed expectation.
    return yaw > 180.f ? yaw - 360.f : yaw;
}

class CameraRigTest : public ::testing::Test
{
public:
    CameraRigTest()
    {
        // Small: the null renderer still clears and copies every image the effects pass along.
        engine::Screen::SetResolution(270, 480);
        rig = CameraRig::Build();
        camera = rig.controller;
        engine::GameObject::Create("InputManager")->AddComponent<InputManager>();
        // Both objects exist before this step, so a test body starts with one frame already run on
        // the rig and the input manager together.
        world.Step();
    }

    engine::Transform& Pivot() { return *camera->m_Pivot; }
    engine::Transform& Salon() { return *camera->m_SalonCamera->GetTransform(); }
    engine::Transform& Main() { return *camera->m_MainCamera->GetTransform(); }

    // A tool of type T shown through a procedure, its moving part at world x.
    template <class T> T* ShowTool(float x)
    {
        // Every call makes a new tool and leaves earlier ones in the world; the event at the end
        // is what makes the new one current. The moving part and the procedure's tool must both be
        // set before that event.
        engine::GameObject* object = engine::GameObject::Create("Tool");
        T* tool = object->AddComponent<T>();
        engine::GameObject* part = engine::GameObject::Create("Moving", object->GetTransform());
        part->GetTransform()->SetPosition(Vector3(x, -1.7f, 5.f));
        tool->m_Tool = part->GetTransform();
        auto* procedure = object->AddComponent<OneToolProcedure>();
        procedure->tool = tool;
        EventsManager::OnToolSwitched.Invoke(procedure);
        return tool;
    }

    // Play framing without the level-start animation.
    void Play()
    {
        camera->SetGameStartState();
        // The start sequence drops its flag by 0.967 s, so after 1.1 s the rig is at rest in play
        // framing and a test can measure its own changes alone.
        world.StepSeconds(1.1f);
    }

    // Declared first so that it is constructed before the rig is built in it and destroyed after
    // the other members.
    engine::TestWorld world;
    CameraRig::Parts rig;
    CameraController* camera = nullptr;
};
} // namespace

TEST_F(CameraRigTest, DragsPushThePanPastItsLimitsByTwoDegreesAndItSpringsBackAtFiveDegreesASecond)
{
    struct Case
    {
        float dragPixels;   // one drag of touch 0 to the right
        float afterDrag;    // pan yaw once the drag is over
        float after02s;     // 0.2 s after release
        float settled;      // at rest
    };
    // Dragging right lowers the yaw by 0.025 degrees a pixel: 200 pixels give -5, which is within
    // the limits and stays. 2000 pixels would give -50, but the pan stops at -17, two degrees past
    // the limit of -15. After 0.2 s at 5 degrees a second it is at -16, then it rests at -15. The
    // other side does the same from 7 to 5.
    const Case cases[] = {{2000.f, -17.f, -16.f, -15.f}, {-2000.f, 7.f, 6.f, 5.f}, {200.f, -5.f, -5.f, -5.f}};
    for (const Case& c : cases)
    {
        // The case before leaves the pan at a limit, and the expected values count from zero.
        camera->m_SalonCameraPanView = Vector3(0.f);
        InputInjector::TouchDown(0, Vector2(100.f, 240.f));
        // Press, move and release get a frame each, so the drag is seen in separate stages instead
        // of being merged into one.
        world.Step();
        InputInjector::TouchMove(0, Vector2(100.f + c.dragPixels, 240.f));
        world.Step();
        InputInjector::TouchUp(0, Vector2(100.f + c.dragPixels, 240.f));
        world.Step();
        const float released = camera->m_SalonCameraPanView.y;
        EXPECT_NEAR(released, c.afterDrag, 0.2f) << c.dragPixels;
        world.Step(6);
        EXPECT_NEAR(camera->m_SalonCameraPanView.y, c.after02s, 0.2f) << c.dragPixels;
        world.StepSeconds(1.f);
        EXPECT_NEAR(camera->m_SalonCameraPanView.y, c.settled, 1e-4f) << c.dragPixels;
        EXPECT_NEAR(Yaw(Salon().LocalRotation()), c.settled, 0.05f) << "the salon camera follows the pan view";
    }
}

TEST_F(CameraRigTest, TiltRecordsItsFirstSampleThenSwaysAtMostFiveDegrees)
{
    camera->SetSaloonView(); // tilt vectors from zero
    InputInjector::SetAcceleration(Vector3(0.f, 0.f, -1.f));
    world.Step();
    EXPECT_EQ(camera->totalAccelration, Vector3(0.f)) << "the first sample is only recorded";
    // The sample is scaled from radians to degrees, and x is taken from the z axis: -1 x 57.29578.
    EXPECT_NEAR(camera->lastAccelration.x, -57.29578f, 1e-3f);

    // z goes from -1 to -0.9, so x becomes (-57.30 + 51.57) x 0.1 = -0.57 degrees. x goes from 0
    // to 0.2, so y becomes (0 - 11.46) x 0.1 = -1.15 degrees.
    InputInjector::SetAcceleration(Vector3(0.2f, 0.f, -0.9f));
    world.Step();
    // (previous - new) x 0.1, per axis: x from z, y from x.
    EXPECT_NEAR(camera->totalAccelration.x, -0.1f * 57.29578f * 0.1f, 1e-3f);
    EXPECT_NEAR(camera->totalAccelration.y, -0.2f * 57.29578f * 0.1f, 1e-3f);

    // Swinging between -1.5 and 1.5 changes a sample by about 172 degrees. A tenth of that is 17,
    // well past 5, so the limit itself is put to work and not just small sums.
    for (int i = 0; i < 30; ++i)
    {
        InputInjector::SetAcceleration(Vector3(i % 2 ? 1.5f : -1.5f, 0.f, i % 2 ? 1.5f : -1.5f));
        world.Step();
        EXPECT_LE(std::abs(camera->totalAccelration.x), 5.f);
        EXPECT_LE(std::abs(camera->totalAccelration.y), 5.f);
        EXPECT_LE(std::abs(camera->currentAccelration.x), 5.f);
    }
    // The injector is not part of the fixture, so the acceleration is put back by hand for the
    // tests that follow.
    InputInjector::SetAcceleration(Vector3(0.f));
}

TEST_F(CameraRigTest, TheRigTurnsTowardTheToolOutsideTheDeadBandByItsExactType)
{
    // A row holds dynamics first, then zooming. Rows are keyed by type, and these types are local
    // to this file, so rows of real tools are not touched.
    ToolCameraFlags::Set(typeid(StillTool), {false, false});
    ToolCameraFlags::Set(typeid(ZoomOnlyTool), {false, true});
    struct Case
    {
        const char* what;
        float x;
        float yaw;
        bool dynamics, zooming;
        // The lambdas below capture nothing and so convert to this pointer. They spell out
        // AbstractTool* as their return type because the conversion needs an exact match.
        AbstractTool* (*show)(CameraRigTest&, float);
    };
    auto followed = [](CameraRigTest& t, float x) -> AbstractTool* { return t.ShowTool<FollowedTool>(x); };
    auto still = [](CameraRigTest& t, float x) -> AbstractTool* { return t.ShowTool<StillTool>(x); };
    auto zoomOnly = [](CameraRigTest& t, float x) -> AbstractTool* { return t.ShowTool<ZoomOnlyTool>(x); };
    auto derived = [](CameraRigTest& t, float x) -> AbstractTool* { return t.ShowTool<DerivedStillTool>(x); };
    // The band the scene gives the rig: its centre and half-width in world x.
    const float centre = camera->toolPositionOffset;
    // Turns the dead band from an angle into a distance in world x, using the rig's own settings,
    // so the cases still sit just beside the edge if those settings change.
    const float band = camera->middleAngleOfset / camera->maxInputRotationAngle * camera->toolPositionFactor;
    // A hundredth of a unit outside the edge already gives the full 12 degrees, so the turn does
    // not grow with distance. Order matters too: the inside case starts from -12 and has to come
    // back to 0, while the still and zoom-only cases start at 0 and must stay there although the
    // tool is far outside.
    const Case cases[] = {
        {"left of the band", centre - band - 0.01f, 12.f, true, false, followed},
        {"right of the band", centre + band + 0.01f, -12.f, true, false, followed},
        {"inside the band", centre - band + 0.01f, 0.f, true, false, followed},
        {"a tool with a still row", centre - band - 0.3f, 0.f, false, false, still},
        {"a tool that only zooms", centre - band - 0.3f, 0.f, false, true, zoomOnly},
        {"a type derived from a listed one", centre - band - 0.3f, 12.f, true, false, derived},
    };
    Play();
    for (const Case& c : cases)
    {
        c.show(*this, c.x);
        // Read before any step: the handler of the switch event has to set both flags itself.
        EXPECT_EQ(camera->enableCameraDynamics, c.dynamics) << c.what;
        EXPECT_EQ(camera->enableToolZooming, c.zooming) << c.what;
        world.StepSeconds(12.f);
        EXPECT_NEAR(Yaw(Pivot().LocalRotation()), c.yaw, 0.1f) << c.what;
    }
}

TEST_F(CameraRigTest, TheRigEasesBackToStraightWhenTheToolReturnsIntoTheBand)
{
    Play();
    const float band = camera->middleAngleOfset / camera->maxInputRotationAngle * camera->toolPositionFactor;
    FollowedTool* tool = ShowTool<FollowedTool>(camera->toolPositionOffset - band - 0.2f);
    world.StepSeconds(12.f);
    ASSERT_NEAR(Yaw(Pivot().LocalRotation()), 12.f, 0.1f);
    // Only the part moves and no event is raised, so the rig has to read the tool's position again
    // while following it.
    tool->m_Tool->SetPosition(Vector3(camera->toolPositionOffset + 0.05f, -1.7f, 5.f));
    world.Step();
    // finalAngle is the angle being steered to, not the pivot's own yaw. One frame later it must
    // lie strictly between 0 and 12; a target that snapped to 0 would fail the second check.
    EXPECT_LT(camera->finalAngle.y, 12.f) << "inside the band the target eases back, no jump";
    EXPECT_GT(camera->finalAngle.y, 0.f);
    world.StepSeconds(12.f);
    EXPECT_NEAR(Yaw(Pivot().LocalRotation()), 0.f, 0.1f);
}

TEST_F(CameraRigTest, ZoomTargetFollowsTheHeldPointerUnlessItIsOverTheInterface)
{
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    auto* canvas = static_cast<engine::RectTransform*>(UIBuild::OverlayCanvas("Canvas", 0)->GetTransform());
    engine::RectTransform* button =
        UIBuild::Rect("Button", canvas, {0.f, 0.f}, {0.f, 0.f}, {0.f, 0.f}, {0.f, 0.f}, {300.f, 300.f});
    UIBuild::Fill(button, engine::Color::white);
    Play();
    struct Case
    {
        const char* what;
        bool hold;
        Vector2 at;
        bool toolHasControl;
        float size;
    };
    // The size rests at 2.2 and narrows to 1.5 when zoomed in. (135, 240) is the middle of the 270
    // x 480 screen, while (20, 20) falls on the button and must not zoom. In the last case
    // toolHasControl alone is enough, with no pointer down.
    const Case cases[] = {
        {"nothing held", false, {}, false, 2.2f},
        {"held on the face", true, {135.f, 240.f}, false, 1.5f},
        {"held over the interface", true, {20.f, 20.f}, false, 2.2f},
        {"the tool moving itself", false, {}, true, 1.5f},
    };
    for (const Case& c : cases)
    {
        AbstractTool* tool = ShowTool<FollowedTool>(0.145f);
        tool->toolHasControl = c.toolHasControl;
        if (c.hold)
            InputInjector::TouchDown(0, c.at);
        world.StepSeconds(4.f);
        EXPECT_NEAR(camera->m_MainCamera->OrthographicSize(), c.size, 1e-3f) << c.what;
        if (c.hold)
            InputInjector::TouchUp(0, c.at);
        // Gives the zoom time to return to 2.2 after a release; otherwise the next case could
        // start from the narrow size.
        world.StepSeconds(4.f);
    }
}

TEST_F(CameraRigTest, SetCameraStateDropsTheToolSoNothingFollowsUntilTheNextSwitch)
{
    Play();
    ShowTool<FollowedTool>(-0.5f);
    // Called before any frame has run with the new tool, so the pivot has not begun to turn and
    // must still be straight three seconds later. The size stays at the state's 2.8 and does not
    // drift back to the 2.2 of play framing, since no tool drives it.
    camera->SetCameraState(2, 0.5f);
    EXPECT_FALSE(camera->m_CurrentTool);
    world.StepSeconds(3.f);
    EXPECT_NEAR(Yaw(Pivot().LocalRotation()), 0.f, 1e-3f);
    EXPECT_NEAR(camera->m_MainCamera->OrthographicSize(), 2.8f, 1e-4f);
    EXPECT_NEAR(Main().LocalPosition().y, camera->camPositions[2].y, 1e-4f);
}

// Reset has to restore all three things the framing changes: the largest turn (12 to 5), the dead
// band angle (4.5 to 1) and the camera height (-1.7 to -2.15).
TEST_F(CameraRigTest, LipstickFramingNarrowsTheTurnAndLowersTheCameraUntilReset)
{
    Play();
    camera->SetLipStickCamera();
    world.StepSeconds(0.3f);
    EXPECT_EQ(camera->maxRotationAngle, 5.f);
    EXPECT_EQ(camera->middleAngleOfset, 1.f);
    EXPECT_NEAR(Main().LocalPosition().y, -2.15f, 1e-4f);
    camera->ResetLipStickCamera();
    world.StepSeconds(0.3f);
    EXPECT_EQ(camera->maxRotationAngle, 12.f);
    EXPECT_EQ(camera->middleAngleOfset, 4.5f);
    EXPECT_NEAR(Main().LocalPosition().y, -1.7f, 1e-4f);
}

TEST_F(CameraRigTest, SalonToGameTransitionAnswersOneInTheSalonAndZeroOutsideIt)
{
    // A short and a long duration show that the callback follows the time passed in. The second
    // round also needs the rig back in the salon, which the first two lines of the body see to.
    for (float time : {0.2f, 3.f})
    {
        camera->SetSaloonView();
        world.StepSeconds(1.f);
        int called = 0;
        EXPECT_EQ(camera->SaloonToGameCameraTransition(time, engine::Ease::OutCubic, [&called] { ++called; }), 1.f)
            << time;
        // Both flags must already be down when the call returns, before the move has run a single
        // frame.
        EXPECT_FALSE(camera->isSaloonView);
        EXPECT_FALSE(camera->m_StartPaning);
        world.StepSeconds(time + 0.1f);
        EXPECT_EQ(called, 1) << time;
        EXPECT_NEAR(glm::distance(Pivot().LocalPosition(), CameraController::kPlayPivotPosition), 0.f, 1e-4f);

        const Vector3 before = Pivot().LocalPosition();
        // The result tells a caller whether a transition began: 1 means the callback will come, 0
        // means it will not, so code that waits for it has to look at the result.
        EXPECT_EQ(camera->SaloonToGameCameraTransition(time, engine::Ease::Linear, [&called] { ++called; }), 0.f);
        world.StepSeconds(time + 0.1f);
        EXPECT_EQ(called, 1) << "outside the salon the callback never runs";
        EXPECT_EQ(Pivot().LocalPosition(), before);
    }
}

TEST_F(CameraRigTest, SetSaloonViewWithAStateActsOnlyFromOutsideTheSalon)
{
    // A nonzero yaw works as a marker: entering the salon sets it to zero, so finding 3 afterwards
    // proves that neither call did anything.
    camera->m_SalonCameraPanView.y = 3.f;
    const Vector3 pivot = Pivot().LocalPosition();
    camera->SetSaloonView(true);
    camera->SetSaloonView(false);
    EXPECT_FALSE(engine::Tweens::IsTweening(&Pivot())) << "already in the salon: nothing moves";
    EXPECT_EQ(camera->m_SalonCameraPanView.y, 3.f);

    Play();
    camera->SetSaloonView(false);
    world.StepSeconds(1.f);
    EXPECT_FALSE(camera->isSaloonView) << "false never does anything";
    camera->m_SalonCameraPanView.y = 6.f;
    camera->SetSaloonView(true);
    EXPECT_TRUE(camera->isSaloonView);
    EXPECT_EQ(camera->m_SalonCameraPanView.y, 0.f) << "the pan starts from zero";
    world.StepSeconds(1.1f);
    EXPECT_NEAR(glm::distance(Pivot().LocalPosition(), pivot), 0.f, 1e-3f);
}

TEST_F(CameraRigTest, TheCabinetFramingFreezesEveryPerFrameMoveAndRestoresTheSavedPose)
{
    camera->m_SalonCameraPanView.y = -4.f;
    // Lets the salon camera settle on the yaw of -4 before its pose is recorded; a pose taken
    // while it was still turning would be a poor reference for the return.
    world.StepSeconds(2.f);
    const Vector3 pivotPosition = Pivot().LocalPosition();
    const engine::Quaternion salonRotation = Salon().LocalRotation();
    camera->SetToolsCabinetView(true);
    world.StepSeconds(1.f);
    const engine::Quaternion inCabinet = Salon().LocalRotation();
    EXPECT_NEAR(camera->m_SalonCamera->FieldOfView(), 15.f, 1e-3f);
    EXPECT_NEAR(glm::distance(Pivot().LocalPosition(), camera->m_ToolsCabinetPivotPoint->LocalPosition()), 0.f, 1e-3f);

    // -400 pixels at -0.025 degrees each add 10 to -4, giving 6. The stored yaw changes at once,
    // but the camera must not follow it while the cabinet is shown.
    camera->OnDrag(Vector2(-400.f, 0.f));
    EXPECT_NEAR(camera->m_SalonCameraPanView.y, 6.f, 1e-4f) << "a drag still changes the stored yaw";
    InputInjector::SetAcceleration(Vector3(0.5f, 0.f, -0.5f));
    world.StepSeconds(1.f);
    InputInjector::SetAcceleration(Vector3(0.f));
    EXPECT_EQ(Salon().LocalRotation(), inCabinet) << "neither pan nor tilt moves the salon camera";

    camera->SetToolsCabinetView(false);
    world.StepSeconds(0.4f);
    // The flag has to outlast the return move: if panning resumed earlier, it would turn the same
    // camera that is being brought back.
    EXPECT_TRUE(camera->m_ToolCabinetView) << "frozen until the way back ends";
    world.Step(3); // 0.5 s
    EXPECT_FALSE(camera->m_ToolCabinetView);
    EXPECT_NEAR(glm::distance(Pivot().LocalPosition(), pivotPosition), 0.f, 1e-3f);
    EXPECT_NEAR(camera->m_SalonCamera->FieldOfView(), 55.f, 1e-3f);
    EXPECT_LT(engine::QuaternionMath::Angle(Salon().LocalRotation(), salonRotation), 1.f)
        << "back where it was, then the pan goes on toward the dragged yaw";
}

TEST_F(CameraRigTest, LevelStartFromTheSalonRunsItsTwoStepsAndClearsItsFlagAt096Seconds)
{
    camera->SetGameStartState();
    EXPECT_TRUE(camera->animatingStartCamera);
    EXPECT_FALSE(camera->isSaloonView);
    world.StepSeconds(0.5f);
    EXPECT_NEAR(glm::distance(Main().LocalPosition(), camera->camPositions[0]), 0.f, 0.05f) << "step one: the overview";
    // Together with the 0.5 s above this makes 28 frames, or 0.933 s. The flag is still up there
    // and down one frame later, which pins the end at 0.96 s to a single frame.
    world.StepSeconds(0.43f); // 0.933 s
    EXPECT_TRUE(camera->animatingStartCamera);
    world.Step(1); // 0.967 s
    EXPECT_FALSE(camera->animatingStartCamera);
    EXPECT_NEAR(glm::distance(Main().LocalPosition(), camera->camPositions[1]), 0.f, 1e-4f);
    EXPECT_NEAR(camera->m_MainCamera->OrthographicSize(), camera->viewSize[1], 1e-4f);
    EXPECT_NEAR(camera->m_SalonCamera->FieldOfView(), 15.f, 1e-4f);
    EXPECT_NEAR(glm::distance(Pivot().LocalPosition(), CameraController::kPlayPivotPosition), 0.f, 1e-4f);
    world.StepSeconds(0.1f);
    EXPECT_NEAR(engine::QuaternionMath::Angle(Main().LocalRotation(), engine::QuaternionMath::Identity()), 0.f, 1e-2f);
}

TEST_F(CameraRigTest, FacingATransformTurnsTheSalonCameraBySignedAngle)
{
    camera->m_StartPaning = false; // hold the salon camera still
    Salon().SetLocalRotation(engine::QuaternionMath::Identity());
    const Vector3 eye = Salon().Position();
    const Vector3 forward = Salon().Forward();
    const Vector3 right = Salon().Right();
    struct Case
    {
        const char* what;
        Vector3 target;
        float yaw;
    };
    // Offsets are built from axes read at zero rotation, so the expected yaw is the plain angle:
    // 10 ahead and 5.77 to the right is 30 degrees, 10 ahead and 10 to the left is -45. Height is
    // ignored, so a target 30 higher still gives 0. Straight above, no horizontal direction is
    // left, and the camera must stay at 0.
    const Case cases[] = {
        {"straight ahead", eye + forward * 10.f, 0.f},
        {"ahead and above", eye + forward * 10.f + Vector3(0.f, 30.f, 0.f), 0.f},
        {"30 degrees to the right", eye + forward * 10.f + right * 10.f * std::tan(glm::radians(30.f)), 30.f},
        {"45 degrees to the left", eye + forward * 10.f - right * 10.f, -45.f},
        {"right above the camera (no direction)", eye + Vector3(0.f, 5.f, 0.f), 0.f},
    };
    engine::GameObject* target = engine::GameObject::Create("Target");
    for (const Case& c : cases)
    {
        // The previous case leaves the camera turned, while the targets and angles are measured
        // from zero rotation.
        Salon().SetLocalRotation(engine::QuaternionMath::Identity());
        target->GetTransform()->SetPosition(c.target);
        camera->SetCameraAngleWithTranform(*target->GetTransform());
        EXPECT_FALSE(camera->m_StartPaning);
        world.StepSeconds(0.9f);
        EXPECT_NEAR(Yaw(Salon().LocalRotation()), c.yaw, 0.05f) << c.what;
    }
}

TEST_F(CameraRigTest, ShakeEndsWithTheRigBackAtTheOrigin)
{
    // Starting away from the origin shows that Shake moves the rig there at once, before any frame
    // runs.
    camera->GetTransform()->SetPosition(Vector3(3.f, 1.f, 0.f));
    camera->Shake(0.4f);
    EXPECT_EQ(camera->GetTransform()->Position(), Vector3(0.f));
    world.Step(2);
    EXPECT_NE(camera->GetTransform()->Position(), Vector3(0.f)) << "it shakes";
    // The rig is off the origin at this moment. Coming to rest exactly on it shows that the second
    // shake does not take the displaced position as its resting place.
    camera->Shake(0.4f); // a second shake completes the first
    world.StepSeconds(0.2f);
    EXPECT_EQ(camera->GetTransform()->Position(), Vector3(0.f));
}

TEST_F(CameraRigTest, PerformanceTiersKeepOrDestroyTheImageEffects)
{
    struct Case
    {
        DevicePerformaceType tier;
        bool keeps;
    };
    for (const Case& c : {Case{DevicePerformaceType::High, true}, Case{DevicePerformaceType::Medium, false},
                          Case{DevicePerformaceType::LowEnd, false}})
    {
        // Each tier gets a rig of its own, because effects destroyed for one tier could not be
        // checked for another. The fixture's rig listens to the same event, so it cannot be reused
        // either.
        CameraRig::Parts parts = CameraRig::Build();
        // Both effects start disabled, so the High case proves that they are switched on and not
        // merely left alone.
        parts.fxaa->SetEnabled(false);
        parts.postProcessLayer->SetEnabled(false);
        PerformanceOptimizationEvents::OnApplySettings.Invoke(PerformaceSettings::ForTier(c.tier));
        world.Step();
        EXPECT_EQ(bool(parts.controller->m_FXAAEffect), c.keeps) << int(c.tier);
        EXPECT_EQ(bool(parts.controller->postProcessLayer), c.keeps) << int(c.tier);
        EXPECT_EQ(bool(parts.controller->postProcessVolume), c.keeps) << int(c.tier);
        if (c.keeps)
        {
            EXPECT_TRUE(parts.controller->m_FXAAEffect->IsEnabled());
            EXPECT_TRUE(parts.controller->postProcessLayer->IsEnabled());
        }
        // Removed before the next round, so that a later tier's settings reach just the new rig
        // and the fixture's.
        engine::Object::Destroy(parts.controller->GetGameObject());
        world.Step();
    }
}

TEST_F(CameraRigTest, DisablingTheRigRemovesExactlyTheHandlersItAdded)
{
    // Other objects may be subscribed as well, so the counts are compared with these starting
    // values, which include the rig's own handler. Enabling again must return to exactly the same
    // numbers; a handler added twice would show as one too many.
    const int drag = InputManager::OnDrag.Count();
    const int switched = EventsManager::OnToolSwitched.Count();
    const int settings = PerformanceOptimizationEvents::OnApplySettings.Count();
    camera->SetEnabled(false);
    EXPECT_EQ(InputManager::OnDrag.Count(), drag - 1);
    EXPECT_EQ(EventsManager::OnToolSwitched.Count(), switched - 1);
    EXPECT_EQ(PerformanceOptimizationEvents::OnApplySettings.Count(), settings - 1);
    camera->SetEnabled(true);
    EXPECT_EQ(InputManager::OnDrag.Count(), drag);
    EXPECT_EQ(EventsManager::OnToolSwitched.Count(), switched);
    EXPECT_EQ(PerformanceOptimizationEvents::OnApplySettings.Count(), settings);
}
