/*
 * Implements the vector helpers on top of glm. Where the 2D and 3D forms share guards against zero
 * length or rounding, both call one template in the unnamed namespace, so a change there affects
 * both sizes. Everything is a pure function of its arguments.
 */
#include "engine/math/VectorMath.h"

#include "engine/math/Mathf.h"

#include <glm/geometric.hpp>

namespace engine::VectorMath
{
namespace
{
// Below this length a vector has no usable direction.
constexpr float kNormalizeEpsilon = 1e-5f;

template <typename V> V NormalizedOf(const V& v)
{
    const float length = glm::length(v);
    return length > kNormalizeEpsilon ? v / length : V(0.f);
}

// Steps along the unit direction to the target without overshooting: from 0 towards 10 with a
// delta of 3 gives 3, and from 8 it gives 10.
template <typename V> V MoveTowardsOf(const V& current, const V& target, float maxDistanceDelta)
{
    const V delta = target - current;
    const float sqrDistance = glm::dot(delta, delta);
    // Equal points must return here, or the division below would be by zero. A negative delta
    // skips the distance test, since its square would look like a positive reach, and moves away
    // from the target.
    if (sqrDistance == 0.f || (maxDistanceDelta >= 0.f && sqrDistance <= maxDistanceDelta * maxDistanceDelta))
        return target;
    return current + delta / std::sqrt(sqrDistance) * maxDistanceDelta;
}

template <typename V> V ClampMagnitudeOf(const V& v, float maxLength)
{
    const float sqrLength = glm::dot(v, v);
    // Comparing squares spares the root for short vectors. A zero vector also leaves here, before
    // the division.
    if (sqrLength <= maxLength * maxLength)
        return v;
    return v / std::sqrt(sqrLength) * maxLength;
}

template <typename V> float AngleOf(const V& from, const V& to)
{
    const float denominator = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    if (denominator < 1e-15f)
        return 0.f;
    // Rounding can push the ratio for parallel vectors slightly past 1, where acos gives NaN,
    // hence the clamp.
    return std::acos(Mathf::Clamp(glm::dot(from, to) / denominator, -1.f, 1.f)) * Mathf::Rad2Deg;
}
} // namespace

float Magnitude(const Vector2& v)
{
    return glm::length(v);
}
float Magnitude(const Vector3& v)
{
    return glm::length(v);
}
float SqrMagnitude(const Vector2& v)
{
    return glm::dot(v, v);
}
float SqrMagnitude(const Vector3& v)
{
    return glm::dot(v, v);
}
float Distance(const Vector2& a, const Vector2& b)
{
    return glm::length(a - b);
}
float Distance(const Vector3& a, const Vector3& b)
{
    return glm::length(a - b);
}
Vector2 Normalized(const Vector2& v)
{
    return NormalizedOf(v);
}
Vector3 Normalized(const Vector3& v)
{
    return NormalizedOf(v);
}
float Dot(const Vector2& a, const Vector2& b)
{
    return glm::dot(a, b);
}
float Dot(const Vector3& a, const Vector3& b)
{
    return glm::dot(a, b);
}
Vector3 Cross(const Vector3& a, const Vector3& b)
{
    return glm::cross(a, b);
}
Vector2 Scale(const Vector2& a, const Vector2& b)
{
    return a * b;
}
Vector3 Scale(const Vector3& a, const Vector3& b)
{
    return a * b;
}

Vector2 Lerp(const Vector2& a, const Vector2& b, float t)
{
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}
Vector3 Lerp(const Vector3& a, const Vector3& b, float t)
{
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}
Vector4 Lerp(const Vector4& a, const Vector4& b, float t)
{
    return a + (b - a) * Mathf::Clamp01(t);
}
Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t)
{
    return a + (b - a) * t;
}
Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t)
{
    return a + (b - a) * t;
}

Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta)
{
    return MoveTowardsOf(current, target, maxDistanceDelta);
}

Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta)
{
    return MoveTowardsOf(current, target, maxDistanceDelta);
}

Vector2 ClampMagnitude(const Vector2& v, float maxLength)
{
    return ClampMagnitudeOf(v, maxLength);
}
Vector3 ClampMagnitude(const Vector3& v, float maxLength)
{
    return ClampMagnitudeOf(v, maxLength);
}

float Angle(const Vector2& from, const Vector2& to)
{
    return AngleOf(from, to);
}
float Angle(const Vector3& from, const Vector3& to)
{
    return AngleOf(from, to);
}

// The sign comes from the 2D cross product: from (1,0) to (0,1) it is 1, giving +90, and swapped
// it gives -90.
float SignedAngle(const Vector2& from, const Vector2& to)
{
    return AngleOf(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
}

// Only the side of the plane that axis points to matters, not its length.
float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis)
{
    return AngleOf(from, to) * Mathf::Sign(glm::dot(axis, glm::cross(from, to)));
}

// Dividing by the squared length means onNormal need not be unit length: (2,3,0) onto (2,0,0) has
// dot 4 over 4, giving (2,0,0).
Vector3 Project(const Vector3& v, const Vector3& onNormal)
{
    const float sqrLength = glm::dot(onNormal, onNormal);
    if (sqrLength < Mathf::Epsilon)
        return Vector3(0.f);
    return onNormal * (glm::dot(v, onNormal) / sqrLength);
}

// A near-zero normal projects to zero, so v comes back unchanged.
Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal)
{
    return v - Project(v, planeNormal);
}

// The normal must be unit length, as nothing here divides by it: (1,-1) off (0,1) has dot -1 and
// gives (1,1).
Vector2 Reflect(const Vector2& direction, const Vector2& normal)
{
    return direction - 2.f * glm::dot(normal, direction) * normal;
}

Vector3 Reflect(const Vector3& direction, const Vector3& normal)
{
    return direction - 2.f * glm::dot(normal, direction) * normal;
}
} // namespace engine::VectorMath
