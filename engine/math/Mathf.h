#pragma once
#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::Mathf
{
inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.f;
inline constexpr float Rad2Deg = 180.f / PI;
// The smallest positive float, as the original engine defines it; use Approximately to compare.
inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
inline constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

inline float Abs(float f)
{
    return std::fabs(f);
}
inline int Abs(int i)
{
    return i < 0 ? -i : i;
}
inline float Min(float a, float b)
{
    return a < b ? a : b;
}
inline float Max(float a, float b)
{
    return a > b ? a : b;
}
inline int Min(int a, int b)
{
    return a < b ? a : b;
}
inline int Max(int a, int b)
{
    return a > b ? a : b;
}
inline float Sqrt(float f)
{
    return std::sqrt(f);
}
inline float Pow(float f, float p)
{
    return std::pow(f, p);
}
inline float Exp(float f)
{
    return std::exp(f);
}
inline float Log(float f)
{
    return std::log(f);
}
inline float Sin(float radians)
{
    return std::sin(radians);
}
inline float Cos(float radians)
{
    return std::cos(radians);
}
inline float Tan(float radians)
{
    return std::tan(radians);
}
inline float Asin(float f)
{
    return std::asin(f);
}
inline float Acos(float f)
{
    return std::acos(f);
}
inline float Atan(float f)
{
    return std::atan(f);
}
inline float Atan2(float y, float x)
{
    return std::atan2(y, x);
}
inline float Floor(float f)
{
    return std::floor(f);
}
inline float Ceil(float f)
{
    return std::ceil(f);
}
// 1 for zero, as in the original engine.
inline float Sign(float f)
{
    return f >= 0.f ? 1.f : -1.f;
}

inline float Clamp(float value, float min, float max)
{
    return value < min ? min : (value > max ? max : value);
}
inline int Clamp(int value, int min, int max)
{
    return value < min ? min : (value > max ? max : value);
}
inline float Clamp01(float value)
{
    return Clamp(value, 0.f, 1.f);
}

inline float LerpUnclamped(float a, float b, float t)
{
    return a + (b - a) * t;
}
inline float Lerp(float a, float b, float t)
{
    return LerpUnclamped(a, b, Clamp01(t));
}
// 0 when a == b rather than a division by zero.
float InverseLerp(float a, float b, float value);

bool Approximately(float a, float b);
float MoveTowards(float current, float target, float maxDelta);

// t wrapped into [0, length].
float Repeat(float t, float length);
// t bounced back and forth between 0 and length.
float PingPong(float t, float length);

// Shortest signed difference between two angles in degrees, in (-180, 180].
float DeltaAngle(float current, float target);
float LerpAngle(float a, float b, float t);
float MoveTowardsAngle(float current, float target, float maxDelta);

// A critically damped spring towards target that never overshoots it. deltaTime is explicit
// because the frame clock lives above this library: pass Time::DeltaTime().
float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                 float deltaTime);

// Banker's rounding: halves go to the even neighbour (0.5 -> 0, 1.5 -> 2, 2.5 -> 2).
float Round(float f);
// The int conversions saturate at the int range and read NaN as 0 instead of being undefined.
int RoundToInt(float f);
int FloorToInt(float f);
int CeilToInt(float f);

// Smooth deterministic 2D gradient noise, in [0, 1]; the same point gives the same value in every run.
float PerlinNoise(float x, float y);
} // namespace engine::Mathf
