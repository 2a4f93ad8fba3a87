/*
 * Checks the teeth, whose treatment states drive material values, blend shapes and two shine
 * effects, and the walker, whose entrance is a timed run of moves, turns and animator states. The
 * teeth tests share a fixture that builds a new set for each test and reads the values back
 * through short helpers. Their setters act at once, while a shine needs the world to step before
 * it sweeps and hides. The walker test samples one run at chosen times.
 */
#include "engine/math/QuaternionMath.h"
#include "engine/object/GameObject.h"
#include "engine/render3d/Animator.h"
#include "engine/render3d/Material.h"
#include "engine/render3d/SkinnedMeshRenderer.h"
#include "engine/testing/TestWorld.h"
#include "game/character/teeth/CharacterTeeth.h"
#include "game/character/walker/CharacterController_.h"
#include "game/content/CustomerLooks.h"
#include "game/content/character/TeethModel.h"
#include "game/content/character/WalkerModel.h"

#include <gtest/gtest.h>

using engine::Vector3;

namespace
{
class TeethTest : public ::testing::Test
{
protected:
    TeethTest() : teeth(TeethModel::Build(nullptr, Vector3(0.f))) {}

    float Cutoff() const { return teeth->m_BracesMaterial->GetFloat("_AlphaCutoff"); }
    float Shape(int index) const { return teeth->m_TeethMeshRenderers[0]->GetBlendShapeWeight(index); }
    float Location() const { return teeth->m_TeethShineMaterial->GetFloat("_ShineLocation"); }

    // Declared before the teeth because members are built in this order: the world must exist when
    // the constructor's initialiser builds the model.
    engine::TestWorld world;
    CharacterTeeth* teeth;
};
} // namespace

TEST_F(TeethTest, StartsWithFullDetailsAndBothShinesHidden)
{
    EXPECT_EQ(teeth->m_TeethMaterial->GetFloat("_Detail1Strength"), 1.f);
    EXPECT_EQ(teeth->m_TeethMaterial->GetFloat("_Detail2Strength"), 1.f);
    EXPECT_FALSE(teeth->m_TeethShineObject->ActiveSelf());
    EXPECT_FALSE(teeth->m_BraceShineObject->ActiveSelf());
    ASSERT_EQ(teeth->m_TeethMeshRenderers.size(), 2u);
    for (const auto& row : teeth->m_TeethMeshRenderers)
        EXPECT_TRUE(row->IsSkinned()) << "each row rides a bone";
}

TEST_F(TeethTest, AlignmentSetsTheShapeAndTheBracesCutoff)
{
    struct Case
    {
        float state, cutoff, misalignment;
    };
    // The cutoff follows the distance from the middle, |2 x state - 1|, so 0.25 and 0.75 both give
    // 0.5 and it reaches 0 halfway. The shape weight runs straight down as 100 x (1 - state).
    for (const Case& c : {Case{0.f, 1.f, 100.f}, Case{0.25f, 0.5f, 75.f}, Case{0.5f, 0.f, 50.f}, Case{0.75f, 0.5f, 25.f},
                          Case{1.f, 1.f, 0.f}})
    {
        teeth->SetTeethAlignment(c.state, true);
        EXPECT_FLOAT_EQ(Cutoff(), c.cutoff) << c.state;
        EXPECT_FLOAT_EQ(Shape(CharacterTeeth::kMisalignmentShape), c.misalignment) << c.state;
        EXPECT_FLOAT_EQ(teeth->m_TeethMeshRenderers[1]->GetBlendShapeWeight(0), c.misalignment) << "every row";
    }
}

TEST_F(TeethTest, CavityPlaqueAndClosingDriveTheirShapesAndDetails)
{
    teeth->SetTeethCavity(0.3f, true);
    // The detail fades as 1 - 0.3 = 0.7, while the shape weight rises with the same state to 0.3 x
    // 100 = 30.
    EXPECT_FLOAT_EQ(teeth->m_TeethMaterial->GetFloat("_Detail1Strength"), 0.7f);
    EXPECT_FLOAT_EQ(Shape(CharacterTeeth::kCavityShape), 30.f);
    teeth->SetTeethPlaque(0.6f, true);
    EXPECT_FLOAT_EQ(teeth->m_TeethMaterial->GetFloat("_Detail2Strength"), 0.4f);
    // This takes a shape weight from 0 to 100 as it is, not a state from 0 to 1 like the setters
    // above.
    teeth->SetMouthCloseState(40.f);
    EXPECT_FLOAT_EQ(Shape(CharacterTeeth::kMouthClosingShape), 40.f);
    teeth->SetBlendShapeWeight(2, 5.f);
    EXPECT_FLOAT_EQ(teeth->m_TeethMeshRenderers[1]->GetBlendShapeWeight(2), 5.f);
}

