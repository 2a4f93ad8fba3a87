#include "engine/math/AnimationCurve.h"
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace engine
{
namespace
{

struct EaseCase
{
    Ease ease;
    const char* name;
    std::array<float, 3> at; // the value at t = 0.2, 0.5, 0.7
};

// Reference values from the closed-form Penner curves (Back overshoot 1.70158; Elastic
// amplitude 1.70158, period 0.3, or 0.45 for InOut).
const EaseCase kCases[] = {
    {Ease::Linear, "Linear", {0.2f, 0.5f, 0.7f}},
    {Ease::InSine, "InSine", {0.04894348f, 0.2928932f, 0.5460095f}},
    {Ease::OutSine, "OutSine", {0.309017f, 0.7071068f, 0.8910065f}},
    {Ease::InOutSine, "InOutSine", {0.0954915f, 0.5f, 0.7938926f}},
    {Ease::InQuad, "InQuad", {0.04f, 0.25f, 0.49f}},
    {Ease::OutQuad, "OutQuad", {0.36f, 0.75f, 0.91f}},
    {Ease::InOutQuad, "InOutQuad", {0.08f, 0.5f, 0.82f}},
    {Ease::InCubic, "InCubic", {0.008f, 0.125f, 0.343f}},
    {Ease::OutCubic, "OutCubic", {0.488f, 0.875f, 0.973f}},
    {Ease::InOutCubic, "InOutCubic", {0.032f, 0.5f, 0.892f}},
    {Ease::InQuart, "InQuart", {0.0016f, 0.0625f, 0.2401f}},
    {Ease::OutQuart, "OutQuart", {0.5904f, 0.9375f, 0.9919f}},
    {Ease::InOutQuart, "InOutQuart", {0.0128f, 0.5f, 0.9352f}},
    {Ease::InQuint, "InQuint", {0.00032f, 0.03125f, 0.16807f}},
    {Ease::OutQuint, "OutQuint", {0.67232f, 0.96875f, 0.99757f}},
    {Ease::InOutQuint, "InOutQuint", {0.00512f, 0.5f, 0.96112f}},
    {Ease::InExpo, "InExpo", {0.00390625f, 0.03125f, 0.125f}},
    {Ease::OutExpo, "OutExpo", {0.75f, 0.96875f, 0.9921875f}},
    {Ease::InOutExpo, "InOutExpo", {0.0078125f, 0.5f, 0.96875f}},
    {Ease::InCirc, "InCirc", {0.0202041f, 0.1339746f, 0.2858572f}},
    {Ease::OutCirc, "OutCirc", {0.6f, 0.8660254f, 0.9539392f}},
    {Ease::InOutCirc, "InOutCirc", {0.04174243f, 0.5f, 0.9f}},
    {Ease::InBack, "InBack", {-0.04645056f, -0.0876975f, 0.09286774f}},
    {Ease::OutBack, "OutBack", {0.7058022f, 1.087697f, 1.0802f}},
    {Ease::InOutBack, "InOutBack", {-0.09255566f, 0.5f, 1.078833f}},
    {Ease::InElastic, "InElastic", {-0.006610468f, -0.05288374f, 0.125f}},
    {Ease::OutElastic, "OutElastic", {0.8269301f, 0.9783663f, 1.013221f}},
    {Ease::InOutElastic, "InOutElastic", {0.005408435f, 0.5f, 0.9484067f}},
    {Ease::InBounce, "InBounce", {0.06f, 0.234375f, 0.319375f}},
    {Ease::OutBounce, "OutBounce", {0.3025f, 0.765625f, 0.930625f}},
    {Ease::InOutBounce, "InOutBounce", {0.11375f, 0.5f, 0.955f}},
};

TEST(Ease, MatchesItsFormulaAndPinsBothEnds)
{
    const float points[] = {0.2f, 0.5f, 0.7f};
    for (const EaseCase& c : kCases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(EvaluateEase(c.ease, 0.f), 0.f);
        EXPECT_EQ(EvaluateEase(c.ease, 1.f), 1.f);
        // Values outside the clock's range stay pinned too (a tween never asks, a sequence might).
        EXPECT_EQ(EvaluateEase(c.ease, -0.5f), 0.f);
        EXPECT_EQ(EvaluateEase(c.ease, 1.5f), 1.f);
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(EvaluateEase(c.ease, points[i]), c.at[size_t(i)], 2e-5f) << "t = " << points[i];
    }
}

TEST(Ease, OvershootAndPeriodShapeBackAndElastic)
{
    // No overshoot turns OutBack into OutCubic.
    EXPECT_NEAR(EvaluateEase(Ease::OutBack, 0.5f, 0.f), 0.875f, 1e-6f);
    // A larger overshoot goes further past the end.
    EXPECT_GT(EvaluateEase(Ease::OutBack, 0.6f, 3.f), EvaluateEase(Ease::OutBack, 0.6f));
    // Amplitude below 1 acts as 1 with a quarter-period phase: the first crest is at half a period.
    EXPECT_NEAR(EvaluateEase(Ease::OutElastic, 0.15f, 0.5f, 0.3f), 1.f + std::pow(2.f, -1.5f), 1e-5f);
    // A period of 1 swings once over the whole tween instead of about three times.
    EXPECT_NE(EvaluateEase(Ease::OutElastic, 0.5f, 1.f, 1.f), EvaluateEase(Ease::OutElastic, 0.5f, 1.f, 0.3f));
}

TEST(Ease, CurveIsReadAcrossItsOwnTimeSpan)
{
    const AnimationCurve curve = AnimationCurve::Linear(2.f, 10.f, 4.f, 20.f);
    EXPECT_FLOAT_EQ(EvaluateCurveEase(curve, 0.f), 10.f);
    EXPECT_FLOAT_EQ(EvaluateCurveEase(curve, 0.5f), 15.f);
    EXPECT_FLOAT_EQ(EvaluateCurveEase(curve, 1.f), 20.f);
    EXPECT_FLOAT_EQ(EvaluateCurveEase(AnimationCurve{}, 0.25f), 0.25f);
}

} // namespace
} // namespace engine
