/*
 * Tests the eyebrow rig on a small stage built by hand and through the level loading that fills it
 * in play. RigStage hangs three groups of hairs under a rig; tests take it through Initialize, a
 * pulse or a generator, and Clear, stepping the test world so that tweens and destruction can run.
 * Clear has to come before a second Fill, because Fill points the rig at new groups without
 * removing the old ones. SeatForBrows seats a customer instead, after which LoadEyebrow makes the
 * groups. Materials are compared by pointer where identity matters and by colour where a pulse
 * does.
 */
#include "CustomerFixture.h"

#include "engine/math/QuaternionMath.h"
#include "engine/physics/MeshCollider.h"
#include "engine/platform/BuiltinShaders.h"
#include "engine/render3d/MeshFilter.h"
#include "engine/render3d/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/character/face/CharacterEyebrow.h"
#include "game/character/face/EyebrowOptimisation.h"
#include "game/content/levelart/LevelArt.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

using engine::Color;
using engine::GameObject;
using engine::Vector3;

namespace
{
const Color kExtra{0.3f, 0.2f, 0.1f, 1.f};
const Color kStray{0.1f, 0.4f, 0.2f, 1.f};
const Color kGrey{0.5f, 0.5f, 0.5f, 1.f};

// A quad 0.02 on a side, lying wholly in the plane z = 0. Having no depth it encloses no volume,
// which the authoring aid's test relies on; its four corners are also the points that stray hairs
// are checked against.
std::shared_ptr<engine::Mesh> Square()
{
    auto mesh = std::make_shared<engine::Mesh>("Square");
    mesh->SetVertices({Vector3(-0.01f, -0.01f, 0.f), Vector3(0.01f, -0.01f, 0.f), Vector3(0.01f, 0.01f, 0.f),
                       Vector3(-0.01f, 0.01f, 0.f)});
    mesh->SetNormals(std::vector<Vector3>(4, Vector3(0.f, 0.f, 1.f)));
    mesh->SetTriangles({0, 2, 1, 0, 3, 2});
    mesh->RecalculateBounds();
    return mesh;
}

// Builds a new material on each call, so two of the same colour still differ as pointers. The
// tests that ask whether a hair shares the rig's copy depend on that.
std::shared_ptr<engine::Material> Plain(const Color& color)
{
    auto material =
        std::make_shared<engine::Material>(engine::Shader::Find(engine::BuiltinShaders::Standard));
    material->SetColor(color);
    return material;
}

// Gives the hair a mesh, material and collider of its own. It is switched off last, after the
// components are in place, so an inactive hair still has a collider for the rig to find.
GameObject* Hair(engine::Transform* parent, const char* name, const Vector3& at, bool active = true)
{
    GameObject* hair = GameObject::Create(name, parent);
    hair->GetTransform()->SetLocalPosition(at);
    hair->AddComponent<engine::MeshFilter>()->SetSharedMesh(Square());
    hair->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(Plain(Color::white));
    hair->AddComponent<engine::MeshCollider>()->SetSharedMesh(Square());
    hair->SetActive(active);
    return hair;
}

// A rig of its own with a one-piece final brow, three extra hairs (one inactive) and one
// stray-hair template, its groups filled as the day loop fills them.
struct RigStage
{
    // The world is built in the initializer list, so it exists before the body creates the first
    // object.
    RigStage() : world(7u)
    {
        GameObject* head = GameObject::Create("Head");
        head->GetTransform()->SetPosition(Vector3(1.f, 2.f, 3.f));
        // Moved and turned half round, so that local and world axes differ: a position or
        // direction taken in the wrong space shows up in the tests instead of passing by luck.
        head->GetTransform()->SetRotation(engine::QuaternionMath::Euler(0.f, 180.f, 0.f));
        rig = GameObject::Create("Eyebrows", head->GetTransform())->AddComponent<CharacterEyebrow>();
        rig->m_ExtraEyebrowMaterial = Plain(kExtra);
        rig->m_TweezerEyebrowMaterial = Plain(kStray);
        GameObject* templates = GameObject::Create("Templates");
        // The template itself stays active and is hidden by its inactive parent, so it takes no
        // part in the scene.
        templates->SetActive(false);
        strayTemplate = Hair(templates->GetTransform(), "Stray", Vector3(0.f));
        // A scale other than one shows that generated hairs shrink relative to the template: 2
        // times 0.8 gives the 1.6 expected later.
        strayTemplate->GetTransform()->SetLocalScale(Vector3(2.f));
        rig->m_TweezerEyebrowTemplates = {strayTemplate};
        Fill();
    }

