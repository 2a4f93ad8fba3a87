/*
 * Turns a seated customer's head by tilts and wrong moves and measures, in degrees from rest,
 * whether it turned, about which axis and when it came back. HeadStage prepares the customer, the
 * trimmer and the resting rotation; a test then calls the head or the gameplay and steps the world
 * so that tweens and the waiting routine can run. Normal and VIP heads rest at different angles
 * and turn about different axes, so the kind is fixed when the stage is built. The return is tied
 * to the distance the trimmer has moved since the last tilt.
 */
#include "CustomerFixture.h"

#include "engine/math/QuaternionMath.h"
#include "engine/tween/Tweens.h"
#include "game/character/face/CharacterHeadControls.h"
#include "game/content/review/ReviewTrimmer.h"

#include <gtest/gtest.h>

#include <string>

using engine::Vector3;

namespace
{
// A seated customer of the level kind with her head at rest, and a trimmer that stays where it
// is until moved.
struct HeadStage
{
    explicit HeadStage(bool vip)
    {
        hub = stage.Seat(vip ? CustomerFixture::Vip(0) : CustomerFixture::Woman(), vip);
        trimmer = ReviewTrimmer::Build(*stage.refs);
        head = hub->m_HeadControls.Get();
        // Init runs before the rest is read, so Turned counts from the pose Init leaves. Read
        // earlier, the rest would put any change Init makes into the measured angles.
        head->Init();
        rest = head->m_Head->LocalRotation();
    }

    // How far the head bone is turned from its rest, in degrees.
    float Turned() const { return engine::QuaternionMath::Angle(rest, head->m_Head->LocalRotation()); }

    // Declared first, so it is ready before the constructor body seats anyone. The plain pointers
    // below own nothing.
    CustomerFixture stage;
    CharacterControls* hub = nullptr;
    ReviewTrimmer* trimmer = nullptr;
    CharacterHeadControls* head = nullptr;
    engine::Quaternion rest;
};
} // namespace

TEST(HeadControls, ATiltTurnsTheHeadOnlyWhenItsUnwrappedSumLeavesTheLimits)
{
    // The angle tested is rest + 37.5 x tilt, without wrapping, and the head turns only when it
    // falls outside 20..359. Wrapping would break both moving cases: 387.5 would become 27.5 and
    // -24.223 would become 335.777, which both lie inside the limits. The sum goes into z for a
    // normal head and into x for a VIP.
    struct Case
    {
        bool vip;
        float y;
        bool moves;
        Vector3 tilted; // the head bone's local angles once turned
    };
    const Case cases[] = {
        {false, -1.f, true, Vector3(0.808f, -2.876f, -24.223f)}, // 13.277 - 37.5 is below 20
        {false, 1.f, false, Vector3(0.f)},                       // 50.777 lies inside 20..359
        {true, 1.f, true, Vector3(387.5f, 0.f, 0.f)},            // 350 + 37.5 is above 359: a nod
        {true, -1.f, false, Vector3(0.f)},                       // 312.5 lies inside
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.vip ? "VIP" : "normal") + " tilt " + std::to_string(c.y));
        HeadStage stage(c.vip);
        EXPECT_EQ(stage.head->initRotation, CharacterHeadControls::RestRotation(c.vip));
        stage.head->HeadTilt(c.y);
        stage.stage.world.StepSeconds(0.5f);
        // Compared as rotations and not as Euler numbers, since one pose has several of those:
        // 387.5 and 27.5 are the same nod.
        if (c.moves)
            EXPECT_LT(engine::QuaternionMath::Angle(engine::QuaternionMath::Euler(c.tilted),
                                                    stage.head->m_Head->LocalRotation()),
                      0.05f);
        else
            EXPECT_LT(stage.Turned(), 0.01f);
        // Either way the return waits for the trimmer.
        EXPECT_TRUE(stage.head->BringHeadBackRoutine.IsRunning());
    }
}

TEST(HeadControls, ARestRollsANormalHeadAndNodsAVipHeadAboutTheBonesOwnAxes)
{
    for (bool vip : {false, true})
    {
        HeadStage stage(vip);
        const engine::Transform* head = stage.head->m_Head.Get();
        // Upright at rest: the face looks where the customer looks.
        EXPECT_NEAR(glm::distance(head->Up(), head->Parent()->Parent()->Up()), 0.f, 1e-4f);
        // Each kind gets the sign that leaves its limits; with the other sign the head would stay
        // at rest.
        stage.head->HeadTilt(vip ? 1.f : -1.f);
        stage.stage.world.StepSeconds(0.5f);
        // A roll keeps the face's forward; a nod keeps its sideways axis.
        const Vector3 kept = vip ? head->Right() : head->Forward();
        const engine::Transform* neck = head->Parent()->Parent();
        // A turn leaves its own axis where it was, so the axis still in line with the neck's tells
        // which one the head turned about.
        EXPECT_NEAR(glm::distance(kept, vip ? neck->Right() : neck->Forward()), 0.f, 1e-3f);
        EXPECT_NEAR(stage.Turned(), 37.5f, 0.05f);
    }
}

