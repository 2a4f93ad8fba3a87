#pragma once
#include "engine/math/MathTypes.h"

#include <vector>

namespace engine
{

// A bounding-volume tree over a mesh's triangles for ray casts. Bullet's own mesh ray test
// walks every node the whole ray crosses; this one visits the nearer child first and stops
// at the nearest hit, which the paint tools' many rays per second need.
class TriangleTree
{
public:
    struct Hit
    {
        float distance = 0.f; // in units of the ray's direction
        int triangle = -1;
        float u = 0.f; // barycentric weights of the second and third corner
        float v = 0.f;
    };

    void Build(const std::vector<Vector3>& vertices, const std::vector<int>& indices);

    // The nearest front face crossed within [0, maxDistance]. A face's front is the side that
    // cross(corner1 - corner0, corner2 - corner0) points to: clockwise corners seen from the front
    // in the engine's left-handed space.
    bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, Hit& hit) const;

private:
    struct Node
    {
        Vector3 min{0.f};
        Vector3 max{0.f};
        int first = 0; // leaf: first triangle in m_Order; inner: the left child (the right follows it)
        int count = 0; // triangles in a leaf; 0 for an inner node
    };

    void BuildNode(int index, int begin, int end, const std::vector<Vector3>& centroids);

    std::vector<Node> m_Nodes;
    std::vector<int> m_Order; // triangle numbers, grouped by leaf
    std::vector<Vector3> m_Corners; // three per triangle, in m_Order's order
};

} // namespace engine