    // Makes new groups and points the rig at them. It destroys nothing, so a test that refills
    // must call Clear first, and Initialize afterwards to pick up the new hairs.
    void Fill()
    {
        GameObject* final = GameObject::Create("Final", rig->GetTransform());
        Hair(final->GetTransform(), "Strip", Vector3(0.02f, 0.f, 0.f));
        rig->m_FinalEyebrowsContainer = final->GetTransform();
        GameObject* extra = GameObject::Create("Extra", rig->GetTransform());
        // Hairs at heights 0, 0.01 and 0.02; the third, at i = 2, is the inactive one.
        for (int i = 0; i < 3; ++i)
            Hair(extra->GetTransform(), "Extra", Vector3(0.f, 0.01f * float(i), 0.f), i != 2);
        rig->m_ExtraEyebrowsContainer = extra->GetTransform();
        // An empty group with no colliders, so the rig holds 1 strip and 3 extra hairs, 4
        // colliders in total.
        rig->m_TweezerEyebrowsContainer = GameObject::Create("NoStrays", rig->GetTransform())->GetTransform();
    }

    // Reads the rig's animated copy, so Initialize must have run first.
    Color ExtraColour() const { return rig->m_AnimatedExtraEyebrowMaterial->GetColor(); }

    engine::TestWorld world;
    CharacterEyebrow* rig = nullptr;
    GameObject* strayTemplate = nullptr;
};

// A woman seated for a trimmer level with brow `brow`, its extra hairs and maybe stray hairs.
CharacterControls* SeatForBrows(CustomerFixture& stage, int brow, bool strays)
{
    stage.refs->m_EyebrowLevelsRefs = LevelArt::Build().refs;
    stage.SetLevel(6, {ToolType::Tool1});
    // Brow numbers count from one: for brow 5 the level test compares with RawEyebrows[4].
    stage.data->m_LevelData->finalEyebrow = brow;
    stage.data->m_LevelData->rawEyebrow = 1;
    // With -1 the level gets no stray hairs, and the reset test then finds two groups under the
    // rig instead of three.
    stage.data->m_LevelData->tweezerEyebrows = strays ? 1 : -1;
    return stage.Seat(CustomerFixture::Woman(), false);
}

// Compares red, green and blue to within 0.01 and leaves alpha out. The trace names the moment in
// a failure, since one test calls this for many.
void ExpectColour(const Color& actual, const Color& expected, const char* when)
{
    SCOPED_TRACE(when);
    EXPECT_NEAR(actual.r, expected.r, 0.01f);
    EXPECT_NEAR(actual.g, expected.g, 0.01f);
    EXPECT_NEAR(actual.b, expected.b, 0.01f);
}
} // namespace

TEST(EyebrowRig, InitializeGivesTheHairsMaterialCopiesAndSwitchesEveryColliderOff)
{
    RigStage stage;
    stage.rig->Initialize();
    // Held to the end of the test, so that the last check can see the colour change arrive in this
    // very material and not in a replacement.
    const auto copy = stage.rig->m_AnimatedExtraEyebrowMaterial;
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, stage.rig->m_ExtraEyebrowMaterial);
    EXPECT_EQ(stage.rig->highlightColor, kExtra);
    // The count takes in the inactive hair, although that one keeps its own material.
    EXPECT_EQ(stage.rig->totalExtraEyebrows, 3);
    const engine::Transform* extra = stage.rig->m_ExtraEyebrowsContainer.Get();
    EXPECT_EQ(extra->GetChild(0)->GetGameObject()->GetComponent<engine::MeshRenderer>()->SharedMaterial(),
              copy);
    EXPECT_NE(extra->GetChild(2)->GetGameObject()->GetComponent<engine::MeshRenderer>()->SharedMaterial(),
              copy)
        << "only active hairs take the copy";
    EXPECT_EQ(stage.rig->m_Colliders.size(), 4u) << "inactive hairs' colliders included";
    for (const auto& collider : stage.rig->m_Colliders)
        EXPECT_FALSE(collider->IsEnabled());
    // Switched on first, so the later call has something to undo. One hair is then destroyed while
    // its entry stays in the list; the last entry must still be switched off, which shows that the
    // dead one did not end the loop.
    stage.rig->SetCollidersState(true);
    engine::Object::DestroyImmediate(extra->GetChild(0)->GetGameObject());
    stage.rig->SetCollidersState(false); // skips the one that is gone
    EXPECT_FALSE(stage.rig->m_Colliders[3]->IsEnabled());

    // The hair colour reaches the extra hairs' copy, and before any copy nothing happens.
    stage.rig->UpdateEyebrowColor(Color(0.9f, 0.1f, 0.1f, 1.f));
    EXPECT_EQ(copy->GetColor(), Color(0.9f, 0.1f, 0.1f, 1.f));
}

