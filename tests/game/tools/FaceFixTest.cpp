#include "engine/math/Random.h"
#include "engine/render3d/SkinnedMeshRenderer.h"
#include "engine/render3d/SpriteRenderer.h"
#include "engine/testing/TouchScript.h"
#include "game/character/model/CharacterModelRefs.h"
#include "game/content/tools/FaceFixKit.h"
#include "game/core/HapticsController.h"
#include "game/core/assets/FaceFixLevelData.h"
#include "game/services/HapticFeedback.h"
#include "game/tools/facefix/FaceFixCharacterController.h"
#include "game/tools/framework/NormalProcedure.h"
#include "tests/game/character/CustomerFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using engine::Color;
using engine::Vector2;
using S = FaceFixSequence;

// The in-level controller with the face-fix procedure in its Tool7 slot and a seated woman,
// her level holding the step. The finger is a TouchScript fed once a frame.
class FaceFixStep
{
public:
    explicit FaceFixStep(FaceFixLevel row, unsigned seed = 12345) : fixture(seed)
    {
        fixture.refs->m_Tools.assign(size_t(ToolTypeCount), nullptr);
        procedure = FaceFixKit::Build(engine::GameObject::Create("Tools")->GetTransform());
        fixture.refs->m_Tools[size_t(ToolType::Tool7)] = procedure;
        tool = static_cast<FaceFixCharacterController*>(procedure->CurrentTool());
        fixture.gameplay->Initialize();
        fixture.data->m_FaceFixDataModel = {std::move(row)};
        fixture.SetLevel(8, {ToolType::Tool7});
        fixture.data->m_LevelData->faceIndexes = 0;
        fixture.Seat(CustomerFixture::Woman(), false);
        fixture.gameplay->OnToolCompletedReport.Add([this](ToolType) { ++completions; });
        fixture.gameplay->OnProgressReport.Add([this](ToolType, float progress, bool) { progress_.push_back(progress); });
        HapticsController::Initialize();
    }

    // Loads the level and shows the step as the day loop does, 0.5 s after play starts.
    void Show()
    {
        fixture.gameplay->LoadGame();
        fixture.gameplay->LoadFirstTool();
        fixture.world.StepSeconds(0.6f);
    }

    // Runs the finger's queued steps, one frame each.
    void Play()
    {
        while (finger.Feed())
            fixture.world.Step();
        fixture.world.Step();
    }

    CharacterModelRefs& Model() const { return *tool->m_currentCharacterModel; }
    int Shape(const char* name) const { return Model().m_characterSkinRenderer->SharedMesh()->GetBlendShapeIndex(name); }
    float Weight(const char* name) const { return Model().m_characterSkinRenderer->GetBlendShapeWeight(Shape(name)); }
    void SetWeight(const char* name, float weight) const
    {
        Model().m_characterSkinRenderer->SetBlendShapeWeight(Shape(name), weight);
    }
    Color Tint(CharacterBodyPart part) const
    {
        return tool->faceHighlightMaterials[size_t(tool->GetMaterialIndexForBodyPart(part))]->GetColor("_TintColor");
    }
    int Checkmarks() const
    {
        int count = 0;
        for (int i = 0; i < procedure->GetTransform()->ChildCount(); ++i)
        {
            engine::GameObject* child = procedure->GetTransform()->GetChild(i)->GetGameObject();
            count += child->Name().find("Checkmark") != std::string::npos && child->ActiveSelf() ? 1 : 0;
        }
        return count;
    }

    CustomerFixture fixture;
    NormalProcedure* procedure = nullptr;
    FaceFixCharacterController* tool = nullptr;
    engine::TouchScript finger;
    int completions = 0;
    std::vector<float> progress_;
};

const Vector2 kAnywhere{300.f, 700.f};

FaceFixLevel Row(int jaw, int nose, int cheekLeft, int cheekRight, std::vector<S> sequence)
{
    FaceFixLevel row;
    row.m_Jaw = jaw;
    row.m_Nose = nose;
    row.m_CheekLeft = cheekLeft;
    row.m_CheekRight = cheekRight;
    row.m_FaceFix = std::move(sequence);
    return row;
}

