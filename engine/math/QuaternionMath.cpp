/*
 * Builds, converts, blends and measures rotations on top of glm, converting between the degrees
 * used here and glm's radians. Slerp and Lerp only clamp t and pass it on to their unclamped
 * versions. RotateTowards uses Angle to turn a step in degrees into such a t. Where a direction or
 * length is too small to divide by, the guarded functions give identity.
 */
#include "engine/math/QuaternionMath.h"

#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/quaternion.hpp>

namespace engine::QuaternionMath
{
namespace
{
// The vectors become the matrix columns, the images of +x, +y and +z. They must be unit length and
// perpendicular, with right = cross(up, forward), or the matrix is not a rotation.
Quaternion FromBasis(const Vector3& right, const Vector3& up, const Vector3& forward)
{
    return glm::normalize(glm::quat_cast(glm::mat3(right, up, forward)));
}

float WrapDegrees(float radians)
{
    const float degrees = Mathf::Repeat(radians * Mathf::Rad2Deg, 360.f);
    // Repeat may give exactly 360 for a tiny negative angle.
    return degrees >= 360.f ? 0.f : degrees;
}
} // namespace

Quaternion Identity()
{
    return QuaternionIdentity;
}

Quaternion Euler(float x, float y, float z)
{
    const Quaternion qx = glm::angleAxis(x * Mathf::Deg2Rad, Vec3::right);
    const Quaternion qy = glm::angleAxis(y * Mathf::Deg2Rad, Vec3::up);
    const Quaternion qz = glm::angleAxis(z * Mathf::Deg2Rad, Vec3::forward);
    // A quaternion product applies its right factor first. EulerAngles unpacks exactly this order,
    // so the two must change together.
    return qy * qx * qz;
}

Quaternion Euler(const Vector3& degrees)
{
    return Euler(degrees.x, degrees.y, degrees.z);
}

Vector3 EulerAngles(const Quaternion& q)
{
    // m = Ry * Rx * Rz; glm indexes m[column][row].
    const glm::mat3 m = glm::mat3_cast(Normalize(q));
    // This element is -sin(x). Rounding can push it slightly past 1, where asin would give NaN.
    const float sinX = Mathf::Clamp(-m[2][1], -1.f, 1.f);
    const float x = std::asin(sinX);
    float y;
    float z;
    if (std::fabs(sinX) < 0.99999f)
    {
        // Both arguments carry the same factor cos(x), which cancels while it is above zero. Close
        // to 90 degrees it vanishes, hence the other branch.
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    }
    else
    {
        // Looking straight up or down, y and z turn about the same axis: put it all in y.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.f;
    }
    // A pitch of -30 degrees reads back as 330.
    return {WrapDegrees(x), WrapDegrees(y), WrapDegrees(z)};
}

Quaternion AngleAxis(float degrees, const Vector3& axis)
{
    const float length = glm::length(axis);
    if (length < 1e-6f)
        return QuaternionIdentity;
    return glm::angleAxis(degrees * Mathf::Deg2Rad, axis / length);
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up)
{
    const float forwardLength = glm::length(forward);
    if (forwardLength < 1e-6f)
    {
        Debug::Log("Look rotation viewing vector is zero");
        return QuaternionIdentity;
    }
    const Vector3 z = forward / forwardLength;
    const Vector3 side = glm::cross(up, z);
    const float sideLength = glm::length(side);
    // A zero up vector ends here too, as its cross product is also zero.
    if (sideLength < 1e-6f)
        return FromToRotation(Vec3::forward, z);
    const Vector3 x = side / sideLength;
    // The given up need not be perpendicular to forward; the second cross product supplies one
    // that is.
    return FromBasis(x, glm::cross(z, x), z);
}

Quaternion FromToRotation(const Vector3& from, const Vector3& to)
{
    const float fromLength = glm::length(from);
    const float toLength = glm::length(to);
    if (fromLength < 1e-6f || toLength < 1e-6f)
        return QuaternionIdentity;
    // glm picks a perpendicular axis for opposite vectors.
    return glm::rotation(from / fromLength, to / toLength);
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t)
{
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t)
{
    return glm::normalize(glm::slerp(a, b, t));
}

Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t)
{
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t)
{
    // q and -q are the same rotation; flipping the sign when the dot is negative makes the blend
    // take the shorter arc.
    const Quaternion target = glm::dot(a, b) < 0.f ? -b : b;
    const Quaternion blended = a * (1.f - t) + target * t;
    const float length = glm::length(blended);
    return length > 1e-12f ? blended / length : QuaternionIdentity;
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta)
{
    const float angle = Angle(from, to);
    // Angle returns exactly 0 below roughly 0.16 degrees, so the turn lands on the target instead
    // of dividing by zero.
    if (angle == 0.f)
        return to;
    // For 90 degrees apart and a step of 30, t is 1/3; a step of 120 is capped at 1. A negative
    // step has no lower cap and turns away from the target.
    return SlerpUnclamped(from, to, Mathf::Min(1.f, maxDegreesDelta / angle));
}

float Angle(const Quaternion& a, const Quaternion& b)
{
    // The absolute value treats q and -q as equal, and the cap keeps acos in its domain.
    const float dot = Mathf::Min(std::fabs(glm::dot(Normalize(a), Normalize(b))), 1.f);
    // Within float noise of 1 counts as the same orientation.
    if (dot > 1.f - 1e-6f)
        return 0.f;
    // The dot is the cosine of half the angle: 0.7071 gives 45 degrees, doubled to 90.
    return std::acos(dot) * 2.f * Mathf::Rad2Deg;
}

float Dot(const Quaternion& a, const Quaternion& b)
{
    return glm::dot(a, b);
}
Quaternion Inverse(const Quaternion& q)
{
    return glm::inverse(q);
}

Quaternion Normalize(const Quaternion& q)
{
    const float length = glm::length(q);
    return length > 1e-12f ? q / length : QuaternionIdentity;
}

Vector3 Rotate(const Quaternion& q, const Vector3& v)
{
    return q * v;
}
} // namespace engine::QuaternionMath
