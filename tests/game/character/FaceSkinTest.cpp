/*
 * Drives the face's expressions, gasp, lip swelling and mouth loop on a head mesh, and reads them
 * back as blend shape weights from 0 to 100. Face wires a renderer, an eyebrow rig and the skin
 * component together, and needs a TestWorld made before it. Tests start an animation, step the
 * world to chosen times and compare the weights there. The gasp is random, so NextGaspDraws looks
 * ahead at the generator to know what a call will do.
 */
#include "engine/math/Random.h"
#include "engine/object/GameObject.h"
#include "engine/render3d/SkinnedMeshRenderer.h"
#include "engine/testing/TestWorld.h"
#include "engine/tween/Tweens.h"
#include "game/character/face/CharacterEyebrow.h"
#include "game/character/face/CharacterFaceSkin.h"
#include "game/content/character/HeadGeometry.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
constexpr float kFine = 0.005f; // a frame time fine enough to sample the short tweens

// A face on the customer's head mesh with an eyebrow rig, awake and started.
struct Face
{
    Face()
    {
        engine::GameObject* object = engine::GameObject::Create("Face");
        // The mesh goes on before the object is switched off and on again, because the shapes are
        // looked up in it by name at that point.
        skin = object->AddComponent<engine::SkinnedMeshRenderer>();
        skin->SetSharedMesh(HeadGeometry::For(CustomerLayout::HeadShape::Oval).FaceMesh());
        brow = engine::GameObject::Create("Eyebrows")->AddComponent<CharacterEyebrow>();
        // Away from the origin, so that putting the rig back after a gasp cannot be mistaken for
        // resetting it to zero.
        brow->GetTransform()->SetLocalPosition({0.f, 0.04f, 0.1f});
        face = object->AddComponent<CharacterFaceSkin>();
        face->m_FaceRenderer = skin;
        face->m_Eyebrow = brow;
        object->SetActive(false); // look the shapes up again now that the renderer is set
        object->SetActive(true);
    }
    float Weight(const char* name) const { return skin->GetBlendShapeWeight(skin->SharedMesh()->GetBlendShapeIndex(name)); }
    float Smile() const { return Weight("Head_SmileShape"); }
    float Sad() const { return Weight("Head_SadShape"); }

    engine::SkinnedMeshRenderer* skin = nullptr;
    CharacterFaceSkin* face = nullptr;
    CharacterEyebrow* brow = nullptr;
};

// The draws PlayGaspAnimation will make next: whether it plays, and its intensity.
std::pair<bool, float> NextGaspDraws()
{
    // Saves the generator, makes the same two draws in the same order as the gasp, and puts the
    // state back, so the real call meets the same numbers. The intensity falls between 0.5 and 1.
    const engine::Random::State state = engine::Random::GetState();
    const bool plays = engine::Random::Value() <= 0.7f;
    const float intensity = 1.f - engine::Random::Range(0.f, 0.5f);
    engine::Random::SetState(state);
    return {plays, intensity};
}
} // namespace

TEST(FaceSkin, ExpressionThresholds)
{
    engine::TestWorld world;
    Face f;
    world.Step(1);
    struct Case
    {
        float value;
        float smileBefore, sadBefore, smile, sad;
    };
    // From 0.3 to 0.7, ends included, both expressions are cleared. Below that sadness goes to 100
    // and the smile keeps its 40; above it the smile goes to 100 and sadness keeps its 30.
    const Case cases[] = {
        {0.5f, 100, 100, 0, 0},  {0.3f, 100, 100, 0, 0},  {0.7f, 100, 100, 0, 0},
        {0.2f, 40, 0, 40, 100}, {0.8f, 0, 30, 100, 30},
    };
    for (const Case& c : cases)
    {
        // Shapes 8 and 9 are the smile and the sadness, read back by name below.
        f.skin->SetBlendShapeWeight(8, c.smileBefore);
        f.skin->SetBlendShapeWeight(9, c.sadBefore);
        f.face->SetFaceExpresstions(c.value);
        EXPECT_EQ(f.Smile(), c.smile) << c.value;
        EXPECT_EQ(f.Sad(), c.sad) << c.value;
    }
}

