/*
 * Checks how injected touches, mouse buttons and keys turn into the state that Input reports for a
 * frame. Injected events wait until the next step, which is when Input picks them up, so each test
 * injects, steps and then reads. A press and release within one frame are spread over two, so that
 * neither is lost. Input is reached through static calls, which is why the last test makes sure
 * that nothing carries over into a new engine.
 */
#include "engine/input/Input.h"
#include "engine/input/InputInjector.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

namespace engine
{
namespace
{

TEST(Input, TouchPhasesFollowTheFingerFrameByFrame)
{
    TestWorld world;
    struct FrameCase
    {
        const char* what;
        std::function<void()> inject;
        int count;
        TouchPhase phase;
        Vector2 position;
        Vector2 delta;
    };
    // The rows follow one finger and must stay in order. The two moves are reported as one change
    // from (100, 200) to (120, 190), a delta of (20, -10).
    const std::vector<FrameCase> frames = {
        {"down", [] { InputInjector::TouchDown(3, {100.f, 200.f}); }, 1, TouchPhase::Began, {100.f, 200.f}, {0.f, 0.f}},
        {"held still", [] {}, 1, TouchPhase::Stationary, {100.f, 200.f}, {0.f, 0.f}},
        {"two moves in one frame add up",
         [] {
             InputInjector::TouchMove(3, {110.f, 200.f});
             InputInjector::TouchMove(3, {120.f, 190.f});
         },
         1, TouchPhase::Moved, {120.f, 190.f}, {20.f, -10.f}},
        {"lifted where it was", [] { InputInjector::TouchUp(3, {120.f, 190.f}); }, 1, TouchPhase::Ended,
         {120.f, 190.f}, {0.f, 0.f}},
        {"gone", [] {}, 0, TouchPhase::Ended, {}, {}},
    };
    for (const FrameCase& frame : frames)
    {
        SCOPED_TRACE(frame.what);
        frame.inject();
        world.Step();
        ASSERT_EQ(Input::TouchCount(), frame.count);
        // With no touch left there is nothing to read, so the phase and positions in that row are
        // only placeholders.
        if (frame.count == 0)
            continue;
        const Touch touch = Input::GetTouch(0);
        // The finger's id is separate from its index: finger 3 is the only touch and therefore
        // sits at index 0.
        EXPECT_EQ(touch.fingerId, 3);
        EXPECT_EQ(touch.phase, frame.phase);
        EXPECT_EQ(touch.position, frame.position);
        EXPECT_EQ(touch.deltaPosition, frame.delta);
        // The raw position stays where the finger first came down, whatever moves follow.
        EXPECT_EQ(touch.rawPosition, Vector2(100.f, 200.f));
    }
}

TEST(Input, ATapInsideOneFrameIsReportedOverTwoFrames)
{
    TestWorld world;
    InputInjector::TouchDown(0, {5.f, 5.f});
    InputInjector::TouchMove(0, {8.f, 5.f});
    InputInjector::TouchUp(0, {9.f, 5.f});
    world.Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // The move is merged into the frame of the press, so the touch begins at (8, 5) and not at (5,
    // 5). The release waits for the next frame.
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(8.f, 5.f));
    world.Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(9.f, 5.f));
    world.Step();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST(Input, WithMultiTouchOffOnlyTheFirstFingerIsReported)
{
    TestWorld world;
    Input::SetMultiTouchEnabled(false);
    InputInjector::TouchDown(1, {10.f, 10.f});
    world.Step();
    InputInjector::TouchDown(2, {50.f, 50.f});
    InputInjector::TouchMove(2, {60.f, 50.f});
    world.Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);

    // The second finger stays refused even after the first one lifts.
    InputInjector::TouchUp(1, {10.f, 10.f});
    // The first frame reports the first finger as ended, and the second leaves no touch at all.
    world.Step(2);
    InputInjector::TouchMove(2, {70.f, 50.f});
    world.Step();
    // A move does not turn the refused finger into a touch, although the screen is free by now.
    EXPECT_EQ(Input::TouchCount(), 0);

    // Lifting ends the refusal, so the new press by the same finger, injected before the same
    // step, is accepted.
    InputInjector::TouchUp(2, {70.f, 50.f});
    InputInjector::TouchDown(2, {80.f, 80.f});
    world.Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 2);

    Input::SetMultiTouchEnabled(true);
    InputInjector::TouchDown(4, {1.f, 1.f});
    world.Step();
    // Finger 2 is still down, so finger 4 makes two.
    EXPECT_EQ(Input::TouchCount(), 2);
}

TEST(Input, TheFirstTouchDrivesMouseButtonZero)
{
    TestWorld world;
    InputInjector::TouchDown(7, {30.f, 40.f});
    world.Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::MousePosition(), Vector3(30.f, 40.f, 0.f));
    // A touch drives the button and position, but does not count as a mouse being there.
    EXPECT_FALSE(Input::MousePresent());

    InputInjector::TouchMove(7, {35.f, 40.f});
    world.Step();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    // A move of 5 pixels gives 0.5, so the axis is a tenth of the pixel distance.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0.5f);

    InputInjector::TouchUp(7, {35.f, 40.f});
    world.Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    world.Step();
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    // The position stays at the last touch after the finger has gone.
    EXPECT_EQ(Input::MousePosition(), Vector3(35.f, 40.f, 0.f));
}

TEST(Input, ButtonsAndKeysReportDownAndUpInTheirFrameOnly)
{
    TestWorld world;
    InputInjector::KeyDown(KeyCode::Escape);
    // Injected before the same step as the press, yet the key must read as held for one frame and
    // as released in the next.
    InputInjector::KeyUp(KeyCode::Escape);
    // Never released, so it also shows a held button next to the key that comes up.
    InputInjector::MouseDown(1);
    world.Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_TRUE(Input::MousePresent());
    world.Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    EXPECT_TRUE(Input::GetMouseButton(1));
    EXPECT_FALSE(Input::GetMouseButtonDown(1));
    world.Step();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
}

TEST(Input, BadRequestsAreLoggedAndAnswerNothing)
{
    TestWorld world;
    InputInjector::MouseDown(7);
    // One past the last valid key, if the enum counts up from zero, and so the nearest value to be
    // refused.
    InputInjector::KeyDown(KeyCode::Count);
    world.Step();
    EXPECT_FALSE(Input::GetMouseButton(7));
    // Asking for a touch when there is none gives a default one instead of failing.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    // The count is exact, so any further error from the injections, the step or the queries fails
    // the test.
    EXPECT_EQ(world.Log().Count(LogType::Error), 3);
    EXPECT_TRUE(world.Log().Contains("out of bounds"));
}

TEST(Input, AFreshEngineStartsWithIdleDevices)
{
    {
        TestWorld world;
        Input::SetMultiTouchEnabled(false);
        InputInjector::TouchDown(0, {1.f, 1.f});
        InputInjector::KeyDown(KeyCode::Space);
        InputInjector::SetAcceleration({0.f, -1.f, 0.f});
        world.Step();
        ASSERT_EQ(Input::TouchCount(), 1);
        EXPECT_EQ(Input::Acceleration(), Vector3(0.f, -1.f, 0.f));
    }
    TestWorld world;
    // After a full step, input left over from the old engine would have been picked up and would
    // show below.
    world.Step();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    EXPECT_TRUE(Input::MultiTouchEnabled());
    EXPECT_EQ(Input::Acceleration(), Vector3(0.f));
}

} // namespace
} // namespace engine
