#pragma once
#include "engine/math/MathTypes.h"

// Rotations with the original engine's conventions: left-handed, +y up, +z forward, degrees.
// Euler(x, y, z) turns about z first, then x, then y.
namespace engine::QuaternionMath
{
Quaternion Identity();
Quaternion Euler(float x, float y, float z);
Quaternion Euler(const Vector3& degrees);
// Each angle read back in [0, 360).
Vector3 EulerAngles(const Quaternion& q);
Quaternion AngleAxis(float degrees, const Vector3& axis);

// Forward maps onto forward, up onto the closest direction to up. A zero forward logs and gives
// identity; an up parallel to forward falls back to the shortest turn from +z.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vec3::up);
Quaternion FromToRotation(const Vector3& from, const Vector3& to);

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
// Component-wise along the shorter arc, normalised: cheaper than Slerp, not constant speed.
Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);

// Degrees between two orientations, [0, 180].
float Angle(const Quaternion& a, const Quaternion& b);
float Dot(const Quaternion& a, const Quaternion& b);
Quaternion Inverse(const Quaternion& q);
Quaternion Normalize(const Quaternion& q);
Vector3 Rotate(const Quaternion& q, const Vector3& v);
} // namespace engine::QuaternionMath