TEST(FaceFix, WeightPairActsAsOneSliderAndLosesWhatPassesItsEnd)
{
    struct Case
    {
        float a, b, value, wantA, wantB;
    };
    const Case cases[] = {
        {0.f, 10.f, 5.f, 0.f, 15.f},   // A at zero: B fills
        {0.f, 98.f, 5.f, 0.f, 100.f},  // up to 100 only
        {20.f, 0.f, 5.f, 15.f, 0.f},   // A positive: A empties first
        {3.f, 0.f, 5.f, 0.f, 0.f},     // the 2 past zero are lost, B stays
        {0.f, 10.f, -4.f, 0.f, 6.f},   // negative: off B first
        {0.f, 0.f, -7.f, 7.f, 0.f},    // negative from neutral: onto A
        {1e-45f, 0.f, 5.f, 0.f, 5.f},  // a weight within a hair of zero counts as zero
    };
    for (const Case& c : cases)
    {
        float a = c.a, b = c.b;
        FaceFixCharacterController::ApplySignedValue(a, b, c.value);
        EXPECT_FLOAT_EQ(a, c.wantA) << c.a << ", " << c.b << " by " << c.value;
        EXPECT_FLOAT_EQ(b, c.wantB) << c.a << ", " << c.b << " by " << c.value;
    }
}

TEST(FaceFix, TintBandsFollowThePartProgress)
{
    FaceFixCharacterController tool;
    const auto& c = tool.highlightColors;
    struct Case
    {
        float p;
        Color want;
    };
    const Case cases[] = {
        {59.9f, c[0]},
        {60.f, Color::Lerp(c[0], c[1], 60.f / 80.f)},
        {79.9f, Color::Lerp(c[0], c[1], 79.9f / 80.f)},
        {80.f, Color::Lerp(c[1], c[2], 80.f / 95.f)},
        {94.9f, Color::Lerp(c[1], c[2], 94.9f / 95.f)},
        {95.f, c[3]},
    };
    for (const Case& cs : cases)
    {
        const Color got = tool.ColorForProgress(cs.p);
        EXPECT_NEAR(got.r, cs.want.r, 1e-5f) << cs.p;
        EXPECT_NEAR(got.g, cs.want.g, 1e-5f) << cs.p;
        EXPECT_NEAR(got.a, cs.want.a, 1e-5f) << cs.p;
    }
}

// The draws in their stated order, replayed from the same seed: the jaw and nose get one of each
// axis pair, the left cheek follows sign1 x sign2, and nothing else moves.
TEST(FaceFix, DistortionFollowsTheSeededDraws)
{
    FaceFixStep step(Row(1, 1, 1, 1, {S::Jaw}));
    constexpr unsigned kSeed = 99;
    engine::Random::InitState(kSeed);
    auto draw = [](int a, int b) { return engine::Random::Range(a, b + 1); };
    auto sign = [] { return engine::Random::Range(0, 2) == 1 ? 1 : -1; };
    int axes[2][2];
    for (auto& feature : axes) // jaw (x, y), nose (x, y)
    {
        feature[0] = draw(75, 100);
        feature[0] *= sign();
        feature[1] = draw(75, 100);
        feature[1] *= sign();
    }
    int cheek[2][2]; // right, left: h, sign2
    for (auto& c : cheek)
    {
        c[0] = draw(70, 95);
        c[0] *= sign();
        draw(1, 10);
        c[1] = sign();
    }
    engine::Random::InitState(kSeed);
    step.tool->m_IsToolInUse = true;
    step.tool->LoadLevel(*step.fixture.data->m_LevelData);

    const char* names[2][4] = {{"Jaw-Right", "Jaw-Left", "Jaw-Down", "Jaw-Up"}, {"Nose-Right", "Nose-Left", "Nose-Down", "Nose-Up"}};
    // A positive x lands on ...-Left (the x pair is (Right, Left)), a positive y on ...-Up (the
    // y pair is (Down, Up)).
    for (int f = 0; f < 2; ++f)
    {
        const int x = axes[f][0], y = axes[f][1];
        EXPECT_FLOAT_EQ(step.Weight(names[f][x > 0 ? 1 : 0]), float(std::abs(x))) << names[f][0];
        EXPECT_FLOAT_EQ(step.Weight(names[f][x > 0 ? 0 : 1]), 0.f) << names[f][0];
        EXPECT_FLOAT_EQ(step.Weight(names[f][y > 0 ? 3 : 2]), float(std::abs(y))) << names[f][2];
        EXPECT_FLOAT_EQ(step.Weight(names[f][y > 0 ? 2 : 3]), 0.f) << names[f][2];
    }
    const int hRight = cheek[0][0];
    EXPECT_FLOAT_EQ(step.Weight(hRight > 0 ? "Cheek-Right" : "CheekBlow-Right"), float(std::abs(hRight)));
    EXPECT_FLOAT_EQ(step.Weight(hRight > 0 ? "CheekBlow-Right" : "Cheek-Right"), 0.f);
    const int hLeft = cheek[1][0], sign2 = cheek[1][1];
    const bool cheekLeftGets = (hLeft > 0 ? 1 : -1) * sign2 == -1;
    EXPECT_FLOAT_EQ(step.Weight(cheekLeftGets ? "Cheek-Left" : "CheekBlow-Left"), float(std::abs(hLeft)));
    EXPECT_FLOAT_EQ(step.Weight(cheekLeftGets ? "CheekBlow-Left" : "Cheek-Left"), 0.f);
}