TEST(FaceSkin, HairSprayOnTheFaceHoldsTheSmilesBack)
{
    engine::TestWorld world;
    Face f;
    world.Step(1);
    f.face->HairSprayApplied(false); // without a spray before: nothing
    EXPECT_EQ(f.Sad(), 0.f);
    f.face->HairSprayApplied(true);
    EXPECT_EQ(f.Sad(), 100.f);
    // A marker value: a second spray that set the sad face again would put it back to 100.
    f.skin->SetBlendShapeWeight(9, 10.f);
    f.face->HairSprayApplied(true); // already on the face
    EXPECT_EQ(f.Sad(), 10.f);
    f.face->Happy();
    f.face->Happy(0.5f);
    f.face->Sad(0.5f);
    f.face->TempSmile();
    // Long enough for a temporary smile, which is full within 0.15 s, to show if it had started.
    world.StepSeconds(0.5f);
    EXPECT_EQ(f.Smile(), 0.f);
    EXPECT_EQ(f.Sad(), 10.f);
    f.face->LevelEndHappy(); // no spray test
    EXPECT_EQ(f.Smile(), 100.f);
    f.face->HairSprayApplied(false);
    // Ending the spray clears the flag and both expressions, after which Happy works again: 0.4
    // becomes a weight of 40.
    EXPECT_FALSE(f.face->m_IsHairSprayAppliedOnFace);
    EXPECT_EQ(f.Smile(), 0.f);
    EXPECT_EQ(f.Sad(), 0.f);
    f.face->Happy(0.4f);
    EXPECT_FLOAT_EQ(f.Smile(), 40.f);
}

TEST(FaceSkin, TempSmileRisesHoldsAndFades)
{
    engine::TestWorld world;
    Face f;
    world.Step(1);
    f.face->TempSmile();
    const struct
    {
        // The times fit a rise of 0.1 s, a hold until about 1.6 s and a fall of 0.1 s. The samples
        // at 0.05 and 1.65 fall halfway along the slopes, so they are given a wide range.
        float at, low, high;
    } samples[] = {{0.05f, 30.f, 70.f}, {0.15f, 100.f, 100.f}, {1.55f, 100.f, 100.f}, {1.65f, 30.f, 70.f}, {1.8f, 0.f, 0.f}};
    float time = 0.f;
    for (const auto& sample : samples)
    {
        world.StepSeconds(sample.at - time, kFine);
        time = sample.at;
        EXPECT_GE(f.Smile(), sample.low) << sample.at;
        EXPECT_LE(f.Smile(), sample.high) << sample.at;
    }
    // Happy() cuts a running smile short and holds the full smile.
    f.face->TempSmile();
    world.StepSeconds(0.05f, kFine);
    f.face->Happy();
    // Longer than a whole temporary smile, so a fade that had survived would have brought the
    // weight down by now.
    world.StepSeconds(2.f);
    EXPECT_EQ(f.Smile(), 100.f);
}

