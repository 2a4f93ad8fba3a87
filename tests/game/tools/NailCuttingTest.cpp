#include "engine/math/QuaternionMath.h"
#include "engine/object/GameObject.h"
#include "engine/render3d/Mesh.h"
#include "engine/testing/TestWorld.h"
#include "game/content/MeshBuilder.h"
#include "game/core/LevelData.h"
#include "game/core/assets/NailLevelsRefs.h"
#include "game/tools/nails/NailCutter.h"
#include "game/tools/nails/NailDoneProgress.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

namespace
{
using engine::Vector3;

std::shared_ptr<engine::Mesh> Cube(float side)
{
    MeshBuilder builder;
    builder.AddBox(Vector3(0.f), Vector3(side * 0.5f));
    return builder.Build("Cube");
}

// Areas are twice the surface (the sum of cross-product lengths), whatever the direction; the
// volume is the enclosed one, wherever the origin is.
TEST(NailCutting, AreaAndVolumeOfACube)
{
    const auto cube = Cube(2.f);
    for (const Vector3& direction : {Vector3(0.f, 0.f, -1.f), Vector3(1.f, 0.f, 0.f), Vector3(0.f)})
        EXPECT_NEAR(NailDoneProgress::CalculateFacingArea(*cube, direction), 2.f * 24.f, 1e-4f);
    EXPECT_NEAR(NailDoneProgress::VolumeOfMesh(*cube), 8.f, 1e-4f);
    MeshBuilder moved;
    moved.AddBox(Vector3(5.f, -3.f, 2.f), Vector3(1.f));
    EXPECT_NEAR(NailDoneProgress::VolumeOfMesh(*moved.Build("Moved")), 8.f, 1e-3f);
    EXPECT_FLOAT_EQ(NailDoneProgress::SignedVolumeOfTriangle(Vector3(1.f, 0.f, 0.f), Vector3(0.f, 1.f, 0.f), Vector3(0.f, 0.f, 1.f)),
                    1.f / 6.f);
}

// The tip's area is the measure: a mesh of half its area is half cut, and a level without a
// nail number measures against the first model.
TEST(NailCutting, CuttingProgressAgainstTheLevelsTip)
{
    NailLevelsRefs refs;
    refs.NailMesh = {{Cube(1.f), Cube(2.f)}, {Cube(1.f), Cube(4.f)}};
    LevelData level;
    struct Case
    {
        int nails;
        float side, want;
    };
    const Case cases[] = {{1, 2.f, 0.f}, {1, std::sqrt(2.f), 0.5f}, {2, 2.f, 0.75f}, {0, 2.f, 0.f}};
    for (const Case& c : cases)
    {
        level.nails = c.nails;
        const NailDoneProgress progress(level, refs);
        EXPECT_NEAR(progress.CuttingProgress(*Cube(c.side)), c.want, 1e-5f) << c.nails << " " << c.side;
    }
}

// A world plane through a point, with a normal, brought into a filter's space: the same points
// lie on it, and the same side is positive, under rotation and unequal scale.
TEST(NailCutting, PlaneBroughtIntoLocalSpace)
{
    engine::TestWorld world;
    engine::GameObject* object = engine::GameObject::Create("Nail");
    engine::Transform* filter = object->GetTransform();
    filter->SetPosition(Vector3(1.f, 2.f, -13.f));
    filter->SetRotation(engine::QuaternionMath::Euler(20.f, 35.f, -10.f));
    filter->SetLocalScale(Vector3(14.f, 3.f, 7.f));
    const Vector3 point(1.2f, 2.1f, -12.9f);
    const Vector3 normal = glm::normalize(Vector3(0.2f, -0.1f, -1.f));
    const engine::Plane local = NailCutter::LocalPlane(*filter, point, normal);
    EXPECT_NEAR(glm::length(local.Normal()), 1.f, 1e-5f);
    const Vector3 across = glm::normalize(glm::cross(normal, Vector3(0.f, 1.f, 0.f)));
    for (const Vector3& onPlane : {point, point + across * 0.3f, point + glm::cross(normal, across) * 0.2f})
        EXPECT_NEAR(local.GetDistanceToPoint(filter->InverseTransformPoint(onPlane)), 0.f, 1e-4f);
    EXPECT_GT(local.GetDistanceToPoint(filter->InverseTransformPoint(point + normal * 0.1f)), 0.f);
    EXPECT_LT(local.GetDistanceToPoint(filter->InverseTransformPoint(point - normal * 0.1f)), 0.f);
    // A filter scaled flat along the normal leaves no direction: the plane's normal is zero.
    filter->SetRotation(engine::QuaternionIdentity);
    filter->SetLocalScale(Vector3(1.f, 1.f, 0.f));
    EXPECT_EQ(NailCutter::LocalPlane(*filter, point, Vector3(0.f, 0.f, 1.f)).Normal(), Vector3(0.f));
}
} // namespace
