#pragma once
#include "engine/math/MathTypes.h"

// Vector helpers with the original engine's meanings: angles in degrees, Normalized of a tiny
// vector is zero rather than NaN, Lerp clamps t.
namespace engine::VectorMath
{
float Magnitude(const Vector2& v);
float Magnitude(const Vector3& v);
float SqrMagnitude(const Vector2& v);
float SqrMagnitude(const Vector3& v);
float Distance(const Vector2& a, const Vector2& b);
float Distance(const Vector3& a, const Vector3& b);
Vector2 Normalized(const Vector2& v);
Vector3 Normalized(const Vector3& v);
float Dot(const Vector2& a, const Vector2& b);
float Dot(const Vector3& a, const Vector3& b);
Vector3 Cross(const Vector3& a, const Vector3& b);
Vector2 Scale(const Vector2& a, const Vector2& b);
Vector3 Scale(const Vector3& a, const Vector3& b);

Vector2 Lerp(const Vector2& a, const Vector2& b, float t);
Vector3 Lerp(const Vector3& a, const Vector3& b, float t);
Vector4 Lerp(const Vector4& a, const Vector4& b, float t);
Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t);
Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t);
Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta);
Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta);
Vector2 ClampMagnitude(const Vector2& v, float maxLength);
Vector3 ClampMagnitude(const Vector3& v, float maxLength);

// Unsigned angle in degrees, [0, 180]; 0 when either vector is zero.
float Angle(const Vector2& from, const Vector2& to);
float Angle(const Vector3& from, const Vector3& to);
// Positive counter-clockwise (x towards y).
float SignedAngle(const Vector2& from, const Vector2& to);
// Signed so that QuaternionMath::AngleAxis(result, axis) turns from towards to.
float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);

Vector3 Project(const Vector3& v, const Vector3& onNormal);
Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal);
Vector2 Reflect(const Vector2& direction, const Vector2& normal);
Vector3 Reflect(const Vector3& direction, const Vector3& normal);
} // namespace engine::VectorMath