TEST(EyebrowRig, TheExtraHairsPulseFromGreyTowardTheirColourAndBackEndlessly)
{
    RigStage stage;
    stage.rig->Initialize();
    stage.rig->AnimateEyehair();
    // The far end of the pulse lies 0.4 of the way from grey to the hair colour. For red that is
    // 0.5 + 0.4 * (0.3 - 0.5) = 0.42; the halfway sample uses 0.2 and gives 0.46.
    const Color toward(0.5f + 0.4f * (kExtra.r - 0.5f), 0.5f + 0.4f * (kExtra.g - 0.5f),
                       0.5f + 0.4f * (kExtra.b - 0.5f), 1.f);
    // Checked before any step: starting the pulse sets grey at once.
    ExpectColour(stage.ExtraColour(), kGrey, "at 0 s");
    struct Moment
    {
        float seconds;
        Color colour;
        const char* when;
    };
    // The yoyo plays the second round backwards: out in 1 s, hold 0.3 s, back in 1 s, then the
    // same reversed.
    const Moment moments[] = {{0.5f,
                               Color(0.5f + 0.2f * (kExtra.r - 0.5f), 0.5f + 0.2f * (kExtra.g - 0.5f),
                                     0.5f + 0.2f * (kExtra.b - 0.5f), 1.f),
                               "half way out"},
                              {1.f, toward, "at 1 s"},
                              {1.3f, toward, "at 1.3 s"},
                              {2.3f, kGrey, "at 2.3 s"},
                              {3.3f, toward, "at 3.3 s, the yoyo back out"},
                              {3.6f, toward, "at 3.6 s"},
                              {4.6f, kGrey, "at 4.6 s"}};
    float now = 0.f;
    for (const Moment& moment : moments)
    {
        // The table holds times since the start, so the step is the difference: 0.5, 0.5, 0.3,
        // then 1 second and so on.
        stage.world.StepSeconds(moment.seconds - now);
        now = moment.seconds;
        ExpectColour(stage.ExtraColour(), moment.colour, moment.when);
    }
}

TEST(EyebrowRig, StopAnimatingEndsThePulseSoTheColourStaysBack)
{
    RigStage stage;
    stage.rig->Initialize();
    stage.rig->AnimateEyehair();
    // Stops the pulse in mid-flight, halfway out, where the colour is neither grey nor the hair
    // colour.
    stage.world.StepSeconds(0.5f);
    stage.rig->StopAnimating();
    stage.world.StepSeconds(1.f);
    // An exact match after another second shows both that stopping restored the colour and that no
    // tween has written to it since.
    EXPECT_EQ(stage.ExtraColour(), kExtra);
    EXPECT_FALSE(engine::Tweens::IsTweening(stage.rig->m_AnimatedExtraEyebrowMaterial.get()));

    // The stray hairs' pulse runs to white and back from their own colour.
    stage.rig->AnimateTweezerEyehair();
    stage.world.StepSeconds(0.5f);
    ExpectColour(stage.rig->m_AnimatedTweezerEyebrowMaterial->GetColor(), Color::white,
                 "stray hairs at 0.5 s");
    // Now 1.4 s after the start, by when the pulse is back at the stray hairs' own colour.
    stage.world.StepSeconds(0.9f);
    ExpectColour(stage.rig->m_AnimatedTweezerEyebrowMaterial->GetColor(), kStray, "stray hairs at 1.4 s");
}

