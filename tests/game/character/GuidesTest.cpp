/*
 * Seats customers through the fixture, calls the show, hide and play methods of their
 * CharacterControls, and reads the results back from the scene: active flags, texture offsets of
 * the guide materials, line points, particles and blend-shape weights. Scrolls, line smoothing and
 * weight copies advance with the stage's world, so a test steps it before it reads them. Objects
 * are switched at once and are checked straight after the call. Within a test the checks build on
 * the state that earlier calls left, so their order matters.
 */
#include "CustomerFixture.h"

#include "engine/render3d/LineRenderer.h"
#include "engine/render3d/SkinnedMeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/character/face/CharacterEyesControls.h"
#include "game/character/face/CharacterFaceSkin.h"
#include "game/character/face/CopyblendShapes.h"
#include "game/character/guides/CharacterEyeMakeup.h"
#include "game/character/guides/GuideLine.h"
#include "game/character/model/CharacterAnimationEventHandler.h"
#include "game/core/HapticsController.h"
#include "game/dayloop/EventsManager.h"
#include "game/services/HapticFeedback.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
std::vector<bool> ShapesShown(const engine::GameObject& eye)
{
    // One entry per child, in child order, so a comparison with a five-entry vector also proves
    // that the eye has exactly five shapes.
    std::vector<bool> shown;
    for (int i = 0; i < eye.GetTransform()->ChildCount(); ++i)
        shown.push_back(eye.GetTransform()->GetChild(i)->GetGameObject()->ActiveSelf());
    return shown;
}

const engine::GameObject& Child(const engine::GameObject& parent, int index)
{
    // Dereferences without a check, so the index must be below the parent's child count. In the
    // two guides 0 and 1 are the eyes.
    return *parent.GetTransform()->GetChild(index)->GetGameObject();
}

constexpr float kQuarterFrames = 0.025f; // ten frames make the scroll's half loop
} // namespace

TEST(Guides, TheEyeShadowGuideShowsOneShapeOnBothEyes)
{
    CustomerFixture stage;
    CharacterControls* hub = stage.Seat(CustomerFixture::Woman(0), false);
    const engine::GameObject& guide = *hub->EyemakeupGuide;
    EXPECT_FALSE(guide.ActiveSelf());
    hub->SetEyemakeupGuide(true, 2);
    EXPECT_TRUE(guide.ActiveSelf());
    for (int eye : {0, 1})
    {
        EXPECT_TRUE(Child(guide, eye).ActiveSelf());
        // The shape number counts from 0: 2 lights the third of the five.
        EXPECT_EQ(ShapesShown(Child(guide, eye)), (std::vector<bool>{false, false, true, false, false}));
    }
    // The dashes run: half a loop in a quarter second.
    stage.world.StepSeconds(0.25f, kQuarterFrames);
    // A full loop moves the offset by 1 and takes half a second. At an even speed one frame of
    // 0.025 s adds 0.05, more than the tolerance of 0.02, so a single frame too many or too few
    // would fail here.
    EXPECT_NEAR(hub->EyemakeUpGuideMaterial->MainTextureOffset().y, 0.5f, 0.02f);
    EXPECT_EQ(hub->EyemakeUpGuideMaterial->MainTextureOffset().x, 0.f);

    // A shape past the list shows both eyes with no shape, and still scrolls.
    hub->SetEyemakeupGuide(true, 7);
    for (int eye : {0, 1})
        EXPECT_EQ(ShapesShown(Child(guide, eye)), std::vector<bool>(5, false));
    EXPECT_TRUE(hub->GuideTween.IsPlaying());

    hub->SetEyemakeupGuide(false, 0);
    EXPECT_FALSE(guide.ActiveSelf());
    EXPECT_FALSE(hub->GuideTween.IsActive());

    // Leaves eye 1 as the only one on, in the eye make-up guide and the eyeliner guide alike.
    // OffBothEyesGuides then has to clear both eyes in both guides.
    hub->SelectedEye(1, true);
    EXPECT_TRUE(Child(guide, 1).ActiveSelf());
    EXPECT_FALSE(Child(guide, 0).ActiveSelf());
    EXPECT_TRUE(Child(*hub->EyelinerGuide, 1).ActiveSelf());
    EXPECT_FALSE(Child(*hub->EyelinerGuide, 0).ActiveSelf());
    hub->OffBothEyesGuides();
    for (int eye : {0, 1})
        EXPECT_FALSE(Child(guide, eye).ActiveSelf() || Child(*hub->EyelinerGuide, eye).ActiveSelf());
}

