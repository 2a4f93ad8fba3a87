/*
 * Drives the eye controller through the static tool events and by direct calls, and reads the
 * result mostly from the two lid weights on the head mesh. LidsOf takes a snapshot, Blinks steps
 * the world and counts closings, and Bakes counts requests to rebuild the face collider for as
 * long as it lives. Tool events act at once, so lids are read straight after them; blinking and
 * looking around need stepped time.
 */
#include "CustomerFixture.h"

#include "engine/render3d/SkinnedMeshRenderer.h"
#include "game/character/face/CharacterEye.h"
#include "game/character/face/CharacterEyesControls.h"
#include "game/core/HapticsController.h"
#include "game/dayloop/EventsManager.h"
#include "game/services/HapticFeedback.h"

#include <gtest/gtest.h>

namespace
{
struct Lids
{
    float left, right;
};

Lids LidsOf(const CharacterEyesControls& eyes)
{
    const auto& head = *eyes.m_Head;
    // Despite the shapes' name, 100 is an open eye and 0 a shut one.
    return {head.GetBlendShapeWeight(head.SharedMesh()->GetBlendShapeIndex("Head_EyeBlink_L")),
            head.GetBlendShapeWeight(head.SharedMesh()->GetBlendShapeIndex("Head_EyeBlink_R"))};
}

// How many times the eye closed (its weight fell below half) while stepping `seconds`.
int Blinks(engine::TestWorld& world, const CharacterEyesControls& eyes, float seconds, bool right)
{
    int blinks = 0;
    bool shut = false;
    // Steps one frame at a time, so that a short closing is not jumped over between two samples.
    for (float t = 0.f; t < seconds; t += engine::TestWorld::kFrameTime)
    {
        world.Step(1);
        const Lids lids = LidsOf(eyes);
        const bool now = (right ? lids.right : lids.left) < 50.f;
        // Counts the change from open to shut and not the shut frames: weights of 100, 40, 0, 60
        // make one blink. Since `shut` starts false, an eye already closed at the first frame
        // counts as one.
        blinks += now && !shut ? 1 : 0;
        shut = now;
    }
    return blinks;
}

// The handler captures this object, so the destructor has to take it off the static event before
// the object goes.
struct Bakes
{
    Bakes() { token = EventsManager::OnBakeFaceColliderMesh.Add([this] { ++count; }); }
    ~Bakes() { EventsManager::OnBakeFaceColliderMesh.Remove(token); }
    int count = 0;
    int token = 0;
};
} // namespace

TEST(Eyes, EachToolEventSetsTheLidsAndTheMadeUpSideRebakesTheFace)
{
    CustomerFixture stage;
    CharacterControls* hub = stage.Seat(CustomerFixture::Woman(0), false);
    CharacterEyesControls& eyes = *hub->m_Eyes;
    EXPECT_TRUE(eyes.lastFaceSideIsRight) << "the first bake request comes when the eyes are created";
    // Made after the customer is seated, so the request raised when the eyes are created is not
    // counted.
    Bakes bakes;
    struct Case
    {
        const char* event;
        std::function<void()> raise;
        Lids lids;
        bool applying;
        int bakes;
    };
    // The rows run in order on the same eyes, and the bake numbers are running totals. The sign of
    // x picks the lid, so -0.01 and -2 act alike. A bake is asked for when the side changes from
    // the last one: the first stroke at negative x adds none, the move to positive x makes 1, and
    // the return makes 2. Putting the brush away, eyeliner and spray add none.
    const Case cases[] = {
        {"brush left of the middle", [] { EventsManager::OnMakeUpTool.Invoke({-0.01f, 0.f, 0.f}); }, {0.f, 100.f}, true, 0},
        {"brush there again", [] { EventsManager::OnMakeUpTool.Invoke({-2.f, 0.f, 0.f}); }, {0.f, 100.f}, true, 0},
        {"brush on the right", [] { EventsManager::OnMakeUpTool.Invoke({0.01f, 0.f, 0.f}); }, {100.f, 0.f}, true, 1},
        {"brush put away", [] { EventsManager::OnMakeupTakeOut.Invoke(); }, {100.f, 100.f}, false, 1},
        {"eyeliner on", [] { EventsManager::OnEyelinerTool.Invoke(true); }, {100.f, 100.f}, true, 1},
        {"eyeliner off", [] { EventsManager::OnEyelinerTool.Invoke(false); }, {0.f, 0.f}, false, 1},
        {"spray on the head", [] { EventsManager::OnHairSpray.Invoke(true); }, {0.f, 0.f}, true, 1},
        {"spray off", [] { EventsManager::OnHairSpray.Invoke(false); }, {100.f, 100.f}, false, 1},
        {"brush back on the left", [] { EventsManager::OnMakeUpTool.Invoke({-0.5f, 0.f, 0.f}); }, {0.f, 100.f}, true, 2},
    };
    for (const Case& c : cases)
    {
        c.raise();
        const Lids lids = LidsOf(eyes);
        EXPECT_EQ(lids.left, c.lids.left) << c.event;
        EXPECT_EQ(lids.right, c.lids.right) << c.event;
        EXPECT_EQ(eyes.m_ApplyingMakeUp, c.applying) << c.event;
        EXPECT_EQ(bakes.count, c.bakes) << c.event;
    }

    // While the left eye is made up the right one, left open, keeps blinking; the left stays shut.
    EXPECT_GT(Blinks(stage.world, eyes, 12.f, true), 0);
    EXPECT_EQ(LidsOf(eyes).left, 0.f);

    // A disabled controller hears none of it.
    eyes.SetEnabled(false);
    // If it were heard, this event would clear the make-up flag and open both lids, so the
    // unchanged values prove the controller is deaf.
    EventsManager::OnMakeupTakeOut.Invoke();
    EXPECT_TRUE(eyes.m_ApplyingMakeUp);
    EXPECT_EQ(LidsOf(eyes).left, 0.f);
}