TEST(EyebrowRig, LevelAfterLevelTheReplacedCopiesStopPulsing)
{
    RigStage stage;
    int live = -1;
    for (int level = 0; level < 50; ++level)
    {
        // In the first round this drops the hairs the constructor filled in, so every round runs
        // the same sequence of calls.
        stage.rig->Clear();
        stage.Fill();
        stage.rig->Initialize();
        stage.rig->AnimateEyehair();
        stage.rig->AnimateTweezerEyehair();
        stage.world.Step(2);
        // The first level sets the measure. If replaced materials kept their tweens, the count
        // would grow with each level and differ after fifty.
        if (level == 0)
            live = engine::Tweens::ActiveCount();
    }
    EXPECT_EQ(engine::Tweens::ActiveCount(), live);
    // The rig's end takes its pulses with it.
    engine::Object::DestroyImmediate(stage.rig->GetGameObject());
    stage.world.Step(1);
    // Two fewer: the extra hairs' pulse and the stray hairs' pulse.
    EXPECT_EQ(engine::Tweens::ActiveCount(), live - 2);
}

TEST(EyebrowRig, ClearThenFillInOneFrameLeavesOnlyTheNewHairs)
{
    RigStage stage;
    stage.rig->Initialize();
    // No frame passes between Clear and the second Initialize, so the new groups are set up before
    // the world has stepped past the old ones. The counts are taken after one step.
    stage.rig->Clear();
    stage.Fill();
    stage.rig->Initialize();
    stage.world.Step(1);
    // The groups Final, Extra and NoStrays from the second Fill.
    EXPECT_EQ(stage.rig->GetTransform()->ChildCount(), 3);
    int live = 0;
    for (const auto& collider : stage.rig->m_Colliders)
        if (collider)
        {
            ++live;
            EXPECT_FALSE(collider->IsEnabled());
        }
    EXPECT_EQ(live, 4);
    EXPECT_EQ(stage.rig->totalExtraEyebrows, 3);
}

TEST(EyebrowRig, ClearExtraTakesTheHairsAndGivesTheKeptBrowTheTrimmedLook)
{
    RigStage stage;
    stage.rig->Initialize();
    // Set by hand so that finding it false afterwards proves ClearExtra reset it.
    stage.rig->animateEyebrows = true;
    stage.rig->ClearExtra();
    stage.world.Step(1);
    EXPECT_EQ(stage.rig->m_ExtraEyebrowsContainer->ChildCount(), 0);
    EXPECT_FALSE(stage.rig->animateEyebrows);
    const auto& trimmed = stage.rig->m_FinalEyebrowsContainer->GetChild(0)
                              ->GetGameObject()
                              ->GetComponent<engine::MeshRenderer>()
                              ->SharedMaterial();
    // The trimmed look halves alpha and shifts the texture, so it needs a material apart from the
    // shared one, which would otherwise change with it.
    EXPECT_NE(trimmed, stage.rig->m_ExtraEyebrowMaterial);
    EXPECT_EQ(trimmed->GetColor(), Color(kExtra.r, kExtra.g, kExtra.b, 0.5f));
    EXPECT_EQ(trimmed->GetTextureOffset("_MainTex"), engine::Vector2(0.5f, 1.f));
}

TEST(EyebrowRig, StrayHairsHangJustBelowTheBrowAtFourFifthsOfTheirSize)
{
    RigStage stage;
    stage.rig->GenerateTweezerEyebrowLevelV2(5);
    engine::Transform* container = stage.rig->m_TweezerEyebrowsContainer.Get();
    ASSERT_NE(container, nullptr);
    // Fill's empty group is called NoStrays, so the name tells the generated group from that one.
    EXPECT_EQ(container->GetGameObject()->Name(), "Tweezer Eyebrows");
    EXPECT_EQ(container->Parent(), stage.rig->GetTransform());
    EXPECT_EQ(container->LocalPosition(), Vector3(0.f));
    ASSERT_EQ(container->ChildCount(), 5);
    const engine::Transform* strip = stage.rig->m_FinalEyebrowsContainer->GetChild(0);
    std::set<std::tuple<float, float, float>> corners;
    const auto square = Square();
    for (const Vector3& vertex : square->Vertices())
    {
        const Vector3 world = strip->TransformPoint(vertex);
        // Coordinates are rounded to steps of 0.0001 before they become set keys, because float
        // noise would defeat an exact lookup: 1.99 and 1.990001 both give 19900.
        corners.emplace(std::round(world.x * 1e4f), std::round(world.y * 1e4f), std::round(world.z * 1e4f));
    }
    const Vector3 up = stage.rig->GetTransform()->TransformDirection(Vector3(0.f, 1.f, 0.f));
    for (int i = 0; i < container->ChildCount(); ++i)
    {
        const engine::Transform* hair = container->GetChild(i);
        EXPECT_NEAR(hair->LocalScale().x, 1.6f, 1e-5f);
        // Adding 0.04 along the rig's up undoes the drop, which should land on a corner of the
        // strip. Five hairs over four corners must share at least one, so membership is tested and
        // not uniqueness.
        const Vector3 vertex = hair->Position() + up * 0.04f;
        EXPECT_TRUE(corners.count(
            {std::round(vertex.x * 1e4f), std::round(vertex.y * 1e4f), std::round(vertex.z * 1e4f)}))
            << "0.04 below a vertex of the brow";
    }
}