TEST_F(TeethTest, SilentUpdatesShowNoShineAndOthersSweepOnce)
{
    teeth->SetTeethCavity(0.5f, true);
    teeth->SetTeethPlaque(0.5f, true);
    teeth->SetTeethFlossing(0.5f, true);
    teeth->SetTeethAlignment(0.5f, true);
    // Gives a shine that starts a frame late the chance to show up before the checks.
    world.Step();
    EXPECT_FALSE(teeth->m_TeethShineObject->ActiveSelf());
    EXPECT_FALSE(teeth->m_BraceShineObject->ActiveSelf());

    // Alignment shines on the braces, whereas flossing and plaque shine on the teeth.
    teeth->SetTeethAlignment(0.6f, false);
    EXPECT_TRUE(teeth->m_BraceShineObject->ActiveSelf());
    EXPECT_FALSE(teeth->m_TeethShineObject->ActiveSelf());
    teeth->SetTeethFlossing(0.6f, false);
    EXPECT_TRUE(teeth->m_TeethShineObject->ActiveSelf());
    world.StepSeconds(0.2f);
    EXPECT_GT(Location(), 0.3f);
    teeth->SetTeethPlaque(0.7f, false); // a second shine restarts the sweep
    world.Step();
    // The location had already passed 0.3, so a value below 0.2 can only mean that the sweep began
    // again.
    EXPECT_LT(Location(), 0.2f);
    world.StepSeconds(0.45f);
    // The location stays at its end value after the object is hidden.
    EXPECT_FLOAT_EQ(Location(), 1.f);
    EXPECT_FALSE(teeth->m_TeethShineObject->ActiveSelf()) << "hidden at the end of the sweep";
    EXPECT_FALSE(teeth->m_BraceShineObject->ActiveSelf());
}

TEST(Walker, StepsInTurnsAndWavesOnTime)
{
    engine::TestWorld world;
    engine::GameObject* walker = WalkerModel::Build(CustomerLooks::NormalLooks()[0], nullptr);
    ASSERT_NE(walker->GetComponent<CharacterController_>(), nullptr);
    auto* animator = walker->GetComponent<engine::Animator>();
    engine::Transform* transform = walker->GetTransform();
    auto yaw = [&] { return engine::QuaternionMath::EulerAngles(transform->Rotation()).y; };
    struct Check
    {
        // Seconds since the start. The rows must be in rising order, because the loop steps the
        // world by the difference between neighbours.
        float at;
        const char* state; // the animator's state, or none to skip
        float x;           // world x
        // A negative yaw skips the check, and the tolerance of such a row is unused. The position
        // is compared in each row.
        float yaw;
        float tolerance;
    };
    // She walks from x = 2 to x = 0. A quadratic ease-out at half time has covered 1 - 0.5 x 0.5 =
    // 0.75 of the way, which leaves 2 x 0.25 = 0.5.
    const Check checks[] = {
        {0.05f, nullptr, 2.f, -1.f, 0.f},               // set at the side
        {0.55f, CharacterController_::kWalkState, 2.f, 90.f, 0.05f},
        {3.05f, CharacterController_::kWalkState, 0.5f, 90.f, 0.05f}, // half the time, three quarters eased
        {5.4f, CharacterController_::kWaveState, 0.f, 90.f, 0.05f},    // waving before the walk's end
        {5.55f, nullptr, 0.f, -1.f, 0.f},
        {6.9f, CharacterController_::kWaveState, 0.f, 180.f, 0.05f},
    };
    float now = 0.f;
    for (const Check& check : checks)
    {
        world.StepSeconds(check.at - now);
        now = check.at;
        if (check.state)
        {
            EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName(check.state)) << check.at;
        }
        EXPECT_NEAR(transform->Position().x, check.x, 0.08f) << check.at;
        if (check.yaw >= 0.f)
        {
            EXPECT_NEAR(yaw(), check.yaw, check.tolerance) << check.at;
        }
    }
    // Angles read back between 0 and 360, so a pitch of -9 shows as 351.
    EXPECT_NEAR(engine::QuaternionMath::EulerAngles(transform->Rotation()).x, 351.f, 0.05f) << "leaning back 9 degrees";
}