TEST(FaceSkin, TheGaspPlaysSevenTimesInTenAndMovesTheBrows)
{
    engine::TestWorld world(7);
    Face f;
    world.Step(1);
    const engine::Vector3 start = f.brow->GetTransform()->LocalPosition();
    EXPECT_EQ(f.face->m_InitialEyebrowPosition, start);

    int played = 0;
    for (int call = 0; call < 100; ++call)
    {
        // Has to be asked before the call, which uses up the draws.
        const auto [plays, intensity] = NextGaspDraws();
        f.face->PlayGaspAnimation(true);
        EXPECT_EQ(f.face->gaspTween.IsActive(), plays) << call;
        if (!plays)
            continue;
        ++played;
        // A second gasp while this one plays is ignored, whatever it would draw.
        const engine::Random::State before = engine::Random::GetState();
        f.face->PlayGaspAnimation(true);
        EXPECT_EQ(engine::Random::GetState(), before);
        float most = 0.f;
        // By the end of these 0.3 s the gasp must be over: the next round expects the tween to be
        // inactive when its draw says no.
        for (float t = 0.f; t < 0.3f; t += 0.005f)
        {
            world.Step(1, 0.005f);
            const float angry = f.Weight("Head_Eye_Angry_LShape");
            // The anger peaks for a short while, so the rig is checked in whichever frames show
            // it. The maximum tested after the loop makes sure there was such a frame.
            if (angry > 99.99f)
            {
                // K3 to K6 hold the anger: the rig at its full offset and 95 % scale.
                EXPECT_NEAR(f.brow->GetTransform()->LocalPosition().y, start.y + 0.01f, 1e-5f);
                EXPECT_NEAR(f.brow->GetTransform()->LocalScale().x, 0.95f, 1e-5f);
                EXPECT_EQ(f.Weight("Head_EyeBlink_L"), 0.f);
            }
            most = std::max(most, angry);
        }
        EXPECT_FLOAT_EQ(most, 100.f);
        // The last segment ends its share `intensity` of the way from K8 to K9.
        EXPECT_NEAR(f.Weight("Head_Eye_Angry_RShape"), 25.f * (1.f - intensity), 1e-3f);
        EXPECT_NEAR(f.Weight("Head_EyeBlink_R"), 74.f + 26.f * intensity, 1e-3f);
        EXPECT_NEAR(f.Weight("Jaw-Down"), 1.4f * (1.f - intensity), 1e-3f);
        EXPECT_NEAR(f.Weight("Jaw-Left"), 0.8f * (1.f - intensity), 1e-3f);
        if (played >= 12)
            break;
    }
    EXPECT_GE(played, 12);

    int plays = 0;
    for (int call = 0; call < 200; ++call)
    {
        // A running gasp ignores further calls, so it is killed first to give each call its own
        // draw.
        f.face->gaspTween.Kill();
        f.face->PlayGaspAnimation(true);
        plays += f.face->gaspTween.IsActive() ? 1 : 0;
    }
    f.face->gaspTween.Kill();
    // A chance of 0.7 over 200 calls gives 140 on average with a deviation of about 6.5, so the
    // bounds lie some three deviations out.
    EXPECT_GT(plays, 120);
    EXPECT_LT(plays, 160);

    // A full frame moves the rig by the whole offset; no anger puts it back.
    f.face->ApplyGaspFrame(CharacterFaceSkin::GaspFrames()[3]);
    EXPECT_NEAR(f.brow->GetTransform()->LocalPosition().x, start.x + 0.0035f, 1e-6f);
    f.face->ApplyGaspFrame(CharacterFaceSkin::GaspFrames()[9]);
    // Compared exactly, so the frame has to set the position from the stored start and not add to
    // the present one.
    EXPECT_EQ(f.brow->GetTransform()->LocalPosition(), start);
    EXPECT_EQ(f.brow->GetTransform()->LocalScale(), engine::Vec3::one);
}

TEST(FaceSkin, LipBotoxSwellsAfterAPauseAndResets)
{
    engine::TestWorld world;
    Face f;
    world.Step(1);
    int done = 0;
    f.face->ApplyLipBotox([&done] { ++done; });
    // Still inside the pause. The checks fit 0.5 s of waiting and 2 s of swelling: half at 1.5 s,
    // and full with the callback run once by 2.6 s.
    world.StepSeconds(0.45f, kFine);
    EXPECT_EQ(f.Weight("Lips-Botox"), 0.f);
    world.StepSeconds(1.05f, kFine); // half way through the in-out swell
    EXPECT_NEAR(f.Weight("Lips-Botox"), 50.f, 1.f);
    world.StepSeconds(1.1f, kFine);
    EXPECT_EQ(f.Weight("Lips-Botox"), 100.f);
    EXPECT_EQ(done, 1);
    // A null callback is accepted. The reset then comes in mid-swell, and the weight must stay at
    // 0 for two more seconds, so the tween has to end along with it.
    f.face->ApplyLipBotox(nullptr);
    world.StepSeconds(1.f, kFine);
    f.face->ResetLipBotox();
    EXPECT_EQ(f.Weight("Lips-Botox"), 0.f);
    world.StepSeconds(2.f);
    EXPECT_EQ(f.Weight("Lips-Botox"), 0.f);
}

