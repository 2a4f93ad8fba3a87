/*
 * Checks a triangle tree's ray casts against a plain loop over the same triangles. Both get the
 * same vertices, index triples, ray and range, and must agree on whether there is a hit, on the
 * triangle and, within 1e-4, on distance and barycentric coordinates. One seeded generator
 * supplies vertices and rays, so an extra draw changes whatever is drawn after it. A second test
 * pins down which side counts, the range limit and a tree built from nothing.
 */
#include "engine/physics/TriangleTree.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>

using namespace engine;

namespace
{
// The nearest front-face crossing by testing every triangle.
bool BruteForce(const std::vector<Vector3>& v, const std::vector<int>& idx, const Vector3& o, const Vector3& d,
                float maxDistance, TriangleTree::Hit& hit)
{
    bool found = false;
    float best = maxDistance;
    for (int t = 0; t < int(idx.size() / 3); ++t)
    {
        const Vector3 p0 = v[size_t(idx[size_t(3 * t)])];
        const Vector3 e1 = v[size_t(idx[size_t(3 * t + 1)])] - p0;
        const Vector3 e2 = v[size_t(idx[size_t(3 * t + 2)])] - p0;
        // cross(e1, e2) points out of the front, so a ray that meets the front runs against it.
        // The det below equals minus this dot product, so past this test it is positive and the
        // divisions need no check for zero.
        if (glm::dot(glm::cross(e1, e2), d) >= 0.f)
            continue; // back face
        const Vector3 p = glm::cross(d, e2);
        const float det = glm::dot(e1, p);
        const Vector3 s = o - p0;
        const float u = glm::dot(s, p) / det;
        const Vector3 q = glm::cross(s, e1);
        const float w = glm::dot(d, q) / det;
        const float dist = glm::dot(e2, q) / det;
        // u and w weigh the second and third corners and 1 - u - w the first, so these bounds keep
        // the point inside the triangle. best starts at maxDistance and shrinks with each hit: the
        // range is inclusive, and a later triangle wins an exact tie.
        if (u >= 0.f && w >= 0.f && u + w <= 1.f && dist >= 0.f && dist <= best)
        {
            best = dist;
            hit = {dist, t, u, w};
            found = true;
        }
    }
    return found;
}
} // namespace

TEST(TriangleTree, FindsTheSameNearestFaceAsTestingEveryTriangle)
{
    // A seeded soup of 3,000 overlapping triangles in a 2 m box, and rays from all around it.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> coordinate(-1.f, 1.f);
    std::uniform_real_distribution<float> offset(-0.15f, 0.15f);
    std::vector<Vector3> vertices;
    std::vector<int> indices;
    for (int t = 0; t < 3000; ++t)
    {
        const Vector3 centre(coordinate(random), coordinate(random), coordinate(random));
        for (int k = 0; k < 3; ++k)
        {
            indices.push_back(int(vertices.size()));
            vertices.push_back(centre + Vector3(offset(random), offset(random), offset(random)));
        }
    }
    TriangleTree tree;
    tree.Build(vertices, indices);

    int hits = 0;
    for (int r = 0; r < 500; ++r)
    {
        const Vector3 origin = glm::normalize(Vector3(coordinate(random), coordinate(random), coordinate(random))) * 3.f;
        const Vector3 target(coordinate(random) * 0.5f, coordinate(random) * 0.5f, coordinate(random) * 0.5f);
        const Vector3 direction = glm::normalize(target - origin);
        // Origins lie 3 m out and targets within 0.87 m of the middle, so a target is 2.1 to 3.9 m
        // away: 2.5 can stop short of a face, 10 runs past the far side.
        const float maxDistance = r % 5 == 0 ? 2.5f : 10.f; // some rays end inside the soup
        TriangleTree::Hit expected, actual;
        const bool shouldHit = BruteForce(vertices, indices, origin, direction, maxDistance, expected);
        ASSERT_EQ(tree.Raycast(origin, direction, maxDistance, actual), shouldHit) << "ray " << r;
        if (!shouldHit)
            continue;
        ++hits;
        EXPECT_EQ(actual.triangle, expected.triangle) << "ray " << r;
        EXPECT_NEAR(actual.distance, expected.distance, 1e-4f) << "ray " << r;
        EXPECT_NEAR(actual.u, expected.u, 1e-4f);
        EXPECT_NEAR(actual.v, expected.v, 1e-4f);
    }
    EXPECT_GT(hits, 300) << "the soup is dense enough to test the search, not just misses";
}

TEST(TriangleTree, FrontFacesOnlyAndEmptyTrees)
{
    // One triangle facing -z (clockwise seen from -z), seen from -z and from +z.
    const std::vector<Vector3> vertices{{-1.f, -1.f, 0.f}, {0.f, 1.f, 0.f}, {1.f, -1.f, 0.f}};
    const std::vector<int> indices{0, 1, 2};
    TriangleTree tree;
    tree.Build(vertices, indices);
    TriangleTree::Hit hit;
    EXPECT_TRUE(tree.Raycast({0.f, 0.f, -2.f}, {0.f, 0.f, 1.f}, 10.f, hit));
    EXPECT_NEAR(hit.distance, 2.f, 1e-6f);
    EXPECT_FALSE(tree.Raycast({0.f, 0.f, 2.f}, {0.f, 0.f, -1.f}, 10.f, hit));
    // The triangle is 2 m away, so a range of 1.9 has to miss it.
    EXPECT_FALSE(tree.Raycast({0.f, 0.f, -2.f}, {0.f, 0.f, 1.f}, 1.9f, hit));

    TriangleTree empty;
    empty.Build({}, {});
    EXPECT_FALSE(empty.Raycast({0.f, 0.f, -2.f}, {0.f, 0.f, 1.f}, 10.f, hit));
}