TEST(HeadControls, TheHeadComesBackOnlyOnceTheTrimmerHasMovedAHundredth)
{
    HeadStage stage(false);
    stage.head->HeadTilt(-1.f);
    stage.stage.world.StepSeconds(3.f);
    EXPECT_NEAR(stage.Turned(), 37.5f, 0.05f) << "a still trimmer keeps the head turned";
    stage.trimmer->MoveTool(Vector3(0.009f, 0.f, 0.f));
    stage.stage.world.StepSeconds(3.f);
    EXPECT_NEAR(stage.Turned(), 37.5f, 0.05f);
    // The two moves add up, because the gap is measured from where the trimmer stood at the tilt:
    // 0.009 stays under the 0.01 threshold, 0.011 passes it.
    stage.trimmer->MoveTool(Vector3(0.002f, 0.f, 0.f));
    stage.stage.world.Step(1);
    EXPECT_NEAR(stage.head->gap, 0.011f, 1e-4f);
    stage.stage.world.StepSeconds(2.2f);
    EXPECT_LT(stage.Turned(), 0.05f);
    EXPECT_FALSE(stage.head->BringHeadBackRoutine.IsRunning());
}

TEST(HeadControls, ATiltCancelsADelayedReturnAndANewTiltRestartsTheWait)
{
    HeadStage stage(false);
    stage.head->BringHeadBack(1.f, 1.f);
    stage.head->HeadTilt(-1.f);
    stage.stage.world.StepSeconds(3.f);
    EXPECT_NEAR(stage.Turned(), 37.5f, 0.05f) << "the delayed return was dropped";

    // The second tilt measures from where the trimmer is now.
    stage.trimmer->MoveTool(Vector3(0.f, 0.006f, 0.f));
    stage.head->HeadTilt(-0.1f);
    // The trimmer is now 0.012 from where the first tilt found it, but only 0.006 from where the
    // second did, so the head must stay turned.
    stage.trimmer->MoveTool(Vector3(0.f, 0.006f, 0.f));
    stage.stage.world.StepSeconds(1.f);
    EXPECT_GT(stage.Turned(), 37.f);
}

TEST(HeadControls, AWrongMoveRaisesTheAngerByItsSizeAndTiltsTheHead)
{
    HeadStage stage(false);
    EXPECT_EQ(stage.stage.gameplay->AngarMeter, 0.5f);
    stage.stage.gameplay->WrongMove(0.f, 7.f); // a move of 0 counts as 1
    EXPECT_EQ(stage.stage.gameplay->AngarMeter, 1.5f);
    stage.stage.world.StepSeconds(0.5f);
    EXPECT_NEAR(stage.Turned(), 0.f, 0.01f) << "an upward tilt of a normal head never moves";
    stage.stage.gameplay->WrongMove(-2.f, 1.f);
    // The meter grows by the size of the move, whatever its sign: 0.5 + 1 = 1.5, then + 2 = 3.5.
    // The tilt of -2 turns the head by 2 x 37.5 = 75 degrees.
    EXPECT_EQ(stage.stage.gameplay->AngarMeter, 3.5f);
    stage.stage.world.StepSeconds(0.5f);
    EXPECT_NEAR(stage.Turned(), 75.f, 0.1f);
}

TEST(HeadControls, ResetPutsTheSpineAndNeckBackInATenthOfASecond)
{
    HeadStage stage(false);
    ASSERT_EQ(stage.head->transformsToReset.size(), 2u);
    for (const auto& transform : stage.head->transformsToReset)
    {
        // Only x is checked for position afterwards; y keeps the bone's own offset here.
        transform->SetLocalPosition(Vector3(0.03f, transform->LocalPosition().y, 0.f));
        transform->SetLocalEulerAngles(Vector3(10.f, 5.f, 0.f));
    }
    stage.head->ResetTransform();
    stage.stage.world.StepSeconds(0.15f);
    for (const auto& transform : stage.head->transformsToReset)
    {
        EXPECT_NEAR(transform->LocalPosition().x, 0.f, 1e-6f);
        EXPECT_LT(engine::QuaternionMath::Angle(transform->LocalRotation(), engine::QuaternionIdentity),
                  0.01f);
    }
}

TEST(HeadControls, TheLookAnimationGlancesAndComesAgainAfterARest)
{
    HeadStage stage(false);
    stage.head->PlayLookAnimation();
    EXPECT_TRUE(stage.head->_animating);
    stage.stage.world.StepSeconds(0.2f);
    EXPECT_NEAR(stage.head->m_Head->LocalEulerAngles().y, 0.f, 1e-3f) << "only the x angle moves";
    // 2.1 s in all. With the longest rest of 1.5 s, 0.6 s are left for the moves out and back.
    stage.stage.world.StepSeconds(1.9f); // out, the rest of at most 1.5 s, and back
    EXPECT_FALSE(stage.head->_animating);
    // The look ends at the identity rotation, so it is measured against that and not through
    // Turned, which counts from the stored rest.
    EXPECT_LT(engine::QuaternionMath::Angle(stage.head->m_Head->LocalRotation(), engine::QuaternionIdentity),
              0.05f);
    stage.stage.world.StepSeconds(10.f);
    // The moment of the next look is not fixed, so a look under way or a live tween on the head
    // both count.
    EXPECT_TRUE(stage.head->_animating || engine::Tweens::IsTweening(stage.head)) << "it starts itself again";
}