TEST(EyebrowRig, AHairGivenNoOutwardDirectionKeepsItsTurn)
{
    RigStage stage;
    engine::Transform* parent = stage.rig->GetTransform();
    // The position is in world space: the hair must end up at the very point passed in, although
    // its parent is moved and turned.
    stage.rig->CreateTweezerEyebrowV2(Vector3(1.f, 2.f, 3.f), Vector3(0.f), parent);
    // A new hair is appended, so it is the parent's last child.
    const engine::Transform* hair = parent->GetChild(parent->ChildCount() - 1);
    EXPECT_LT(engine::QuaternionMath::Angle(hair->Rotation(), parent->Rotation()), 1e-3f);
    EXPECT_NEAR(glm::distance(hair->Position(), Vector3(1.f, 2.f, 3.f)), 0.f, 1e-5f);
    // Along its forward there is nothing to turn either.
    stage.rig->CreateTweezerEyebrowV2(Vector3(0.f), hair->Forward(), parent);
    EXPECT_LT(engine::QuaternionMath::Angle(parent->GetChild(parent->ChildCount() - 1)->Rotation(),
                                            parent->Rotation()),
              1e-2f);
}

TEST(EyebrowRig, TheLevelFillsAWomansBrowsAndGivesAManEmptyGroupsUnderHisRoot)
{
    CustomerFixture stage;
    CharacterControls* woman = SeatForBrows(stage, 5, true);
    std::set<int> counts;
    // The number of stray hairs is drawn at random on each load. If the five values are equally
    // likely, 60 loads miss a given one with probability 0.8 to the power 60, about 1.5 in a
    // million, so the set can be compared exactly.
    for (int load = 0; load < 60; ++load)
    {
        woman->m_Eyebrows->Clear();
        stage.gameplay->LoadEyebrow();
        counts.insert(woman->m_Eyebrows->m_TweezerEyebrowsContainer->ChildCount());
    }
    EXPECT_EQ(counts, (std::set<int>{2, 3, 4, 5, 6}));
    CharacterEyebrow* rig = stage.gameplay->eyebrow.Get();
    EXPECT_EQ(rig, woman->m_Eyebrows.Get());
    EXPECT_EQ(rig->m_FinalEyebrowsContainer->Parent(), rig->GetTransform());
    EXPECT_EQ(rig->totalExtraEyebrows,
              stage.refs->m_EyebrowLevelsRefs->RawEyebrows[4]->GetTransform()->ChildCount());

    CharacterControls* man = stage.Seat(CustomerFixture::Man(), false);
    stage.gameplay->LoadEyebrow();
    rig = man->m_Eyebrows.Get();
    EXPECT_EQ(rig->m_FinalEyebrowsContainer->Parent(), rig->GetTransform());
    const engine::Transform* root = stage.refs->currentCharacter.Get();
    // A man's extra and stray groups hang from the character's root and not from the rig. That is
    // why the Clear below removes his final brow but not these two.
    EXPECT_EQ(rig->m_ExtraEyebrowsContainer->Parent(), root);
    EXPECT_EQ(rig->m_TweezerEyebrowsContainer->Parent(), root);
    EXPECT_EQ(rig->totalExtraEyebrows, 0);
    rig->Clear();
    stage.world.Step(1);
    EXPECT_TRUE(rig->m_ExtraEyebrowsContainer) << "the rig's Clear leaves the empty groups";
    EXPECT_FALSE(rig->m_FinalEyebrowsContainer);
}

