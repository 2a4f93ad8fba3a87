// Clips that fade interface parts: canvas-group alpha and graphic colour channels driven by an
// animator, cross-faded like any other curve.
#include "UIFixture.h"

#include "engine/render3d/AnimationClip.h"
#include "engine/render3d/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace engine::test
{
namespace
{
std::shared_ptr<AnimationClip> Fade(const char* name, const char* path, const char* property, float from, float to)
{
    auto clip = std::make_shared<AnimationClip>(name);
    clip->SetCurve(path, AnimationBindingType::Component, property, AnimationCurve::Linear(0.f, from, 0.5f, to));
    return clip;
}

class AnimatedFadeTest : public UIFixture
{
protected:
    AnimatedFadeTest()
    {
        RectTransform* panel = MakeBox("Panel", {0.f, 0.f}, {400.f, 300.f});
        group = Add<CanvasGroup>(panel);
        image = Add<Image>(MakeBox("Bubble", {0.f, 0.f}, {200.f, 100.f}, panel));
        image->SetColor(Color(1.f, 0.5f, 0.25f, 1.f));
        auto controller = std::make_shared<AnimatorController>("Panels");
        controller->AddLayer("Base Layer");
        controller->AddState(0, "Idle", 1.f, true);
        controller->AddState(0, "Open", 0.5f, false, Fade("Open", "", "CanvasGroup.alpha", 0.f, 1.f));
        auto close = Fade("Close", "", "CanvasGroup.alpha", 1.f, 0.f);
        close->SetCurve("Bubble", AnimationBindingType::Component, "Graphic.color.a", AnimationCurve::Linear(0.f, 1.f, 0.5f, 0.2f));
        // Neither binds: a kind the target lacks, a property the kind lacks.
        close->SetCurve("Bubble", AnimationBindingType::Component, "CanvasGroup.alpha", AnimationCurve::Constant(0.f, 0.5f, 0.f));
        close->SetCurve("", AnimationBindingType::Component, "CanvasGroup.beta", AnimationCurve::Constant(0.f, 0.5f, 0.f));
        controller->AddState(0, "Close", 0.5f, false, close);
        animator = Add<Animator>(panel);
        animator->SetController(controller);
    }

    CanvasGroup* group = nullptr;
    Image* image = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatedFadeTest, ClipsFadeGroupsAndGraphicsAndCrossFadeBetweenThem)
{
    animator->Advance(0.1f);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.f); // untouched by a state without its curve
    animator->Play("Open");
    animator->Advance(0.25f);
    EXPECT_NEAR(group->Alpha(), 0.5f, 1e-4f);
    animator->Advance(0.25f);
    EXPECT_NEAR(group->Alpha(), 1.f, 1e-4f);

    // Halfway through a 0.5 s cross-fade into Close (itself a quarter in): 1 + (0.5 - 1) / 2.
    animator->CrossFadeInFixedTime("Close", 0.5f);
    animator->Advance(0.25f);
    EXPECT_NEAR(group->Alpha(), 0.75f, 1e-4f);
    // The bubble's alpha: its unanimated 1 blended halfway to Close's 0.6; the other channels kept.
    EXPECT_NEAR(image->GetColor().a, 0.8f, 1e-4f);
    EXPECT_FLOAT_EQ(image->GetColor().r, 1.f);
    EXPECT_FLOAT_EQ(image->GetColor().g, 0.5f);
    animator->Advance(0.25f);
    EXPECT_NEAR(group->Alpha(), 0.f, 1e-4f);
    EXPECT_NEAR(image->GetColor().a, 0.2f, 1e-4f);
    EXPECT_EQ(image->GetGameObject()->GetComponent<CanvasGroup>(), nullptr);
}

} // namespace
} // namespace engine::test
