/*
 * Sorts a mesh's triangles into a binary tree of boxes and finds the nearest front face that a ray
 * crosses. Build has BuildNode permute m_Order until every leaf owns a contiguous range, then
 * copies the corners in that order and fits the boxes last. Raycast walks the nodes with its own
 * stack and shortens its reach at each hit, so farther boxes drop out. The tree keeps copies of
 * the positions, so a changed mesh needs a new Build.
 */
#include "engine/physics/TriangleTree.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine
{
namespace
{
constexpr int kLeafSize = 4;

// Where the ray enters the box, or infinity when it misses it before `limit`.
float EnterBox(const Vector3& min, const Vector3& max, const Vector3& origin, const Vector3& inverse, float limit)
{
    // Distances along the ray to the two planes of each axis. A direction component of 0 makes
    // them infinite: of opposite sign with the origin between the planes, so that axis sets no
    // bound, and of equal sign with it outside, so the box is missed.
    const Vector3 t0 = (min - origin) * inverse;
    const Vector3 t1 = (max - origin) * inverse;
    const Vector3 near = glm::min(t0, t1);
    const Vector3 far = glm::max(t0, t1);
    // The 0 lets an origin inside the box enter at once and rules out boxes behind it. For a box
    // from x = 2 to 4 and a ray from 0 along +x, enter is 2 and leave 4; a limit of 1 lowers leave
    // to 1 and the box is missed.
    const float enter = std::max({near.x, near.y, near.z, 0.f});
    const float leave = std::min({far.x, far.y, far.z, limit});
    return enter <= leave ? enter : std::numeric_limits<float>::infinity();
}
} // namespace

void TriangleTree::Build(const std::vector<Vector3>& vertices, const std::vector<int>& indices)
{
    const int triangles = int(indices.size() / 3);
    // Cleared before the early return below, so that a mesh without triangles leaves an empty
    // tree, which Raycast reports as a miss.
    m_Nodes.clear();
    m_Order.resize(size_t(triangles));
    std::vector<Vector3> centroids(static_cast<size_t>(triangles));
    for (int t = 0; t < triangles; ++t)
    {
        m_Order[size_t(t)] = t;
        centroids[size_t(t)] = (vertices[size_t(indices[size_t(3 * t)])] + vertices[size_t(indices[size_t(3 * t + 1)])] +
                                vertices[size_t(indices[size_t(3 * t + 2)])]) / 3.f;
    }
    if (triangles == 0)
        return;
    m_Nodes.reserve(size_t(2 * triangles));
    m_Corners.clear();
    m_Corners.reserve(size_t(3 * triangles));
    // The corners are copied so that a leaf's triangles sit side by side in memory.
    std::vector<Vector3> corners(static_cast<size_t>(3 * triangles));
    for (int t = 0; t < triangles; ++t)
        for (int k = 0; k < 3; ++k)
            corners[size_t(3 * t + k)] = vertices[size_t(indices[size_t(3 * t + k)])];
    // The root has to be node 0, where Raycast starts.
    m_Nodes.emplace_back();
    BuildNode(0, 0, triangles, centroids);
    // Leaves of two to four triangles make fewer nodes than triangles: half the room reserved.
    m_Nodes.shrink_to_fit();
    for (int t : m_Order)
        for (int k = 0; k < 3; ++k)
            m_Corners.push_back(corners[size_t(3 * t + k)]);
    // Bounds last, bottom up, from the final corner layout.
    for (int n = int(m_Nodes.size()) - 1; n >= 0; --n)
    {
        // Children are always appended after their parent, so counting down finds both child boxes
        // finished before the parent joins them.
        Node& node = m_Nodes[size_t(n)];
        if (node.count > 0)
        {
            node.min = node.max = m_Corners[size_t(3 * node.first)];
            for (int i = 3 * node.first; i < 3 * (node.first + node.count); ++i)
            {
                node.min = glm::min(node.min, m_Corners[size_t(i)]);
                node.max = glm::max(node.max, m_Corners[size_t(i)]);
            }
        }
        else
        {
            const Node& left = m_Nodes[size_t(node.first)];
            const Node& right = m_Nodes[size_t(node.first + 1)];
            node.min = glm::min(left.min, right.min);
            node.max = glm::max(left.max, right.max);
        }
    }
}

// Splits the range [begin, end) of m_Order in half until it fits a leaf. Ten triangles become 0-5
// and 5-10 in nodes 1 and 2; node 1 then splits into 0-2 and 2-5 in nodes 3 and 4, node 2 into 5-7
// and 7-10 in nodes 5 and 6.
void TriangleTree::BuildNode(int index, int begin, int end, const std::vector<Vector3>& centroids)
{
    if (end - begin <= kLeafSize)
    {
        m_Nodes[size_t(index)].first = begin;
        m_Nodes[size_t(index)].count = end - begin;
        return;
    }
    Vector3 low = centroids[size_t(m_Order[size_t(begin)])], high = low;
    for (int i = begin; i < end; ++i)
    {
        low = glm::min(low, centroids[size_t(m_Order[size_t(i)])]);
        high = glm::max(high, centroids[size_t(m_Order[size_t(i)])]);
    }
    // Halves along the longest side keep the tree balanced, so its depth stays near log2(n).
    const Vector3 extent = high - low;
    const int axis = extent.x >= extent.y && extent.x >= extent.z ? 0 : (extent.y >= extent.z ? 1 : 2);
    const int middle = (begin + end) / 2;
    // A partial sort is enough: nothing before the middle lies beyond it on the axis. The cut goes
    // by count, not position, so triangles with equal centroids are still divided and the
    // recursion ends.
    std::nth_element(m_Order.begin() + begin, m_Order.begin() + middle, m_Order.begin() + end,
                     [&](int a, int b) { return centroids[size_t(a)][axis] < centroids[size_t(b)][axis]; });
    // Both children are added before either is filled, which keeps them side by side; the right
    // one is found as first + 1. The nodes are reached by index because growing the vector could
    // move them.
    const int left = int(m_Nodes.size());
    m_Nodes.emplace_back();
    m_Nodes.emplace_back();
    m_Nodes[size_t(index)].first = left;
    m_Nodes[size_t(index)].count = 0;
    BuildNode(left, begin, middle, centroids);
    BuildNode(left + 1, middle, end, centroids);
}

// Leaves `hit` untouched when nothing is crossed. The direction need not have unit length, as
// distances are counted in multiples of it.
bool TriangleTree::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, Hit& hit) const
{
    if (m_Nodes.empty())
        return false;
    const Vector3 inverse(1.f / direction.x, 1.f / direction.y, 1.f / direction.z);
    float best = maxDistance;
    bool found = false;
    int stack[64]; // the tree is balanced: its depth is about log2 of the triangle count
    int top = 0;
    if (EnterBox(m_Nodes[0].min, m_Nodes[0].max, origin, inverse, best) == std::numeric_limits<float>::infinity())
        return false;
    stack[top++] = 0;
    while (top > 0)
    {
        const Node& node = m_Nodes[size_t(stack[--top])];
        if (node.count > 0)
        {
            for (int i = node.first; i < node.first + node.count; ++i)
            {
                const Vector3& p0 = m_Corners[size_t(3 * i)];
                const Vector3 e1 = m_Corners[size_t(3 * i + 1)] - p0;
                const Vector3 e2 = m_Corners[size_t(3 * i + 2)] - p0;
                const Vector3 p = glm::cross(direction, e2);
                const float det = glm::dot(e1, p);
                // det = -dot(direction, cross(e1, e2)): positive when the front faces the ray.
                if (det < 1e-20f)
                    continue;
                const float inv = 1.f / det;
                const Vector3 s = origin - p0;
                // The crossing is (1 - u - v) * p0 + u * p1 + v * p2, inside the triangle while no
                // weight is negative. Testing u first spares the second cross product for many
                // misses.
                const float u = glm::dot(s, p) * inv;
                if (u < 0.f || u > 1.f)
                    continue;
                const Vector3 q = glm::cross(s, e1);
                const float v = glm::dot(direction, q) * inv;
                if (v < 0.f || u + v > 1.f)
                    continue;
                const float t = glm::dot(e2, q) * inv;
                if (t < 0.f || t > best)
                    continue;
                // From here on, boxes and triangles beyond this hit are rejected. Nodes already on
                // the stack are still opened, but their contents are measured against the shorter
                // reach.
                best = t;
                found = true;
                // m_Order turns the place in the leaf back into the triangle's number in the index
                // list given to Build.
                hit = {t, m_Order[size_t(i)], u, v};
            }
            continue;
        }
        const int left = node.first;
        const int right = node.first + 1;
        const float enterLeft = EnterBox(m_Nodes[size_t(left)].min, m_Nodes[size_t(left)].max, origin, inverse, best);
        const float enterRight = EnterBox(m_Nodes[size_t(right)].min, m_Nodes[size_t(right)].max, origin, inverse, best);
        // The nearer child goes on the stack last, so it is searched first.
        const bool leftFirst = enterLeft <= enterRight;
        const float nearEnter = leftFirst ? enterLeft : enterRight;
        const float farEnter = leftFirst ? enterRight : enterLeft;
        if (farEnter != std::numeric_limits<float>::infinity() && top < 63)
            stack[top++] = leftFirst ? right : left;
        if (nearEnter != std::numeric_limits<float>::infinity() && top < 63)
            stack[top++] = leftFirst ? left : right;
    }
    return found;
}

} // namespace engine
