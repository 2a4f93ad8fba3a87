/*
 * Drives a scripted finger through the engine's touch input and checks what a game would read each
 * frame. Feed hands one frame of the script to the input, world.Step then makes it visible, and
 * only after that do the tests read Input. The first test plays a whole queued stroke, the second
 * rewrites the queue while the finger stays down.
 */
#include "engine/input/Input.h"
#include "engine/testing/TestWorld.h"
#include "engine/testing/TouchScript.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

namespace engine
{
namespace
{

TEST(TouchScript, FeedsAStrokeOneFrameAtATimeNeverFasterThanItsSpeed)
{
    TestWorld world;
    TouchScript finger;
    finger.Press({100.f, 100.f}).MoveTo({200.f, 100.f}, 40.f).Hold(2).MoveBy({0.f, 30.f}, 50.f).Release();

    struct Frame
    {
        TouchPhase phase;
        Vector2 position;
    };
    // The 100 unit move at 40 per frame gives x = 140, 180, then a short last step of 20 to land
    // on 200. The 30 unit move fits inside its 50 limit, so it takes one frame.
    const Frame expected[] = {
        {TouchPhase::Began, {100.f, 100.f}},      {TouchPhase::Moved, {140.f, 100.f}},
        {TouchPhase::Moved, {180.f, 100.f}},      {TouchPhase::Moved, {200.f, 100.f}},
        {TouchPhase::Stationary, {200.f, 100.f}}, {TouchPhase::Stationary, {200.f, 100.f}},
        {TouchPhase::Moved, {200.f, 130.f}},      {TouchPhase::Ended, {200.f, 130.f}},
    };
    for (size_t i = 0; i < std::size(expected); ++i)
    {
        SCOPED_TRACE(i);
        ASSERT_TRUE(finger.Feed());
        world.Step();
        ASSERT_EQ(Input::TouchCount(), 1);
        const Touch touch = Input::GetTouch(0);
        EXPECT_EQ(touch.phase, expected[i].phase);
        EXPECT_EQ(touch.position, expected[i].position);
        EXPECT_LE(glm::length(touch.deltaPosition), 40.f + 1e-3f);
    }
    EXPECT_TRUE(finger.Done());
    EXPECT_FALSE(finger.IsDown());
    EXPECT_FALSE(finger.Feed());
    world.Step();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST(TouchScript, ClearKeepsTheFingerWhereItIsSoAPlayerCanSteerFrameByFrame)
{
    TestWorld world;
    TouchScript finger(0);
    finger.Press({0.f, 0.f});
    finger.Feed();
    world.Step();
    for (const Vector2 target : {Vector2(30.f, 0.f), Vector2(30.f, 30.f)})
    {
        // Drops queued steps without lifting the finger, so the next move starts from the current
        // position.
        finger.Clear();
        finger.MoveTo(target, 60.f);
        finger.Feed();
        world.Step();
        EXPECT_EQ(Input::GetTouch(0).position, target);
    }
    EXPECT_TRUE(finger.IsDown());
    EXPECT_EQ(finger.Position(), Vector2(30.f, 30.f));
}

} // namespace
} // namespace engine
