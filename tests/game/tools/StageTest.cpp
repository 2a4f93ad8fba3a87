/*
 * Plays whole treatments on a ToolStage inside a TestWorld and checks tool state, the customer's
 * face and ears, and the recorded events as frames go by. Play builds the stage, StepUntil
 * advances it frame by frame, and Shown yields the current tool, or null until the wanted one is
 * up, so the tests wait for it before dereferencing. Normally the stage's own player moves the
 * finger. A test that wants the finger for itself first calls SetPlaying(false), scripts the touch
 * and steps the world, then hands control back if the treatment must finish. Event frames come
 * from FrameOf, where a value of 0 or more means the event has happened.
 */
#include "engine/object/GameObject.h"
#include "engine/render3d/BendModifier.h"
#include "engine/render3d/SkinnedMeshRenderer.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/testing/TestWorld.h"
#include "engine/time/Time.h"
#include "game/character/CharacterControls.h"
#include "game/character/camera/CameraController.h"
#include "game/character/face/CharacterFaceSkin.h"
#include "game/character/face/CharacterHeadControls.h"
#include "engine/math/QuaternionMath.h"
#include "game/content/stage/ToolStage.h"
#include "game/core/Utils.h"
#include "game/dayloop/GameplayController.h"
#include "game/tools/blackheads/BlackheadsTweezer.h"
#include "game/tools/blackheads/BlackheadsWaxStrip.h"
#include "game/tools/blackheads/CharacterBlackheads.h"
#include "game/tools/framework/AbstractProcedure.h"
#include "game/tools/lipbotox/LipBotox.h"
#include "game/tools/piercing/PiercingGun.h"
#include "game/tools/piercing/PiercingPoint.h"
#include "game/tools/waxstrip/WaxStrip.h"
#include "tests/game/tools/StageSupport.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <limits>


