/*
 * Checks boxes, rectangles, planes and rays, mostly at their edges. Box tests include touching
 * faces, while a rectangle leaves out its maximum edges, so adjacent rectangles never both claim a
 * point.
 */
#include "engine/math/Bounds.h"
#include "engine/math/Plane.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"

#include <gtest/gtest.h>

namespace engine
{
namespace
{
TEST(Geometry, BoundsGrowAndTestInclusively)
{
    // The second argument is the full size, so a size of 2 reaches 1 either way from the centre.
    Bounds box(Vector3(0.f), Vector3(2.f));
    EXPECT_EQ(box.Min(), Vector3(-1.f));
    box.Encapsulate(Vector3(3, 0, 0));
    EXPECT_EQ(box.Max(), Vector3(3, 1, 1));
    EXPECT_EQ(box.Center(), Vector3(1, 0, 0));
    // This box spans half a unit around y = -5, which puts the new minimum at -5.5.
    box.Encapsulate(Bounds(Vector3(0, -5, 0), Vector3(1.f)));
    EXPECT_EQ(box.Min(), Vector3(-1, -5.5f, -1));

    EXPECT_TRUE(box.Contains(Vector3(3, 1, 1)));
    EXPECT_FALSE(box.Contains(Vector3(3.01f, 0, 0)));
    EXPECT_TRUE(box.Intersects(Bounds(Vector3(4, 0, 0), Vector3(2.f)))) << "touching faces";
    EXPECT_FALSE(box.Intersects(Bounds(Vector3(4.1f, 0, 0), Vector3(2.f))));
}

TEST(Geometry, RectContainsItsMinimumEdgesButNotItsMaximum)
{
    const Rect r(10, 20, 30, 40);
    EXPECT_EQ(r.Center(), Vector2(25, 40));
    EXPECT_EQ(r.Max(), Vector2(40, 60));
    EXPECT_TRUE(r.Contains({10, 20}));
    EXPECT_FALSE(r.Contains({40, 30}));
    EXPECT_FALSE(r.Contains({20, 60}));
    // A negative size extends backwards: 40 - 30 = 10 and 60 - 40 = 20, the same area as r.
    const Rect flipped(40, 60, -30, -40);
    EXPECT_EQ(flipped.Min(), r.Min());
    EXPECT_TRUE(flipped.Contains({15, 25}));
}

TEST(Geometry, PlaneSidesAndRaycasts)
{
    const Plane floor(Vec3::up, Vector3(0, 2, 0));
    EXPECT_FLOAT_EQ(floor.GetDistanceToPoint({5, 5, 5}), 3.f);
    EXPECT_TRUE(floor.GetSide({0, 3, 0}));
    EXPECT_FALSE(floor.GetSide({0, 1, 0}));

    float enter = -1.f;
    EXPECT_TRUE(floor.Raycast(Ray({0, 10, 0}, {0, -4, 0}), enter));
    EXPECT_FLOAT_EQ(enter, 8.f) << "the direction is normalised, so enter is a distance";
    EXPECT_FLOAT_EQ(Ray({0, 10, 0}, {0, -4, 0}).GetPoint(enter).y, 2.f);
    EXPECT_FALSE(floor.Raycast(Ray({0, 10, 0}, Vec3::up), enter));
    // The plane lies behind the ray, so the result is false, yet enter still gets the signed
    // distance. A parallel ray gives 0 instead, so callers must check the return value first.
    EXPECT_FLOAT_EQ(enter, -8.f);
    EXPECT_FALSE(floor.Raycast(Ray({0, 10, 0}, Vec3::right), enter));
    EXPECT_EQ(enter, 0.f);
}
} // namespace
} // namespace engine
