/*
 * Checks spline fitting against values worked out by hand, and line meshes by their vertex counts,
 * triangle counts and vertex positions. Points go in through SetPoints, may be resampled along a
 * spline, and come out of GetMesh as end caps, segment quads and joint fans. The checks on
 * positions rely on the vertex order: start cap, quads, then joints.
 */
#include "engine/object/GameObject.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/RectTransform.h"
#include "game/wordgame/ui/CubicSpline.h"
#include "game/wordgame/ui/UILine.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace
{
using engine::Vector2;
using Lexicrest::CubicSpline;
using Lexicrest::UILine;

TEST(WordGameSplineTest, ANaturalSplineThroughThreePoints)
{
    // Through (0, 0), (1, 1), (2, 0) with free ends: y = 1.5 x - 0.5 x^3 on the first interval.
    const float x[] = {0.f, 1.f, 2.f}, y[] = {0.f, 1.f, 0.f};
    CubicSpline spline;
    // The last position lies beyond the last knot and continues the final cubic. By symmetry, with
    // u = 2 - x = -0.5, 1.5 u - 0.5 u^3 = -0.75 + 0.0625 = -0.6875.
    const float at[] = {0.f, 0.5f, 1.f, 1.5f, 2.f, 2.5f};
    const std::vector<float> values = spline.FitAndEval(x, y, at);
    const float expected[] = {0.f, 0.6875f, 1.f, 0.6875f, 0.f, -0.6875f};
    for (size_t i = 0; i < std::size(at); ++i)
        EXPECT_NEAR(values[i], expected[i], 1e-5f) << "at " << at[i];
    // The slope on the first interval is 1.5 - 1.5 x^2, which gives 1.5 at 0 and 0 at 1. EvalSlope
    // works on the fit already made above.
    const float ends[] = {0.f, 1.f, 2.f};
    const std::vector<float> slopes = spline.EvalSlope(ends);
    EXPECT_NEAR(slopes[0], 1.5f, 1e-5f);
    EXPECT_NEAR(slopes[1], 0.f, 1e-5f);
    EXPECT_NEAR(slopes[2], -1.5f, 1e-5f);

    // A given start slope is met.
    const float start[] = {0.f};
    CubicSpline sloped;
    sloped.Fit(x, y, 3.f, CubicSpline::kFree);
    EXPECT_NEAR(sloped.EvalSlope(start)[0], 3.f, 1e-4f);

    // A parametric fit of a straight line stays on it, evenly spaced.
    const float lx[] = {0.f, 1.f, 3.f}, ly[] = {0.f, 2.f, 6.f};
    std::vector<float> xs, ys;
    // Spacing goes by length along the path, not by input index: the middle one of the five
    // samples is (1.5, 3), halfway along, and not the middle input point (1, 2).
    CubicSpline::FitParametric(lx, ly, 5, xs, ys);
    ASSERT_EQ(xs.size(), 5u);
    for (size_t i = 0; i < 5; ++i)
    {
        EXPECT_NEAR(xs[i], 0.75f * float(i), 1e-4f);
        EXPECT_NEAR(ys[i], 1.5f * float(i), 1e-4f);
    }

    Lexicrest::TriDiagonalMatrixF matrix(2);
    // The two zeros fall outside a 2 x 2 matrix, so they are stored but do not appear in the text.
    matrix.A = {0.f, 1.f};
    matrix.B = {2.f, 3.f};
    matrix.C = {4.f, 0.f};
    EXPECT_EQ(matrix.ToDisplayString("%g", "> "), "> 2, 4\n> 1, 3\n");
    EXPECT_EQ(Lexicrest::TriDiagonalMatrixF().ToDisplayString("%g", "m: "), "m: 0x0 Matrix");
}

TEST(WordGameSplineTest, MisuseIsReportedWithItsReason)
{
    const float x[] = {0.f, 1.f, 2.f}, y[] = {0.f, 1.f, 0.f};
    // Turns a call into its error text so that the reasons can be compared. An exception of
    // another type is not caught here and fails the test.
    const auto message = [](auto&& call) {
        try
        {
            call();
        }
        catch (const std::invalid_argument& error)
        {
            return std::string(error.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(message([&] { CubicSpline().Fit(x, y, INFINITY); }), "startSlope and endSlope cannot be infinity.");
    EXPECT_EQ(message([&] { CubicSpline().Eval(x); }), "Fit must be called before you can evaluate.");
    EXPECT_EQ(message([&] {
                  CubicSpline spline;
                  spline.Fit(x, y);
                  const float unsorted[] = {1.5f, 0.5f};
                  spline.Eval(unsorted);
              }),
              "The X values to evaluate must be sorted.");
    EXPECT_EQ(message([&] {
                  std::vector<float> xs, ys;
                  CubicSpline::FitParametric(x, y, 4, xs, ys, 0.f, 0.f);
              }),
              "The input vector is too small to be normalized.");
    EXPECT_EQ(message([&] { Lexicrest::TriDiagonalMatrixF(3).Solve(std::vector<float>(2)); }),
              "The input d is not the same size as this matrix.");
}

class UILineTest : public ::testing::Test
{
protected:
    // Members are built before this body runs, so the world already exists when the object is
    // created.
    UILineTest()
    {
        line = engine::GameObject::Create<engine::RectTransform>("Line")->AddComponent<UILine>();
        line->thickness = 2.f;
        line->lineRoundness = 4;
    }
    const engine::VertexHelper& Mesh(std::initializer_list<Vector2> points)
    {
        line->SetPoints(std::vector<Vector2>(points));
        return line->GetMesh();
    }

    engine::TestWorld world;
    UILine* line = nullptr;
};

TEST_F(UILineTest, MeshCounts)
{
    // Fans share no vertices, so 4 triangles take 12 and the two caps take 24. The left turn adds
    // 2 * 4 for its quads and 12 for its joint, which makes 44 vertices and 8 + 4 + 4 = 16
    // triangles.
    struct Case
    {
        const char* name;
        std::vector<Vector2> points;
        int roundness;
        int vertices;
        int triangles;
    };
    // Caps are 4 triangles each, a quad 4 vertices and 2 triangles, a joint fan 4 triangles.
    const Case cases[] = {
        {"one point", {{0.f, 0.f}}, 4, 0, 0},
        {"two equal points", {{3.f, 3.f}, {3.f, 3.f}}, 4, 0, 0},
        {"one segment", {{0.f, 0.f}, {10.f, 0.f}}, 4, 24 + 4, 8 + 2},
        {"three collinear", {{0.f, 0.f}, {10.f, 0.f}, {20.f, 0.f}}, 4, 24 + 8, 8 + 4},
        {"left turn", {{0.f, 0.f}, {10.f, 0.f}, {10.f, 10.f}}, 4, 24 + 8 + 12, 8 + 4 + 4},
        {"right turn", {{0.f, 0.f}, {10.f, 0.f}, {10.f, -10.f}}, 4, 24 + 8 + 12, 8 + 4 + 4},
        {"roundness 0: square ends, open joints", {{0.f, 0.f}, {10.f, 0.f}, {10.f, 10.f}}, 0, 8, 4},
        {"duplicates dropped", {{0.f, 0.f}, {10.f, 0.f}, {10.f, 0.f}, {20.f, 0.f}}, 4, 24 + 8, 8 + 4},
    };
    for (const Case& c : cases)
    {
        // One line object runs through all the cases, so leftovers of an earlier mesh would also
        // upset the counts.
        line->lineRoundness = c.roundness;
        line->SetPoints(c.points);
        const engine::VertexHelper& mesh = line->GetMesh();
        EXPECT_EQ(mesh.CurrentVertCount(), c.vertices) << c.name;
        EXPECT_EQ(mesh.CurrentIndexCount() / 3, c.triangles) << c.name;
    }
}

TEST_F(UILineTest, AJointIsFilledOnTheOutsideOfTheTurn)
{
    // Going right, then up: the outside is below and to the right of the corner.
    const engine::VertexHelper& left = Mesh({{0.f, 0.f}, {10.f, 0.f}, {10.f, 10.f}});
    const int jointStart = 12 + 4 + 4; // after the start cap and the two quads
    for (int i = jointStart; i < jointStart + 12; ++i)
    {
        const engine::Vector3 p = left.GetVertex(i).position;
        EXPECT_GE(p.x, 10.f - 1e-4f);
        EXPECT_LE(p.y, 1e-4f);
    }
    // The turn is mirrored but the layout is the same, so the joint again fills vertices 20 to 31,
    // now above the line.
    const engine::VertexHelper& right = Mesh({{0.f, 0.f}, {10.f, 0.f}, {10.f, -10.f}});
    for (int i = jointStart; i < jointStart + 12; ++i)
        EXPECT_GE(right.GetVertex(i).position.y, -1e-4f);
    // The start cap points away from the line.
    for (int i = 0; i < 12; ++i)
        EXPECT_LE(right.GetVertex(i).position.x, 1e-4f);
}

TEST_F(UILineTest, TheSplineResamplesAtLeastAsManyPointsAsItWasGiven)
{
    line->cubicSpline = true;
    line->cubicSplinePoints = 5;
    line->SetPoints(std::vector<Vector2>{{0.f, 0.f}, {10.f, 0.f}});
    EXPECT_EQ(line->LinePoints().size(), 2u) << "two points stay a straight segment";

    std::vector<Vector2> nine;
    for (int i = 0; i < 9; ++i)
        nine.push_back({float(i) * 10.f, float(i % 2) * 10.f});
    line->SetPoints(nine);
    // SetPoints writes the raised count back into the public field, 5 becoming 9, and a later,
    // shorter list does not lower it.
    EXPECT_EQ(line->cubicSplinePoints, 9);
    EXPECT_EQ(line->LinePoints().size(), 9u);
    line->SetPoints(std::vector<Vector2>{{0.f, 0.f}, {10.f, 10.f}, {20.f, 0.f}, {20.f, 0.f}});
    EXPECT_EQ(line->LinePoints().size(), 9u) << "the larger count is kept";
    EXPECT_EQ(line->LinePoints().front(), Vector2(0.f, 0.f));
    EXPECT_NEAR(line->LinePoints().back().x, 20.f, 1e-3f);

    // Every joint of a smoothed line is one triangle.
    const engine::VertexHelper& mesh = line->GetMesh();
    // 9 points make 8 segments, so the count must be above 8 + 16 = 24 and at most 24 + 7 = 31.
    // The range leaves room for joints that need no triangle.
    const int segments = 8, caps = 2 * 4;
    EXPECT_LE(mesh.CurrentIndexCount() / 3, caps + segments * 2 + (segments - 1));
    EXPECT_GT(mesh.CurrentIndexCount() / 3, caps + segments * 2);
}

} // namespace