TEST(Guides, OnlyOneScrollIsKeptAndHidingAnyGuideStopsIt)
{
    // The guides share one kept scroll. Hiding a guide ends the scroll that was stored last,
    // whichever guide is named, while the guide objects are switched one by one.
    CustomerFixture stage;
    CharacterControls* hub = stage.Seat(CustomerFixture::Woman(0), false);
    hub->SetEyelinerGuide(true);
    stage.world.StepSeconds(0.1f);
    // Turning a strip guide off stops the eyeliner guide's scroll: it is the one kept.
    hub->SetWaxStripGuide(false);
    // Sampled after the hide and compared exactly 0.2 s later. That is 0.4 of a loop, so a scroll
    // still running could not have come round to the same offset.
    const engine::Vector2 stopped = hub->EyelinerGuideMaterial->MainTextureOffset();
    stage.world.StepSeconds(0.2f);
    EXPECT_EQ(hub->EyelinerGuideMaterial->MainTextureOffset(), stopped);
    EXPECT_TRUE(hub->EyelinerGuide->ActiveSelf());

    // A guide shown over another forgets the first scroll, which runs on.
    hub->SetLipBotoxGuide(true);
    hub->SetBlackheadStripGuide(true);
    // The blackhead strip's scroll has replaced the lip botox one as the kept scroll, so this call
    // ends the newer one. The older goes on moving the strip material.
    hub->SetLipBotoxGuide(false);
    EXPECT_TRUE(hub->maskStripGuide->ActiveSelf());
    const float before = hub->WaxStripGuideMaterial->MainTextureOffset().y;
    stage.world.StepSeconds(0.1f);
    EXPECT_NE(hub->WaxStripGuideMaterial->MainTextureOffset().y, before);
    // Kill returns how many tweens it ended. One is the forgotten scroll; two would mean that
    // hiding had ended nothing, none that it had ended both.
    EXPECT_EQ(engine::Tweens::Kill(hub), 1);
}

TEST(Guides, TheEyelinerLinesAreDrawnThroughTheirPointsAndScrollSideways)
{
    CustomerFixture stage;
    CharacterControls* hub = stage.Seat(CustomerFixture::Woman(0), false);
    hub->SetEyelinerGuide(true);
    // The lines are smoothed once a frame, so a frame has to pass before their positions can be
    // read.
    stage.world.Step(1);
    auto* makeup = hub->EyelinerGuide->GetComponent<CharacterEyeMakeup>();
    ASSERT_EQ(makeup->m_MakeUpGuides.size(), 2u);
    for (const auto& guide : makeup->m_MakeUpGuides)
    {
        ASSERT_FALSE(guide->points.empty());
        EXPECT_EQ(guide->points[0]->GetGameObject()->Name(), " (0)");
        EXPECT_EQ(guide->points[2]->GetGameObject()->Name(), " (2)");
        // Smoothed every frame: the points, and more between them.
        EXPECT_GT(guide->m_Line->PositionCount(), int(guide->points.size()));
        // The line's first position is compared with the point's world position, so the curve must
        // start on the first point and be held in world space.
        EXPECT_LT(glm::length(guide->m_Line->GetPosition(0) - guide->points[0]->Position()), 1e-3f);
    }
    const float before = makeup->m_LineMaterial->MainTextureOffset().x;
    stage.world.StepSeconds(0.25f, kQuarterFrames);
    const engine::Vector2 offset = makeup->m_LineMaterial->MainTextureOffset();
    // The offset may wrap between the two samples, so the difference is shifted by 1 and taken
    // modulo 1: from 0.8 to 0.3 gives fmod(0.3 - 0.8 + 1, 1) = 0.5.
    EXPECT_NEAR(std::fmod(offset.x - before + 1.f, 1.f), 0.5f, 0.02f);
    EXPECT_EQ(offset.y, 0.f);

    // A line whose container has no points draws nothing.
    engine::GameObject* empty = engine::GameObject::Create("Empty");
    auto* line = empty->AddComponent<engine::LineRenderer>();
    // Filled first, so that a count of 0 afterwards proves DrawLine removed old positions and not
    // that the line had none to begin with.
    line->SetPositionCount(4);
    auto* guide = empty->AddComponent<GuideLine>();
    guide->m_Line = line;
    guide->m_PointContainer = engine::GameObject::Create("Points")->GetTransform();
    guide->DrawLine();
    EXPECT_EQ(line->PositionCount(), 0);
    line->SetPositionCount(3);
    guide->ClearGuides();
    EXPECT_EQ(line->PositionCount(), 0);
}