// A jaw at 75 and 100 starts at 56.25 (red); the drag takes it back through the bands, the
// haptic comes once per entry into green, every held frame reports, and the release with the
// jaw green shows a checkmark, plays confetti and makes the nose due; the undistorted nose is
// accepted at its first release, which completes the step.
TEST(FaceFix, DraggingTheDueFeatureBackAndReleasingAdvancesToCompletion)
{
    FaceFixStep step(Row(0, 0, 0, 0, {S::Jaw, S::Nose}));
    step.Show();
    step.SetWeight("Jaw-Left", 75.f);
    step.SetWeight("Jaw-Up", 100.f);
    EXPECT_FLOAT_EQ(step.tool->PartProgress(CharacterBodyPart::Jaw), 56.25f);

    // Jaw-Left comes off with drags to the left (pair (Right, Left) takes negative x).
    step.finger.Press(kAnywhere).MoveBy(Vector2(-30.f, 0.f), 30.f);
    step.Play();
    EXPECT_FLOAT_EQ(step.Weight("Jaw-Left"), 45.f);
    EXPECT_EQ(step.Tint(CharacterBodyPart::Jaw), step.tool->ColorForProgress(63.75f));
    const size_t reports = step.progress_.size();
    step.finger.Hold(3);
    step.Play();
    EXPECT_EQ(step.progress_.size(), reports + 4) << "a held frame reports even without movement";
    EXPECT_FLOAT_EQ(step.progress_.back(), step.progress_[reports]);

    HapticFeedback::ClearRecordedPulses();
    // x back to neutral (45 px), then the up shape off with drags down: 95 % at a sum of 20.
    step.finger.MoveBy(Vector2(-45.f, 0.f), 45.f).MoveBy(Vector2(0.f, -80.f), 40.f);
    step.Play();
    EXPECT_EQ(step.Tint(CharacterBodyPart::Jaw), step.tool->highlightColors[3]);
    EXPECT_EQ(HapticFeedback::RecordedPulses().size(), 1u);
    // Out of green and back in: one more pulse; staying in green: none.
    step.finger.MoveBy(Vector2(0.f, 10.f), 10.f).MoveBy(Vector2(0.f, -10.f), 10.f).Hold(5);
    step.Play();
    EXPECT_EQ(HapticFeedback::RecordedPulses().size(), 2u);
    EXPECT_EQ(step.Checkmarks(), 0);

    step.finger.Release();
    step.Play();
    EXPECT_EQ(step.Checkmarks(), 1);
    EXPECT_EQ(step.tool->sequenceIndex, 1);
    EXPECT_EQ(step.tool->m_selectedBodyPart, CharacterBodyPart::Nose);
    EXPECT_EQ(step.Tint(CharacterBodyPart::Jaw), step.tool->highlightOffColor);
    EXPECT_EQ(step.completions, 0);

    step.finger.Press(kAnywhere).Hold(1).Release();
    step.Play();
    EXPECT_EQ(step.completions, 1);
    EXPECT_EQ(step.tool->m_selectedBodyPart, CharacterBodyPart::None);
    step.fixture.world.StepSeconds(1.7f);
    EXPECT_EQ(step.Checkmarks(), 0) << "checkmarks are gone 1.6 s after they rise";

    // After the last feature a press selects nothing: drags change no weight.
    const float up = step.Weight("Jaw-Up");
    step.finger.Press(kAnywhere).MoveBy(Vector2(0.f, 50.f), 25.f).Release();
    step.Play();
    EXPECT_FLOAT_EQ(step.Weight("Jaw-Up"), up);
}

