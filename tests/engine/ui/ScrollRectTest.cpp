#include "UIFixture.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"

#include <cmath>
#include <vector>

namespace engine::test
{
namespace
{

// A 400 x 400 view in the middle of the screen showing the top of a 400 x 1200 column.
class ScrollRectTest : public UIFixture
{
protected:
    ScrollRectTest()
    {
        view = MakeBox("View", {0.f, 0.f}, {400.f, 400.f});
        Add<Image>(view);
        Add<RectMask2D>(view);
        content = MakeRect("Content", view, {0.5f, 1.f}, {0.5f, 1.f}, {0.5f, 1.f}, {0.f, 0.f}, {400.f, 1200.f});
        scroll = Add<ScrollRect>(view);
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        scroll->onValueChanged.AddListener([this](Vector2 position) { changes.push_back(position); });
        world.Step();
    }

    // Presses in the middle of the view, moves `step` pixels a frame `frames` times, lets go.
    void Drag(float step, int frames)
    {
        Vector2 at(540.f, 960.f);
        InputInjector::TouchDown(0, at);
        world.Step();
        for (int i = 0; i < frames; ++i)
        {
            at.y += step;
            InputInjector::TouchMove(0, at);
            world.Step();
        }
        InputInjector::TouchUp(0, at);
        world.Step();
    }

    float Y() const { return content->AnchoredPosition().y; }

    RectTransform* view = nullptr;
    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
    std::vector<Vector2> changes;
};

TEST_F(ScrollRectTest, ReleasedContentCoastsAndSlowsByTheDecelerationRate)
{
    Drag(20.f, 10);
    // The content follows the finger from where the drag began (the first step) and has coasted
    // one frame since the release.
    const float released = Y();
    EXPECT_GT(released, 180.f);
    EXPECT_LT(released, 200.f);
    ASSERT_GT(scroll->Velocity().y, 100.f);

    // Each frame keeps 0.135 ^ (1/30) of the speed, until below one unit per second.
    const float keep = std::pow(0.135f, float(TestWorld::kFrameTime));
    std::vector<float> ys{Y()};
    for (int i = 0; i < 200; ++i)
    {
        world.Step();
        ys.push_back(Y());
    }
    for (size_t i = 2; i < 20; ++i)
        EXPECT_NEAR((ys[i] - ys[i - 1]) / (ys[i - 1] - ys[i - 2]), keep, 1e-3f) << i;
    EXPECT_EQ(scroll->Velocity(), Vector2(0.f));
    EXPECT_EQ(ys.back(), ys[ys.size() - 2]);
    EXPECT_GT(ys.back(), released + 50.f);
    EXPECT_LT(ys.back(), 800.f);
}

TEST_F(ScrollRectTest, PulledPastTheEdgeItStretchesThenSpringsBack)
{
    Drag(-40.f, 5); // pulls the top of the content down, away from the view's top
    const float pulled = Y();
    EXPECT_LT(pulled, 0.f);
    EXPECT_GT(pulled, -200.f + 10.f); // rubber: the content lags the finger
    float previous = pulled;
    for (int i = 0; i < 30; ++i)
    {
        world.Step();
        EXPECT_GE(Y(), previous - 1e-3f);
        EXPECT_LE(Y(), 0.f);
        previous = Y();
    }
    EXPECT_NEAR(Y(), 0.f, 1.f);

    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    Drag(-40.f, 5);
    EXPECT_NEAR(Y(), 0.f, 1e-3f);
}

TEST_F(ScrollRectTest, NormalizedPositionMapsTheHiddenLength)
{
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.f);
    scroll->SetVerticalNormalizedPosition(0.f);
    EXPECT_FLOAT_EQ(Y(), 800.f);
    scroll->SetVerticalNormalizedPosition(0.25f);
    EXPECT_FLOAT_EQ(Y(), 600.f);
    changes.clear();
    world.Step();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_FLOAT_EQ(changes[0].y, 0.25f);
    world.Step();
    EXPECT_EQ(changes.size(), 1u);

    // Content shorter than the view rests at the top and reads as the top.
    content->SetSizeDelta({400.f, 100.f});
    world.Step(40);
    EXPECT_NEAR(Y(), 0.f, 1.f);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0.f);
}

} // namespace
} // namespace engine::test