TEST(Guides, CompletionEffectsMaskAndPhone)
{
    CustomerFixture stage;
    HapticsController::Initialize();
    CharacterControls* hub = stage.Seat(CustomerFixture::Woman(0), false);
    // Pairs each play method with the particle system it must start. Member pointers let one loop
    // run the same checks on the one hub.
    const struct
    {
        void (CharacterControls::*play)();
        engine::Ref<engine::ParticleSystem> CharacterControls::*particle;
    } effects[] = {{&CharacterControls::PlayFaceMaskCompletionEffect, &CharacterControls::faceMaskCompletionParticle},
                   {&CharacterControls::PlayWaxStripCompletionEffect, &CharacterControls::waxStripCompletionParticle},
                   {&CharacterControls::PlayLipBotoxCompletionEffect, &CharacterControls::lipBotoxCompletionParticle},
                   {&CharacterControls::PlayTickParticle, &CharacterControls::tickParticle}};
    std::vector<engine::Color> colors;
    for (const auto& effect : effects)
    {
        // Recorded pulses pile up across calls, so the count is taken before the call and the
        // effect must add exactly one.
        const size_t pulses = HapticFeedback::RecordedPulses().size();
        (hub->*effect.play)();
        EXPECT_TRUE((hub->*effect.particle)->IsPlaying());
        EXPECT_EQ(HapticFeedback::RecordedPulses().size(), pulses + 1);
        colors.push_back((hub->*effect.particle)->Main().startColor);
    }
    for (const auto& particle : hub->m_Eyes->particles)
        colors.push_back(particle->Main().startColor);
    // Starting j at i + 1 compares each pair once and no colour with itself. The eyes' particles
    // are in the list too, so their colours must differ from the four effects and from one
    // another.
    for (size_t i = 0; i < colors.size(); ++i)
        for (size_t j = i + 1; j < colors.size(); ++j)
            EXPECT_NE(colors[i], colors[j]) << i << " and " << j;

    hub->SetFaceMaskState(true);
    EXPECT_TRUE(hub->faceMask->ActiveSelf());
    hub->SetFaceMaskState(false);
    EXPECT_FALSE(hub->faceMask->ActiveSelf());

    hub->ShowPhone(); // only a VIP holds hers up
    // A normal customer has a phone object as well; ShowPhone just leaves it off.
    ASSERT_NE(hub->PhoneObject.Get(), nullptr);
    EXPECT_FALSE(hub->PhoneObject->ActiveSelf());
    CharacterControls* star = stage.Seat(CustomerFixture::Vip(0), true);
    star->ShowPhone();
    EXPECT_TRUE(star->PhoneObject->ActiveSelf());
    // A static event, not a call on the hub: the star must be listening to it to put her phone
    // away.
    EventsManager::OnCharacterMovedOutStart.Invoke();
    EXPECT_FALSE(star->PhoneObject->ActiveSelf());
    // The seated animation's event shows it again.
    star->GetGameObject()->SendMessage("ShowPhone");
    EXPECT_TRUE(star->PhoneObject->ActiveSelf());
}

TEST(Guides, OverlaysCopyTheFacesWeightsUpToTheirOwnShapes)
{
    CustomerFixture stage;
    CharacterControls* hub = stage.Seat(CustomerFixture::Woman(0), false);
    engine::SkinnedMeshRenderer& face = *hub->m_Face->m_FaceRenderer;
    hub->HeadOverlay->GetGameObject()->SetActive(true);
    face.SetBlendShapeWeight(8, 60.f);
    face.SetBlendShapeWeight(19, 30.f);
    stage.world.Step(1);
    EXPECT_EQ(hub->HeadOverlay->GetBlendShapeWeight(8), 60.f);
    EXPECT_EQ(hub->HeadOverlay->GetBlendShapeWeight(19), 30.f);

    // A target with fewer shapes takes only as many.
    auto small = std::make_shared<engine::Mesh>("Small");
    // One vertex and two blend shapes, so 0 and 1 are the valid indices, while the face has at
    // least twenty, as index 19 was set above.
    small->SetVertices({{0, 0, 0}});
    small->AddBlendShapeFrame("a", 100.f, {{0, 0, 0}});
    small->AddBlendShapeFrame("b", 100.f, {{0, 0, 0}});
    engine::GameObject* object = engine::GameObject::Create("Small");
    auto* target = object->AddComponent<engine::SkinnedMeshRenderer>();
    target->SetSharedMesh(small);
    auto* copy = object->AddComponent<CopyblendShapes>();
    copy->m_Source = &face;
    copy->m_Target = target;
    face.SetBlendShapeWeight(1, 40.f);
    stage.world.Step(1);
    EXPECT_EQ(target->GetBlendShapeWeight(1), 40.f);
    // Index 2 lies past the small mesh's shapes and reads as 0, while index 1, its last, has taken
    // the face's 40.
    EXPECT_EQ(target->GetBlendShapeWeight(2), 0.f);
}