TEST(FaceSkin, ShapesAreFoundByTheirOtherNamesAndMissingOnesAreSkipped)
{
    engine::TestWorld world;
    auto mesh = std::make_shared<engine::Mesh>("OldFace");
    mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    mesh->SetTriangles({0, 1, 2});
    for (const char* name : {"Head_HappyShape", "Head_Sadshape", "Head_Eye_Angry_Lshape"})
        mesh->AddBlendShapeFrame(name, 100.f, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}});
    engine::GameObject* object = engine::GameObject::Create("Face");
    // Inactive until the renderer is set, so that the lookup on activation already finds the mesh.
    object->SetActive(false);
    auto* skin = object->AddComponent<engine::SkinnedMeshRenderer>();
    skin->SetSharedMesh(mesh);
    auto* face = object->AddComponent<CharacterFaceSkin>();
    face->m_FaceRenderer = skin;
    object->SetActive(true);
    // Indices follow the order in which the shapes were added: smile 0, sadness 1, left anger 2. A
    // shape the mesh lacks is stored as -1.
    EXPECT_EQ(face->m_Expression, (std::array<int, 2>{0, 1}));
    EXPECT_EQ(face->gaspTweenBlendShapes[0], 2);
    EXPECT_EQ(face->gaspTweenBlendShapes[1], -1);
    EXPECT_EQ(face->lipBotoxId, -1);
    world.Step(1);
    face->Happy();
    EXPECT_EQ(skin->GetBlendShapeWeight(0), 100.f);
    face->ResetLipBotox(); // no lip shape: nothing to reset
    // This frame also moves shapes the mesh lacks, and no eyebrow rig is set here; it must pass
    // over both and still bring shape 2 to full weight.
    face->ApplyGaspFrame(CharacterFaceSkin::GaspFrames()[3]);
    EXPECT_EQ(skin->GetBlendShapeWeight(2), 100.f);
}

TEST(FaceSkin, TheMouthAndRandomExpressionLoops)
{
    engine::TestWorld world;
    Face f;
    world.Step(1);
    f.face->AnimateMouth();
    world.StepSeconds(0.1f, kFine);
    EXPECT_NEAR(f.Weight("Mouth-Close"), 100.f, 0.01f);
    // Now at 0.6 s: the mouth is easing slowly from 100 to 99, so the weight lies between the two.
    world.StepSeconds(0.5f, kFine); // easing from 1 to 0.99
    EXPECT_GT(f.Weight("Mouth-Close"), 99.f);
    EXPECT_LT(f.Weight("Mouth-Close"), 99.9f);
    world.StepSeconds(0.6f, kFine); // then from 1 to 0
    EXPECT_NEAR(f.Weight("Mouth-Close"), 0.f, 0.01f);
    // The mouth closed its first round long ago, so a tween still on the component shows that the
    // loop goes on.
    world.StepSeconds(21.f); // the next round has come
    EXPECT_TRUE(engine::Tweens::IsTweening(f.face));

    // A second face, because the mouth loop on the first is still running.
    Face g;
    world.Step(1);
    g.face->PlayRandomExpressionsAnimation();
    world.StepSeconds(0.1f, kFine);
    EXPECT_NEAR(g.Smile(), 100.f, 0.01f);
    // At 3.3 s the smile has given way to the sad face.
    world.StepSeconds(3.2f, kFine);
    EXPECT_NEAR(g.Smile(), 0.f, 0.01f);
    EXPECT_NEAR(g.Sad(), 100.f, 0.01f);
}
