/*
 * Checks curve evaluation inside, between and outside the keys, and the editing calls that change
 * the key list. Evaluation first maps the time into the key range by the wrap mode, then blends
 * the two surrounding keys, as a Hermite span or, for weighted keys, a Bezier. Editing keeps the
 * keys sorted by time with no two at the same time, which that search for surrounding keys relies
 * on.
 */
#include "engine/math/AnimationCurve.h"

#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine
{
namespace
{
TEST(AnimationCurve, EvaluatesKeysAndHermiteSpansBetweenThem)
{
    struct Case
    {
        const char* what;
        AnimationCurve curve;
        float time, expected;
    };
    // Keyframe takes time, value, in tangent, out tangent. For "ease in-out quarter", 3t² - 2t³ at
    // 0.25 is 0.1875 - 0.03125 = 0.15625. For "tangents" both end values are 0, so only the slopes
    // count: 0.140625 from the start and -0.046875 from the end give 0.09375. An infinite tangent
    // holds the left key's value up to the next key.
    const std::vector<Case> cases = {
        {"empty curve", AnimationCurve{}, 3.f, 0.f},
        {"single key", AnimationCurve{Keyframe(1.f, 7.f)}, -5.f, 7.f},
        {"linear at key", AnimationCurve::Linear(0, 0, 2, 4), 2.f, 4.f},
        {"linear between", AnimationCurve::Linear(0, 0, 2, 4), 0.5f, 1.f},
        {"ease in-out middle", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.5f, 0.5f},
        {"ease in-out quarter", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},
        {"tangents", AnimationCurve{Keyframe(0, 0, 0, 1), Keyframe(1, 0, 1, 0)}, 0.25f, 0.09375f},
        // Tangents are slopes, so a span twice as long bulges twice as far.
        {"tangents over a longer span", AnimationCurve{Keyframe(0, 0, 0, 1), Keyframe(2, 0, 1, 0)}, 0.5f,
         0.1875f},
        {"infinite tangent steps", AnimationCurve{Keyframe(0, 2, 0, Mathf::Infinity), Keyframe(1, 5)}, 0.99f,
         2.f},
        {"constant", AnimationCurve::Constant(0, 1, 3), 0.3f, 3.f},
        {"three keys, second span", AnimationCurve{Keyframe(0, 0), Keyframe(1, 1), Keyframe(3, 0)}, 2.f,
         0.5f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-5f) << c.what;
}

TEST(AnimationCurve, WeightedKeysBendTheSpanAsABezier)
{
    // Default weights reproduce the plain Hermite span exactly.
    AnimationCurve plain{Keyframe(0, 0, 0, 2), Keyframe(1, 1, -1, 0)};
    AnimationCurve weighted{Keyframe(0, 0, 0, 2, 0, 1.f / 3.f), Keyframe(1, 1, -1, 0, 1.f / 3.f, 0)};
    for (float t = 0.f; t <= 1.f; t += 0.125f)
        EXPECT_NEAR(weighted.Evaluate(t), plain.Evaluate(t), 1e-5f) << t;

    // Full-length handles: the Bezier at u = 0.25 sits at time 0.4375, value 0.15625.
    Keyframe start(0, 0, 0, 0);
    // A weight is the handle's length as a fraction of the span. With 1 on both sides the control
    // times are 0, 1, 0, 1 and the control values 0, 0, 1, 1. At u = 0.25 time is 0.421875 +
    // 0.015625 = 0.4375 and value is 0.140625 + 0.015625 = 0.15625.
    start.outWeight = 1.f;
    start.weightedMode = WeightedMode::Out;
    Keyframe end(1, 1, 0, 0);
    end.inWeight = 1.f;
    end.weightedMode = WeightedMode::In;
    const AnimationCurve heavy{start, end};
    EXPECT_NEAR(heavy.Evaluate(0.4375f), 0.15625f, 1e-5f);
    EXPECT_NEAR(heavy.Evaluate(0.5f), 0.5f, 1e-5f);
    // At u = 0.5 time momentarily stops advancing, so the curve is vertical there. Solving time
    // for u is hardest around that point, and a poor solution would show as a value that steps
    // back.
    float previous = 0.f;
    for (float t = 0.f; t <= 1.f; t += 1.f / 64.f)
    {
        const float v = heavy.Evaluate(t);
        EXPECT_GE(v, previous - 1e-6f) << t;
        previous = v;
    }
}

TEST(AnimationCurve, WrapModesBeforeAndAfterTheKeys)
{
    struct Case
    {
        WrapMode mode;
        float time, expected;
    };
    // Keys from t = 1 to 3 so a wrap that forgets the start time shows.
    const std::vector<Case> cases = {
        {WrapMode::Clamp, 0.f, 0.f},      {WrapMode::Clamp, 3.5f, 2.f},     {WrapMode::Loop, 0.f, 1.f},
        {WrapMode::Loop, 3.5f, 0.5f},     {WrapMode::Loop, 5.5f, 0.5f},     {WrapMode::PingPong, 0.f, 1.f},
        {WrapMode::PingPong, 3.5f, 1.5f}, {WrapMode::PingPong, 5.5f, 0.5f}, {WrapMode::Once, 9.f, 2.f},
    };
    // The range is 2 long, so Loop at 3.5 lands on time 1.5, value 0.5, and at 0 it wraps back to
    // time 2, value 1. PingPong at 3.5 reflects to 2.5, value 1.5. Once holds the last value here,
    // like Clamp.
    for (const Case& c : cases)
    {
        AnimationCurve curve = AnimationCurve::Linear(1, 0, 3, 2);
        curve.SetPreWrapMode(c.mode);
        curve.SetPostWrapMode(c.mode);
        EXPECT_NEAR(curve.Evaluate(c.time), c.expected, 1e-5f)
            << "mode " << static_cast<int>(c.mode) << " at " << c.time;
    }

    AnimationCurve mixed = AnimationCurve::Linear(0, 0, 1, 1);
    mixed.SetPostWrapMode(WrapMode::Loop);
    EXPECT_EQ(mixed.Evaluate(-1.f), 0.f) << "pre-wrap stays clamped";
    EXPECT_NEAR(mixed.Evaluate(1.25f), 0.25f, 1e-5f);
}

TEST(AnimationCurve, KeyEditingKeepsKeysSortedAndUnique)
{
    AnimationCurve curve;
    // AddKey returns the index where the key landed, or -1 when its time is taken; the key already
    // there then keeps its value.
    EXPECT_EQ(curve.AddKey(Keyframe(2, 20)), 0);
    EXPECT_EQ(curve.AddKey(Keyframe(0, 0)), 0);
    EXPECT_EQ(curve.AddKey(Keyframe(2, 99)), -1);
    EXPECT_EQ(curve.Keys()[1].value, 20.f);

    // A key added by value takes the slope through its neighbours.
    EXPECT_EQ(curve.AddKey(1, 5), 1);
    // The slope runs from (0, 0) to (2, 20), which is 20 / 2 = 10 on both sides.
    EXPECT_EQ(curve.Keys()[1].inTangent, 10.f);
    EXPECT_EQ(curve.Keys()[1].outTangent, 10.f);

    // Moving a key can change its index: times 0, 1, 2 become 1, 2, 3, so the moved key is now
    // last. Callers must go on with the returned index.
    EXPECT_EQ(curve.MoveKey(0, Keyframe(3, 30)), 2);
    EXPECT_EQ(curve.Keys().front().time, 1.f);
    // Time 2 belongs to another key, so the move is refused and no key is lost.
    EXPECT_EQ(curve.MoveKey(0, Keyframe(2, 0)), -1);
    EXPECT_EQ(curve.Length(), 3);

    LogCapture log;
    // Indices out of range change nothing and log one warning per call.
    curve.RemoveKey(7);
    EXPECT_EQ(curve.MoveKey(-1, Keyframe(9, 9)), -1);
    EXPECT_EQ(log.Count(LogType::Warning), 2);
    curve.RemoveKey(0);
    EXPECT_EQ(curve.Keys().front().time, 2.f);

    curve.SetKeys({Keyframe(5, 1), Keyframe(4, 2), Keyframe(5, 3)});
    ASSERT_EQ(curve.Length(), 2);
    EXPECT_EQ(curve.Keys()[0].time, 4.f);
    EXPECT_EQ(curve.Keys()[1].value, 1.f) << "first of the keys sharing a time is kept";
    EXPECT_TRUE(log.Contains(LogType::Warning, "sharing a time"));
}
} // namespace
} // namespace engine
