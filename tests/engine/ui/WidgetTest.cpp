/*
 * Drives a toggle, a slider and tweens on the fixture's canvas and checks both the values and the
 * graphics that show them. Touches are injected and handled when the world steps, after which
 * values, listener calls and rects are read. The tween test lets time pass instead and ends by
 * destroying the object its tweens write to.
 */
#include "UIFixture.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UITweens.h"

#include <vector>

namespace engine::test
{
namespace
{

class WidgetTest : public UIFixture
{
};

TEST_F(WidgetTest, ToggleFlipsOnClickAndItsMarkFollows)
{
    RectTransform* rect = MakeBox("Toggle", {0.f, 0.f}, {100.f, 100.f});
    Add<Image>(rect);
    Toggle* toggle = Add<Toggle>(rect);
    Image* mark = Add<Image>(MakeBox("Mark", {0.f, 0.f}, {50.f, 50.f}, rect));
    // The mark covers the middle of the toggle, where the tap lands; taken out of raycasts, it
    // leaves the toggle's own Image to be hit.
    mark->SetRaycastTarget(false);
    toggle->SetGraphic(mark);
    std::vector<bool> changes;
    toggle->onValueChanged.AddListener([&changes](bool on) { changes.push_back(on); });
    EXPECT_FLOAT_EQ(mark->RendererColor().a, 0.f);

    Tap({540.f, 960.f});
    world.Step(5);
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_FLOAT_EQ(mark->RendererColor().a, 1.f);
    // The first call switches off silently and the second finds the value already false, so
    // neither reaches the listener and only the tap is recorded.
    toggle->SetIsOnWithoutNotify(false);
    toggle->SetIsOn(false);
    EXPECT_EQ(changes, (std::vector<bool>{true}));
}

TEST_F(WidgetTest, SliderTakesTheValueUnderThePointer)
{
    // A 400-wide track: the fill stretches from its left, the handle sits at the value.
    RectTransform* track = MakeBox("Slider", {0.f, 0.f}, {400.f, 40.f});
    Add<Image>(track);
    Slider* slider = Add<Slider>(track);
    RectTransform* fillArea = MakeRect("Fill Area", track, {0.f, 0.f}, {1.f, 1.f}, Vector2(0.5f), {}, {0.f, 0.f});
    // With no size delta the fill is as wide as its anchors span: at 3 of 10 that is 0.3 x 400 =
    // 120. The handle adds 20, so its centre lies 10 right of its left corner.
    RectTransform* fill = MakeRect("Fill", fillArea, {0.f, 0.f}, {0.f, 1.f}, Vector2(0.5f), {}, {0.f, 0.f});
    RectTransform* handleArea = MakeRect("Handle Area", track, {0.f, 0.f}, {1.f, 1.f}, Vector2(0.5f), {}, {0.f, 0.f});
    RectTransform* handle = MakeRect("Handle", handleArea, {0.f, 0.f}, {0.f, 1.f}, Vector2(0.5f), {}, {20.f, 0.f});
    slider->SetFillRect(fill);
    slider->SetHandleRect(handle);
    slider->SetMinValue(0.f);
    slider->SetMaxValue(10.f);
    slider->SetWholeNumbers(true);
    std::vector<float> values;
    slider->onValueChanged.AddListener([&values](float v) { values.push_back(v); });

    InputInjector::TouchDown(0, {540.f - 200.f + 120.f, 960.f}); // 30 % along
    world.Step();
    EXPECT_FLOAT_EQ(slider->Value(), 3.f);
    EXPECT_FLOAT_EQ(fill->GetRect().width, 120.f);
    EXPECT_FLOAT_EQ(handle->GetWorldCorners()[0].x + 10.f, 540.f - 200.f + 120.f);
    InputInjector::TouchMove(0, {540.f + 300.f, 960.f}); // past the end, no drag threshold
    world.Step();
    EXPECT_FLOAT_EQ(slider->Value(), 10.f);
    InputInjector::TouchUp(0, {540.f + 300.f, 960.f});
    world.Step();
    EXPECT_EQ(values, (std::vector<float>{3.f, 10.f}));

    slider->SetDirection(Slider::Direction::RightToLeft);
    slider->SetValue(2.5f); // whole numbers round
    // The half goes to the even neighbour, 2 and not 3. The fill now grows from the right end: 0.2
    // x 400 = 80 wide.
    EXPECT_FLOAT_EQ(slider->Value(), 2.f);
    EXPECT_FLOAT_EQ(fill->GetWorldCorners()[3].x, 540.f + 200.f);
    EXPECT_FLOAT_EQ(fill->GetRect().width, 80.f);
}

TEST_F(WidgetTest, UITweensDriveTheirPropertyAndDieWithTheObject)
{
    RectTransform* rect = MakeBox("Panel", {0.f, 0.f}, {100.f, 100.f});
    Image* image = Add<Image>(rect);
    CanvasGroup* group = Add<CanvasGroup>(rect);
    image->SetType(Image::Type::Filled);
    image->SetFillAmount(0.f);
    // Linear easing makes the halfway values plain: after 0.5 s of 1 s, x is 0.5 x 200 = 100.
    DOAnchorPos(*rect, {200.f, -100.f}, 1.f).SetEase(Ease::Linear);
    DOSizeDelta(*rect, {300.f, 50.f}, 1.f).SetEase(Ease::Linear);
    DOFillAmount(*image, 1.f, 1.f).SetEase(Ease::Linear);
    DOFade(*group, 0.f, 1.f).SetEase(Ease::Linear);
    DOColor(*image, Color::red, 1.f).SetEase(Ease::Linear);
    world.StepSeconds(0.5f);
    EXPECT_NEAR(rect->AnchoredPosition().x, 100.f, 4.f);
    EXPECT_NEAR(image->FillAmount(), 0.5f, 0.02f);
    EXPECT_NEAR(group->Alpha(), 0.5f, 0.02f);
    // 1.1 s in total, past the duration, so the values must rest exactly on their targets.
    world.StepSeconds(0.6f);
    EXPECT_EQ(rect->AnchoredPosition(), Vector2(200.f, -100.f));
    EXPECT_EQ(rect->SizeDelta(), Vector2(300.f, 50.f));
    EXPECT_FLOAT_EQ(group->Alpha(), 0.f);
    EXPECT_EQ(image->GetColor(), Color::red);

    DOFade(*image, 0.f, 1.f);
    DOAnchorPosY(*rect, 0.f, 1.f);
    EXPECT_TRUE(Tweens::IsTweening(image));
    Object::Destroy(rect->GetGameObject());
    // Three frames are far less than the new tweens' one second, so none can have ended by
    // finishing.
    world.Step(3);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

} // namespace
} // namespace engine::test