TEST(EyebrowRig, TheOlderGeneratorPutsAHairUnderEveryNthPieceAtItsFixedAngles)
{
    RigStage stage;
    engine::Transform* final = stage.rig->m_FinalEyebrowsContainer.Get();
    // Adds pieces at x = 0, -0.02 and -0.04 beside the first at 0.02, making four.
    for (int i = 0; i < 3; ++i)
        Hair(final, "Strip", Vector3(-0.02f * float(i), 0.f, 0.f));
    stage.rig->GenerateTweezerEyebrowLevel(2); // four pieces: every second one
    engine::Transform* container = stage.rig->m_TweezerEyebrowsContainer.Get();
    ASSERT_EQ(container->ChildCount(), 2);
    for (int i = 0; i < 2; ++i)
    {
        const engine::Transform* hair = container->GetChild(i);
        // Two hairs over four pieces gives a step of two, so hair 0 belongs to piece 0 and hair 1
        // to piece 2.
        const engine::Bounds bounds =
            final->GetChild(i * 2)->GetGameObject()->GetComponent<engine::MeshRenderer>()->GetBounds();
        EXPECT_NEAR(glm::distance(hair->Position(), bounds.Center() - Vector3(0.f, 0.f, bounds.Extents().z)),
                    0.f, 1e-5f);
        const Vector3 angles = hair->LocalEulerAngles();
        // Angles read back between 0 and 360, so a tilt of -10.3 appears as 349.7 and a roll of
        // -25 as 335.
        EXPECT_NEAR(angles.x, 360.f - 10.3f, 1e-2f);
        EXPECT_NEAR(angles.z, hair->Position().x > 0.f ? 155.f : 360.f - 25.f, 1e-2f);
    }
    // A count the pieces cannot serve is refused, logged.
    stage.rig->GenerateTweezerEyebrowLevel(9);
    EXPECT_TRUE(stage.world.Log().Contains(engine::LogType::Error, "9 stray hairs for 4 brow pieces"));
}

TEST(EyebrowRig, TheAuthoringAidDropsPiecesThatEncloseNothing)
{
    engine::TestWorld world;
    GameObject* art = GameObject::Create("Art");
    art->AddComponent<EyebrowOptimisation>();
    GameObject* flat = GameObject::Create("Flat", art->GetTransform());
    flat->AddComponent<engine::MeshFilter>()->SetSharedMesh(Square());
    GameObject* solid = GameObject::Create("Solid", art->GetTransform());
    auto cube = std::make_shared<engine::Mesh>("Cube");
    // A tetrahedron despite its name: four corners and four faces, enclosing 0.1 cubed over 6. The
    // flat piece has four vertices too, so a vertex count could not tell them apart.
    cube->SetVertices(
        {Vector3(0.f), Vector3(0.1f, 0.f, 0.f), Vector3(0.f, 0.1f, 0.f), Vector3(0.f, 0.f, 0.1f)});
    cube->SetTriangles({0, 2, 1, 0, 1, 3, 0, 3, 2, 1, 2, 3});
    solid->AddComponent<engine::MeshFilter>()->SetSharedMesh(cube);
    art->GetComponent<EyebrowOptimisation>()->Optimize();
    // Checked without stepping the world, so the piece has to be gone as soon as Optimize returns.
    ASSERT_EQ(art->GetTransform()->ChildCount(), 1);
    EXPECT_EQ(art->GetTransform()->GetChild(0)->GetGameObject(), solid);
    EXPECT_TRUE(world.Log().Contains("Removed"));
}

TEST(EyebrowRig, ATrimmerResetRebuildsTheBrowsAndRestartsThePulse)
{
    CustomerFixture stage;
    CharacterControls* woman = SeatForBrows(stage, 3, false);
    stage.gameplay->LoadEyebrow();
    CharacterEyebrow* rig = woman->m_Eyebrows.Get();
    // A copy of the reference, taken before the reset. The rig's own field moves on to the new
    // brow, while this one turns false once the old brow is destroyed.
    const engine::Ref<engine::Transform> before = rig->m_FinalEyebrowsContainer;
    stage.gameplay->ResetView(ToolType::Tool1);
    stage.world.Step(1);
    EXPECT_FALSE(before) << "the old brow is gone";
    ASSERT_TRUE(rig->m_FinalEyebrowsContainer);
    EXPECT_EQ(rig->GetTransform()->ChildCount(), 2);
    EXPECT_TRUE(engine::Tweens::IsTweening(rig->m_AnimatedExtraEyebrowMaterial.get()));
}