namespace
{
using stage_support::Play;
using stage_support::Shown;
using stage_support::StepUntil;

// Looks the material up again on each call, so the value is the one in force in the current frame.
// There are no null checks: the customer must be on the stage and the face must carry a material
// called makeup.
float MakeupFloat(ToolStage& stage, const char* name)
{
    const CharacterControls* hub = stage.Customer();
    const auto material = Utils::FindMaterial(*hub->m_Face->m_FaceRenderer, "makeup");
    return material->GetFloat(name);
}

// The weight runs from 0 for untouched lips to 100 for fully swollen ones in the checks below.
float LipsWeight(ToolStage& stage)
{
    const CharacterFaceSkin& face = *stage.Customer()->m_Face;
    return face.m_FaceRenderer->GetBlendShapeWeight(face.lipBotoxId);
}

// Relies on each spot holding exactly one child before any piercing. Three spots with 2, 1 and 1
// children give 1 + 0 + 0 = 1 earring; a spot without its marker would take one off the total.
int Pierced(const std::vector<engine::Ref<PiercingPoint>>& ear)
{
    int earrings = 0;
    for (const engine::Ref<PiercingPoint>& spot : ear)
        earrings += spot->GetTransform()->ChildCount() - 1; // the marker is the one child before
    return earrings;
}

// The tools are passed as Tool11, Tool6 on purpose: Tool6 must still be shown first, which proves
// that the order of the list doesn't decide the order of play.
TEST(ToolStage, ShowsTheLevelsToolsInPlayOrderAndWaitsWithoutPlayers)
{
    engine::TestWorld world(3);
    ToolStage* stage = Play({ToolType::Tool11, ToolType::Tool6}, false);
    world.StepSeconds(0.6f);
    // An assertion that stops the test, because the next lines index the first event.
    ASSERT_EQ(stage->Events().size(), 1u);
    EXPECT_EQ(stage->Events()[0].name, "tool_shown");
    EXPECT_EQ(stage->Events()[0].tool, ToolType::Tool6);
    // With no player nothing may move on, so three more seconds must leave the event count at one.
    world.StepSeconds(3.f);
    EXPECT_EQ(stage->Events().size(), 1u);
    // The blackheads were scattered for the level: small ones and two to four large ones.
    const CharacterBlackheads& blackheads = *stage->Gameplay().blackheads;
    EXPECT_GE(blackheads.m_SmallBlackheads->ChildCount(), 5);
    EXPECT_GE(blackheads.RemainingMajorBlackheads(), 2);
    EXPECT_LE(blackheads.RemainingMajorBlackheads(), 4);
}

TEST(ToolStage, BlackheadsStripThenTweezerPlayedByTouch)
{
    engine::TestWorld world(3);
    ToolStage* stage = Play({ToolType::Tool6});
    ASSERT_TRUE(StepUntil(world, [&] { return Shown<BlackheadsTweezer>(*stage, ToolType::Tool6) != nullptr; }));
    BlackheadsTweezer& tweezer = *Shown<BlackheadsTweezer>(*stage, ToolType::Tool6);
    BlackheadsWaxStrip& strip = *tweezer.m_MaskStrip;
    CharacterBlackheads& blackheads = *stage->Gameplay().blackheads;

    // The small blackheads go in the very step the strip snaps.
    ASSERT_TRUE(StepUntil(world, [&] { return strip.isStripSnapped; }));
    EXPECT_FALSE(blackheads.m_SmallBlackheads->GetGameObject()->ActiveSelf());
    ASSERT_TRUE(StepUntil(world, [&] { return strip.isPeelOffStripCompleted; }));
    // Read in the same frame in which the peel is reported complete, so the swap from strip to
    // tweezer has to happen in that step and not a frame later.
    EXPECT_FALSE(strip.m_Tool->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(tweezer.m_Tool->GetGameObject()->ActiveSelf());

    // Each large blackhead comes out once its pull passes 0.05; the last gasp is the last one's.
    int removed = 0, lastRemovedFrame = -1, remainingAtLastRemoval = -1;
    // Counted before the first pull, as the tweezer's work brings the number down.
    const int majors = blackheads.RemainingMajorBlackheads();
    // One flag per large blackhead, all starting as present, so that each is counted once, in the
    // first frame it is seen hidden. One already hidden here would be counted too and make the
    // total differ from the expected number.
    std::vector<bool> active(blackheads.m_MajorBlackheadObjects.size(), true);
    ASSERT_TRUE(StepUntil(world,
                          [&]
                          {
                              // The scan comes before the completion test, so a blackhead that
                              // vanishes in the very frame of completion is still recorded.
                              for (size_t i = 0; i < active.size(); ++i)
                                  if (active[i] && !blackheads.m_MajorBlackheadObjects[i]->GetGameObject()->ActiveSelf())
                                  {
                                      active[i] = false;
                                      ++removed;
                                      lastRemovedFrame = int(engine::Time::FrameCount());
                                      // Overwritten at each removal, so what is left at the end
                                      // belongs to the last one. It is expected to be 1, not 0:
                                      // the count still includes the blackhead that has just come
                                      // out.
                                      remainingAtLastRemoval = tweezer.m_RemainingBlackheadsCount;
                                  }
                              return stage->FrameOf("tool_completed", ToolType::Tool6) >= 0;
                          }));
    EXPECT_EQ(removed, majors);
    EXPECT_EQ(remainingAtLastRemoval, 1); // the gasp was marked as the last one
    // Completion 0.1 s after the last one came out: the frame it came out in counts.
    const int after = stage->FrameOf("tool_completed", ToolType::Tool6) - lastRemovedFrame;
    // StageSupport.h equates 7200 frames with four minutes, which is 30 frames a second, so 0.1 s
    // is 3 frames. With the removal frame as the first of them, completion falls 2 frames later;
    // the upper bound allows one frame more.
    EXPECT_GE(after, 2);
    EXPECT_LE(after, 3);
    EXPECT_GE(stage->FrameOf("pull", ToolType::Tool6), 0);
}

TEST(ToolStage, WaxStripTakesTheHairAtTheSnapAndComesOffPastMinus004)
{
    engine::TestWorld world(3);
    ToolStage* stage = Play({ToolType::Tool5});
    ASSERT_TRUE(StepUntil(world, [&] { return Shown<WaxStrip>(*stage, ToolType::Tool5) != nullptr; }));
    WaxStrip& strip = *Shown<WaxStrip>(*stage, ToolType::Tool5);
    EXPECT_EQ(MakeupFloat(*stage, "_FaceHairDetail"), 1.f);
    ASSERT_TRUE(StepUntil(world, [&] { return strip.isStripSnapped; }));
    // The snapped flag alone doesn't clear the hair: in the frame it turns true the value is still
    // 1, and by the end of the wait below it is 0, together with the strip's blend shape.
    EXPECT_EQ(MakeupFloat(*stage, "_FaceHairDetail"), 1.f);
    world.StepSeconds(0.65f); // the strip flattens onto the skin
    EXPECT_EQ(MakeupFloat(*stage, "_FaceHairDetail"), 0.f);
    EXPECT_EQ(strip.strip->GetBlendShapeWeight(0), 0.f);
    float lastOffset = 1.f;
    ASSERT_TRUE(StepUntil(world,
                          [&]
                          {
                              // The modifier may be absent in some frames, so the last offset seen
                              // while it existed is kept for the check after completion.
                              if (strip.bendModifier)
                                  lastOffset = strip.bendModifier->Offset().x;
                              return stage->FrameOf("tool_completed", ToolType::Tool5) >= 0;
                          }));
    EXPECT_LT(lastOffset, WaxStrip::PeeledOffOffset);
    EXPECT_FALSE(strip.m_Tool->GetGameObject()->ActiveSelf());
}

// Pulls a snapped wax strip by touch: `wrongWay` pixels left and down first, then right and
// up until it comes off. Returns the pixels of the right-way pull it took.
float PullOff(engine::TestWorld& world, ToolStage& stage, WaxStrip& strip, float wrongWay)
{
    engine::TouchScript& finger = stage.Finger();
    // Taken from where the strip is on screen now, so the press lands on it whatever the camera
    // shows.
    const engine::Vector2 at = stage.View().Screen(*strip.m_Tool);
    finger.Press(at);
    if (wrongWay > 0.f)
        finger.MoveBy(-glm::normalize(engine::Vector2(2.f, 1.f)) * wrongWay, 20.f);
    // The finger covers 20 px a frame, so 200 px need 10 frames and 13 are stepped; with no
    // wrong-way move just 3 are. The move has to be over before the starting position is read, or
    // part of it would count towards the right-way pull.
    world.Step(int(wrongWay / 20.f) + 3);
    const engine::Vector2 before = finger.Position();
    // 900 px at 20 px a frame last 45 frames, well inside the limit of 200. If the path runs out
    // first, the wait ends as well, so the result of StepUntil is ignored and the caller checks
    // whether the strip came off.
    finger.MoveBy(glm::normalize(engine::Vector2(2.f, 1.f)) * 900.f, 20.f);
    StepUntil(world, [&] { return strip.isPeelOffStripCompleted || finger.Done(); }, 200);
    // The path is straight, so the distance between its two ends is the length pulled. It is read
    // before the script is cleared and the finger lifted.
    const float pulled = glm::length(finger.Position() - before);
    finger.Clear();
    finger.Release();
    return pulled;
}

TEST(ToolStage, AWaxStripPulledTheWrongWayFirstNeedsTheLongerPullTheRightWay)
{
    // Index 0 holds the direct pull, index 1 the one that follows 200 px the wrong way. Readings
    // grow by 20 px a frame, so a step of rounding on each side still leaves 160 of the 200 px,
    // above the 150 px margin the final check asks for.
    float pulls[2] = {0.f, 0.f};
    for (int wrong = 0; wrong < 2; ++wrong)
    {
        // A new world for each run, built alike, so the two pulls differ only in the wrong-way
        // start.
        engine::TestWorld world(3);
        ToolStage* stage = Play({ToolType::Tool5});
        ASSERT_TRUE(StepUntil(world, [&] { return Shown<WaxStrip>(*stage, ToolType::Tool5) != nullptr; }));
        WaxStrip& strip = *Shown<WaxStrip>(*stage, ToolType::Tool5);
        ASSERT_TRUE(StepUntil(world, [&] { return stage->FrameOf("settle", ToolType::Tool5) >= 0; }));
        stage->SetPlaying(false); // the test's finger pulls from here on
        world.StepSeconds(1.f);   // flattened, idling
        ASSERT_TRUE(strip.isStripSnapped);
        ASSERT_TRUE(strip.isStripAnimationRunning);
        pulls[wrong] = PullOff(world, *stage, strip, wrong ? 200.f : 0.f);
        EXPECT_TRUE(strip.isPeelOffStripCompleted);
    }
    // 200 px the wrong way raise the offset by about 0.046 more, which takes as long to undo.
    EXPECT_GT(pulls[1], pulls[0] + 150.f);
}

TEST(ToolStage, LipBotoxSwellsBeforeItPeelsAndItsTutorialHandComesOnlyTheFirstTime)
{
    engine::TestWorld world(3);
    ToolStage* stage = Play({ToolType::Tool10});
    ASSERT_TRUE(StepUntil(world, [&] { return Shown<LipBotox>(*stage, ToolType::Tool10) != nullptr; }));
    LipBotox& botox = *Shown<LipBotox>(*stage, ToolType::Tool10);
    ASSERT_TRUE(StepUntil(world, [&] { return botox.isStripSnapped; }));
    // A grab and a pull during the swelling do nothing.
    stage->SetPlaying(false);
    world.Step(3);
    engine::TouchScript& finger = stage->Finger();
    // Kept for an exact comparison: an offset that the touch didn't reach must be the same number
    // afterwards, with no tolerance.
    const float offset = botox.bendModifier->Offset().x;
    // The move is about 224 px long, or 12 frames at 20 px each, so the 14 frames stepped next
    // take in the pull.
    finger.Press(stage->View().Screen(*botox.m_Tool)).MoveBy(engine::Vector2(200.f, 100.f), 20.f).Release().Hold(1);
    world.Step(14);
    // Shows that the whole touch fell inside the swelling. Had the swelling already ended, the two
    // checks below would say nothing about a touch that comes too early.
    EXPECT_FALSE(botox.m_IsLipBotoxApplied);
    EXPECT_FALSE(botox.grabbedStrip);
    EXPECT_EQ(botox.bendModifier->Offset().x, offset);
    ASSERT_TRUE(StepUntil(world, [&] { return botox.m_IsLipBotoxApplied; }));
    EXPECT_FLOAT_EQ(LipsWeight(*stage), 100.f);
    EXPECT_TRUE(botox.m_Hand->GetGameObject()->ActiveSelf());
    stage->SetPlaying(true);
    ASSERT_TRUE(StepUntil(world, [&] { return stage->FrameOf("tool_completed", ToolType::Tool10) >= 0; }));
    // This stored value outlives the level and is already 1 when the second one starts, where the
    // hand is expected to stay hidden.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("LipBotoxTutorial"), 1);
    EXPECT_FALSE(botox.m_Hand->GetGameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(LipsWeight(*stage), 100.f);

    // The next customer's lips swell without the hand.
    ASSERT_TRUE(StepUntil(world, [&] { return stage->Done(); }));
    // Started on the same stage and in the same world, so the stored tutorial value is still in
    // place.
    stage->StartLevel(ToolStage::MakeLevel({ToolType::Tool10}));
    LipBotox* next = nullptr;
    // The pointer is set inside the condition, and the null check comes first because no lip tool
    // is shown for the first frames of the new level.
    ASSERT_TRUE(StepUntil(world, [&] { return (next = Shown<LipBotox>(*stage, ToolType::Tool10)) && next->m_IsLipBotoxApplied; }));
    // A few frames more, so that a hand appearing shortly after the swelling ends would be caught
    // too.
    world.Step(5);
    EXPECT_FALSE(next->m_Hand->GetGameObject()->ActiveSelf());
}

TEST(ToolStage, PiercingChoosesAnEarByASidewaysDragAndFiresOnThe51stContactStep)
{
    engine::TestWorld world(3);
    ToolStage* stage = Play({ToolType::Tool11});
    CameraController& camera = *stage->Gameplay().m_Camera;
    // Taken before the gun is shown, as the resting height that the camera must return to once the
    // level is over.
    const float height = camera.m_Pivot->LocalPosition().y;
    ASSERT_TRUE(StepUntil(world, [&] { return Shown<PiercingGun>(*stage, ToolType::Tool11) != nullptr; }));
    PiercingGun& gun = *Shown<PiercingGun>(*stage, ToolType::Tool11);
    ASSERT_TRUE(StepUntil(world, [&] { return gun.isAllSet; }));
    // 8 px sideways are 0.008 in the gun's scaled units: no ear yet; the player's 16 px choose one.
    stage->SetPlaying(false);
    world.Step(2);
    engine::TouchScript& finger = stage->Finger();
    // No release is scripted, so the finger is still down when the checks run: the gun is held,
    // yet no ear is chosen.
    finger.Press(stage->View().Screen(*gun.m_Tool)).Hold(2).MoveBy(engine::Vector2(8.f, 0.f), 8.f).Hold(3);
    world.Step(8);
    EXPECT_TRUE(gun.holdingTap);
    EXPECT_FALSE(gun.isSideSelected);
    // Lifts the finger before the stage's player takes over again, so that it begins with a touch
    // of its own.
    finger.Release().Hold(1);
    world.Step(2);
    stage->SetPlaying(true);

    // A negative value means not read yet. The time is latched in the first frame the gun has
    // taken control, and later changes to it are ignored. The tolerance of 0.001 is far below one
    // step of 0.1, so firing a contact step early, at 5.0, or late, at 5.2, would fail.
    float aimAtFire = -1.f;
    ASSERT_TRUE(StepUntil(world,
                          [&]
                          {
                              if (aimAtFire < 0.f && gun.toolHasControl)
                                  aimAtFire = gun.timeOnPiercePoint;
                              return stage->FrameOf("tool_completed", ToolType::Tool11) >= 0;
                          }));
    // The spot was taken on one contact step and counted on 51 more: 5.1 in 32-bit steps of 0.1.
    EXPECT_NEAR(aimAtFire, 5.1f, 0.001f);
    CharacterControls& customer = *stage->Customer();
    // This number is per ear, not for both together: each ear must end up with that many earrings.
    const int marked = gun.numberOfPiercings;
    EXPECT_EQ(Pierced(customer.leftEarPoints), marked);
    EXPECT_EQ(Pierced(customer.rightEarPoints), marked);
    ASSERT_TRUE(StepUntil(world, [&] { return stage->Done(); }));
    world.StepSeconds(0.5f);
    EXPECT_NEAR(camera.m_Pivot->LocalPosition().y, height, 1e-4f);
}

} // namespace

namespace
{
// A reset by the HUD's button in the middle of each treatment: what it puts back, what stays,
// and that the player, looking again, still finishes the treatment.
TEST(ToolStage, AResetMidTreatmentRestoresItsToolAndTheTreatmentStillFinishes)
{
    // One row per treatment. The loop below plays until resetWhen holds, stops the player, presses
    // reset, steps one frame and then calls afterReset.
    struct Case
    {
        const char* what;
        ToolType tool;
        // Asked after every frame from the very start, when the tool may not be up yet, so each
        // one tests the pointer from Shown before using it.
        std::function<bool(ToolStage&)> resetWhen;
        // Runs with the player switched off. It gets the world as well because some checks need
        // time to pass before they mean anything.
        std::function<void(ToolStage&, engine::TestWorld&)> afterReset;
    };
    const Case cases[] = {
        {"nose strip laid on", ToolType::Tool6,
         [](ToolStage& stage)
         {
             auto* tweezer = Shown<BlackheadsTweezer>(stage, ToolType::Tool6);
             return tweezer && tweezer->m_MaskStrip->isStripSnapped && tweezer->m_MaskStrip->isStripAnimationRunning;
         },
         [](ToolStage& stage, engine::TestWorld&)
         {
             BlackheadsWaxStrip& strip = *Shown<BlackheadsTweezer>(stage, ToolType::Tool6)->m_MaskStrip;
             EXPECT_FALSE(strip.isStripSnapped);
             EXPECT_FALSE(strip.isStripAnimationRunning);
             EXPECT_FLOAT_EQ(strip.bendModifier->Offset().x, StripTool::LaidOnOffset);
             // The strip stays on the nose and the small blackheads stay gone.
             EXPECT_LT(glm::length(strip.m_Tool->LocalPosition()), 0.01f);
             EXPECT_FALSE(stage.Gameplay().blackheads->m_SmallBlackheads->GetGameObject()->ActiveSelf());
         }},
        {"a blackhead half pulled", ToolType::Tool6,
         [](ToolStage& stage)
         {
             auto* tweezer = Shown<BlackheadsTweezer>(stage, ToolType::Tool6);
             // A blackhead comes out past 0.05, so 0.02 catches it on the way, still in the skin.
             return tweezer && tweezer->pickingBlackhead && tweezer->m_BlackheadMovement > 0.02f;
         },
         [](ToolStage& stage, engine::TestWorld&)
         {
             BlackheadsTweezer& tweezer = *Shown<BlackheadsTweezer>(stage, ToolType::Tool6);
             const CharacterBlackheads& blackheads = *stage.Gameplay().blackheads;
             EXPECT_FALSE(tweezer.pickingBlackhead);
             EXPECT_EQ(tweezer.m_CurrentBlackhead.Get(), nullptr);
             EXPECT_EQ(tweezer.m_BlackheadMovement, 0.f);
             // The reset comes during the first pull that gets this far, before any blackhead is
             // out, so all of them must be present. Objects and starting positions are matched by
             // index.
             for (size_t i = 0; i < blackheads.m_MajorBlackheadObjects.size(); ++i)
             {
                 EXPECT_TRUE(blackheads.m_MajorBlackheadObjects[i]->GetGameObject()->ActiveSelf());
                 EXPECT_LT(glm::length(blackheads.m_MajorBlackheadObjects[i]->LocalPosition() - blackheads.m_MajorBlackheadPositions[i]), 1e-5f);
             }
         }},
        {"wax strip laid on", ToolType::Tool5,
         [](ToolStage& stage)
         {
             auto* strip = Shown<WaxStrip>(stage, ToolType::Tool5);
             return strip && strip->isStripAnimationRunning;
         },
         [](ToolStage& stage, engine::TestWorld& world)
         {
             WaxStrip& strip = *Shown<WaxStrip>(stage, ToolType::Tool5);
             EXPECT_FALSE(strip.isStripSnapped);
             EXPECT_FALSE(strip.isStripAnimationRunning);
             // 100 is the shape before flattening, which ends at 0, so the strip is ready to be
             // laid on again.
             EXPECT_FLOAT_EQ(strip.strip->GetBlendShapeWeight(0), 100.f);
             EXPECT_EQ(MakeupFloat(stage, "_FaceHairDetail"), 0.f); // the hair stays gone
             // The idle loop is stopped: the offset stays where the reset put it.
             world.StepSeconds(0.5f);
             EXPECT_FLOAT_EQ(strip.bendModifier->Offset().x, StripTool::LaidOnOffset);
             // The controller's bounce brings the parked strip back to its start point.
             // (The player's finger may still be down and nudge it on afterwards: take the closest.)
             float closest = std::numeric_limits<float>::max();
             // 18 frames are 0.6 s at 30 frames a second. The smallest distance over that time is
             // kept, since the strip only has to reach its start point once.
             for (int frame = 0; frame < 18; ++frame)
             {
                 world.Step();
                 closest = std::min(closest, glm::length(strip.m_Tool->Position() - strip.m_StartPoint->Position()));
             }
             EXPECT_LT(closest, 1e-3f);
         }},
        {"lips swelling", ToolType::Tool10,
         [](ToolStage& stage)
         {
             auto* botox = Shown<LipBotox>(stage, ToolType::Tool10);
             // Past 30 of 100 the swelling is well under way but not finished, so the reset
             // interrupts a running animation.
             return botox && botox->m_IsLipBotoxInProgress && LipsWeight(stage) > 30.f;
         },
         [](ToolStage& stage, engine::TestWorld& world)
         {
             LipBotox& botox = *Shown<LipBotox>(stage, ToolType::Tool10);
             EXPECT_FALSE(botox.materialSequence.IsActive());
             EXPECT_EQ(LipsWeight(stage), 0.f);
             // Gives a fade that was still running time to change the colours; both materials must
             // stay fully opaque.
             world.StepSeconds(0.5f);
             EXPECT_FLOAT_EQ(botox.toolMaterials[0]->GetColor().a, 1.f);
             EXPECT_FLOAT_EQ(botox.toolMaterials[1]->GetColor().a, 1.f);
         }},
        {"first ear pierced", ToolType::Tool11,
         [](ToolStage& stage)
         {
             auto* gun = Shown<PiercingGun>(stage, ToolType::Tool11);
             // Waits until the gun has given control back, so that the reset falls between the two
             // ears and not during a shot.
             return gun && gun->isFirstSideComplete && !gun->toolHasControl;
         },
         [](ToolStage& stage, engine::TestWorld&)
         {
             PiercingGun& gun = *Shown<PiercingGun>(stage, ToolType::Tool11);
             EXPECT_FALSE(gun.isFirstSideComplete);
             EXPECT_FALSE(gun.isSideSelected);
             // The earrings stay in.
             const CharacterControls& customer = *stage.Customer();
             // With one ear done, both ears together hold just the per-ear number. A lost earring
             // would make the sum smaller, and a second ear already pierced would double it.
             EXPECT_EQ(Pierced(customer.leftEarPoints) + Pierced(customer.rightEarPoints), gun.numberOfPiercings);
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Each row gets its own world and stage, so nothing left by one treatment reaches the
        // next.
        engine::TestWorld world(3);
        ToolStage* stage = Play({c.tool});
        const float height = stage->Gameplay().m_Camera->m_Pivot->LocalPosition().y;
        ASSERT_TRUE(StepUntil(world, [&] { return c.resetWhen(*stage); }));
        // The player lets go and presses the button.
        stage->SetPlaying(false);
        // Gives the lifted finger time to take effect before the button is pressed.
        world.Step(2);
        stage->PressReset();
        world.Step();
        c.afterReset(*stage, world);
        stage->SetPlaying(true);
        // The treatment is finished from the state the reset left, so a flag that wasn't put back
        // and blocks the tool shows up here as a wait that runs out.
        ASSERT_TRUE(StepUntil(world, [&] { return stage->Done(); }));
        world.StepSeconds(0.5f);
        EXPECT_NEAR(stage->Gameplay().m_Camera->m_Pivot->LocalPosition().y, height, 1e-4f);
    }
}
} // namespace

// A customer who has turned her head: the nose strip still goes on its spot, which on screen then
// lies beside the spot's own point (the strip slides in front of the skin).
TEST(ToolStage, TheNoseStripSnapsOnATurnedHead)
{
    engine::TestWorld world(3);
    ToolStage* stage = Play({ToolType::Tool6});
    ASSERT_TRUE(StepUntil(world, [&] { return stage->FrameOf("tool_shown", ToolType::Tool6) >= 0; }));
    engine::Transform* head = stage->Customer()->m_HeadControls->m_Head.Get();
    // Multiplied on the right, the turn is added in the head's own axes on top of the pose it
    // already has, instead of replacing that pose.
    head->SetLocalRotation(head->LocalRotation() * engine::QuaternionMath::Euler(-20.f, 30.f, 20.f));
    // Waiting for the strip to settle before waiting for completion tells a strip that didn't find
    // its spot from a treatment that stalled later.
    ASSERT_TRUE(StepUntil(world, [&] { return stage->FrameOf("settle", ToolType::Tool6) >= 0; }));
    ASSERT_TRUE(StepUntil(world, [&] { return stage->FrameOf("tool_completed", ToolType::Tool6) >= 0; }));
}