TEST(Eyes, SheBlinksEveryFewSecondsUntilHerEyesAreOpenedForGood)
{
    CustomerFixture stage(21);
    CharacterControls* hub = stage.Seat(CustomerFixture::Woman(1), false);
    CharacterEyesControls& eyes = *hub->m_Eyes;
    // Over 20 seconds, gaps of 6.2 give 3 blinks and gaps of 2.7 give 7; the upper bound leaves
    // one to spare.
    const int blinks = Blinks(stage.world, eyes, 20.f, false);
    EXPECT_GE(blinks, 3); // one every 2.7 to 6.2 seconds
    EXPECT_LE(blinks, 8);

    eyes.OpenEyes(true);
    EXPECT_EQ(LidsOf(eyes).left, 100.f);
    EXPECT_EQ(LidsOf(eyes).right, 100.f);
    // Twenty seconds is over three times the longest gap, so a blink loop that still ran would
    // show.
    EXPECT_EQ(Blinks(stage.world, eyes, 20.f, false) + Blinks(stage.world, eyes, 1.f, true), 0);
    EXPECT_TRUE(eyes.LookSequence.IsActive()) << "she still looks around";
}

TEST(Eyes, GlancesTurnTheEyeballsAndTheSprayKeepsTheEyesShut)
{
    CustomerFixture stage;
    CharacterControls* hub = stage.Seat(CustomerFixture::Woman(0), false);
    CharacterEyesControls& eyes = *hub->m_Eyes;
    // The first number turns the eyeball about x and the second about z, ten degrees for a full
    // unit here: 0.5 gives 5, and -1 gives -10, which reads back as 350.
    eyes.Look(0.5f, -1.f, 1.f, 0.f);
    for (const auto& eye : eyes.m_CharacterEyes)
    {
        const engine::Vector3 angles = eye->m_Eyeball->LocalEulerAngles();
        EXPECT_NEAR(angles.x, 5.f, 1e-3f);
        EXPECT_NEAR(angles.z, 350.f, 1e-3f);
    }
    // Glancing sideways moves the iris across the screen: the gaze tilts along world x.
    const engine::Transform* ball = eyes.m_CharacterEyes.front()->m_Eyeball.Get();
    eyes.Look(1.f, 0.f, 1.f, 0.f);
    const engine::Vector3 sideways = ball->TransformDirection(engine::Vec3::up);
    // The gaze is the eyeball's local up axis. A tilt of ten degrees moves it by a sine of about
    // 0.17 and leaves a cosine of about 0.98, hence the bounds 0.1 and 0.9.
    EXPECT_LT(sideways.x, -0.1f);
    EXPECT_NEAR(sideways.y, 0.f, 1e-3f);
    EXPECT_LT(sideways.z, -0.9f) << "the gaze points at the play camera";
    eyes.Look(0.f, 1.f, 1.f, 0.f);
    EXPECT_GT(std::abs(ball->TransformDirection(engine::Vec3::up).y), 0.1f);

    // The look loop leaves the eyes the spray shut as they are (the blink loop, racing, would
    // open the side made up last; it has stopped here).
    eyes.OpenEyes(true);
    EventsManager::OnHairSpray.Invoke(true);
    eyes.UpdateEyes();
    stage.world.StepSeconds(6.f);
    EXPECT_EQ(LidsOf(eyes).left, 0.f);
    EXPECT_EQ(LidsOf(eyes).right, 0.f);

    // A finished eye plays its own effect with a pulse.
    HapticsController::Initialize();
    // Pulses may already be on record, so the check is on the increase.
    const size_t pulses = HapticFeedback::RecordedPulses().size();
    eyes.PlayCompletionEffect(1);
    EXPECT_TRUE(eyes.particles[1]->IsPlaying());
    EXPECT_FALSE(eyes.particles[0]->IsPlaying());
    EXPECT_EQ(HapticFeedback::RecordedPulses().size(), pulses + 1);
}
