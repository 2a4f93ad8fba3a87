/*
 * Checks that fixed steps do not lose button edges when frames and steps fall out of line. A probe
 * counts what its FixedUpdate sees, and a table of frames with chosen lengths yields none, one or
 * two steps each. Edges from a frame without steps must wait for the next frame that has some,
 * while code reading input per frame still sees an edge for one frame only.
 */
#include "engine/input/Input.h"
#include "engine/input/InputInjector.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

namespace engine
{
namespace
{

// Counts, per frame, the fixed steps that saw the first button go down and come up.
class FixedStepProbe : public Behaviour
{
    ENGINE_COMPONENT(FixedStepProbe)
public:
    void FixedUpdate() override
    {
        ++steps;
        downs += Input::GetMouseButtonDown(0) ? 1 : 0;
        ups += Input::GetMouseButtonUp(0) ? 1 : 0;
        held += Input::GetMouseButton(0) ? 1 : 0;
    }
    // Called before each frame, so the counts belong to that frame alone.
    void Reset() { steps = downs = ups = held = 0; }
    int steps = 0, downs = 0, ups = 0, held = 0;
};

TEST(FixedStepEdges, EveryFixedStepOfAFrameSeesItsEdgesAndAFrameWithoutStepsPassesThemOn)
{
    TestWorld world;
    FixedStepProbe* probe = GameObject::Create("probe")->AddComponent<FixedStepProbe>();
    world.Step(); // the probe starts; 0.0133 s are left in the accumulator
    struct FrameCase
    {
        const char* what;
        void (*inject)();
        float frameTime;
        int steps, downs, ups, held;
    };
    // The order matters, since each row starts with the time left by the one before. The step is
    // 0.02 s: row one has 0.0133 + 0.0333 = 0.0467 s, which gives two steps and leaves 0.0067 s.
    // Row two uses up the rest, so 0.001 s is too short for a step, and row four has 0.0343 s for
    // just one. The last row sees both edges in both steps, with the button no longer held.
    const FrameCase frames[] = {
        {"a press in a frame of two steps", [] { InputInjector::TouchDown(0, {10.f, 10.f}); }, 1.f / 30.f, 2, 2, 0, 2},
        {"held: no edge", [] {}, 1.f / 30.f, 2, 0, 0, 2},
        {"a release in a frame too short for a step", [] { InputInjector::TouchUp(0, {10.f, 10.f}); }, 0.001f, 0, 0, 0, 0},
        {"the next frame's step gets the release", [] {}, 1.f / 30.f, 1, 0, 1, 0},
        {"and only that frame", [] {}, 1.f / 30.f, 2, 0, 0, 0},
        {"a press in a short frame", [] { InputInjector::TouchDown(0, {10.f, 10.f}); }, 0.001f, 0, 0, 0, 0},
        {"a release in another short frame", [] { InputInjector::TouchUp(0, {10.f, 10.f}); }, 0.001f, 0, 0, 0, 0},
        {"the next steps see both edges", [] {}, 1.f / 30.f, 2, 2, 2, 0},
    };
    for (const FrameCase& frame : frames)
    {
        SCOPED_TRACE(frame.what);
        probe->Reset();
        frame.inject();
        world.Step(1, frame.frameTime);
        EXPECT_EQ(probe->steps, frame.steps);
        EXPECT_EQ(probe->downs, frame.downs);
        EXPECT_EQ(probe->ups, frame.ups);
        EXPECT_EQ(probe->held, frame.held);
    }
}

TEST(FixedStepEdges, UpdateStillSeesAnEdgeInItsOwnFrameOnly)
{
    TestWorld world;
    InputInjector::TouchDown(0, {10.f, 10.f});
    // Too short for a fixed step, so the edge is still pending for FixedUpdate; even so, the frame
    // after it must not report the press as new.
    world.Step(1, 0.001f);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    world.Step(1, 0.001f);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
}

} // namespace
} // namespace engine
