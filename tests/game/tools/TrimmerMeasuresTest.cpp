#include "engine/render3d/Mesh.h"
#include "game/tools/trimmers/EyebrowTrimmer.h"

#include <gtest/gtest.h>

namespace
{
using engine::Vector3;

// One triangle of area 2 in the x-y plane, wound so that (c - a) x (b - a) points along +z,
// and the same triangle wound the other way.
std::shared_ptr<engine::Mesh> Triangle(bool reversed)
{
    auto mesh = std::make_shared<engine::Mesh>("Triangle");
    mesh->SetVertices({Vector3(0.f), Vector3(2.f, 0.f, 0.f), Vector3(0.f, 2.f, 0.f)});
    mesh->SetTriangles(reversed ? std::vector<int>{0, 1, 2} : std::vector<int>{0, 2, 1});
    return mesh;
}

TEST(TrimmerMeasures, FacingAreaCountsTrianglesTurnedTowardTheDirection)
{
    struct Case
    {
        bool reversed;
        Vector3 direction;
        float want;
    };
    const Case cases[] = {
        {false, {0.f, 0.f, 1.f}, 2.f},   // facing it
        {false, {0.f, 0.f, 5.f}, 2.f},   // any length: the direction is normalised
        {true, {0.f, 0.f, 1.f}, 0.f},    // facing away adds nothing
        {true, {0.f, 0.f, -1.f}, 2.f},
        {false, {1.f, 0.f, 0.f}, 0.f},   // edge-on
        {false, {0.f, 0.f, 1e-6f}, 0.f}, // too short to be a direction: zero
        {false, {0.f, 1.f, 1.f}, 2.f * 0.70710678f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(EyebrowTrimmer::CalculateFacingArea(*Triangle(c.reversed), c.direction), c.want, 1e-5f)
            << c.reversed << " (" << c.direction.x << ", " << c.direction.y << ", " << c.direction.z << ")";
}

TEST(TrimmerMeasures, HairBitsPerCutFollowTheTierAndTheDraw)
{
    const int wanted[] = {1, 1, 2, 2, 3};
    for (int k = 1; k <= 5; ++k)
    {
        EXPECT_EQ(EyebrowTrimmer::ParticleCount(false, k), wanted[k - 1]) << k;
        EXPECT_EQ(EyebrowTrimmer::ParticleCount(true, k), 1) << k;
    }
}
} // namespace