TEST(FaceFix, AReleaseShortOfGreenKeepsTheFeatureDue)
{
    FaceFixStep step(Row(0, 0, 0, 0, {S::Cheek}));
    step.Show();
    step.SetWeight("Cheek-Left", 80.f); // 60 %: done at a weight of 10 or less
    // The x pair is (Cheek-Left, CheekBlow-Left): drags to the right take Cheek-Left off.
    step.finger.Press(kAnywhere).MoveBy(Vector2(60.f, 0.f), 30.f).Release();
    step.Play();
    EXPECT_FLOAT_EQ(step.Weight("Cheek-Left"), 20.f);
    EXPECT_EQ(step.tool->sequenceIndex, 0);
    EXPECT_EQ(step.Checkmarks(), 0);
    step.finger.Press(kAnywhere).MoveBy(Vector2(10.f, 0.f), 10.f).Release();
    step.Play();
    EXPECT_EQ(step.completions, 1);
}

TEST(FaceFix, ARowWithoutFeaturesCompletesWhenShown)
{
    FaceFixStep step(Row(1, 0, 0, 0, {}));
    step.Show();
    EXPECT_EQ(step.completions, 1);
}

TEST(FaceFix, AFeatureWithoutAnOverlayMaterialGetsNoTint)
{
    FaceFixStep step(Row(0, 0, 0, 0, {S::Jaw}));
    step.fixture.world.Log().Clear();
    // The seated customer's model lists no overlay for the jaw.
    step.fixture.gameplay->LoadGame();
    step.tool->m_currentCharacterModel->highlightMaterialIndexForBodyPart[0] = CharacterBodyPart::None;
    step.fixture.gameplay->LoadFirstTool();
    step.fixture.world.StepSeconds(0.6f);
    EXPECT_TRUE(step.fixture.world.Log().Contains("no overlay material covers body part 9"));
    step.finger.Press(kAnywhere).MoveBy(Vector2(-20.f, 0.f), 20.f).Release();
    step.Play();
    for (const auto& material : step.tool->faceHighlightMaterials)
        EXPECT_EQ(material->GetColor("_TintColor"), step.tool->highlightOffColor);
    EXPECT_EQ(step.completions, 1) << "the undistorted jaw is still accepted";
}
} // namespace

namespace
{
// Authoring: the weights of the first entry's features go to the model's level data, each
// distinct shape once (the cheek lists its two shapes twice).
TEST(FaceFix, SavingTheWeightsRecordsEachDistinctShapeOfTheFirstEntry)
{
    FaceFixStep step(Row(0, 0, 0, 0, {S::Jaw}));
    step.Show();
    auto asset = std::make_shared<FaceFixLevelData>();
    asset->bodyPartsToFix = {CharacterBody{{CharacterBodyPart::Jaw, CharacterBodyPart::Cheek}}};
    step.Model().levelData = asset;
    step.SetWeight("Jaw-Left", 40.f);
    step.SetWeight("Cheek-Left", 25.f);
    step.tool->SaveCurrentBlendShapeValues();
    const DictionaryIntFloat* jaw = asset->GetUserDefinedBlendShapeValues().Find(CharacterBodyPart::Jaw);
    const DictionaryIntFloat* cheek = asset->GetUserDefinedBlendShapeValues().Find(CharacterBodyPart::Cheek);
    ASSERT_TRUE(jaw && cheek);
    EXPECT_EQ(jaw->Count(), 4);
    EXPECT_FLOAT_EQ(*jaw->Find(step.Shape("Jaw-Left")), 40.f);
    EXPECT_EQ(cheek->Count(), 2);
    EXPECT_FLOAT_EQ(*cheek->Find(step.Shape("Cheek-Left")), 25.f);
}
} // namespace
