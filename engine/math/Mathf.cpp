#include "engine/math/Mathf.h"

#include <cstdint>

namespace engine::Mathf
{
namespace
{
int ToIntSaturated(float f)
{
    if (std::isnan(f))
        return 0;
    // 2^31 is exactly representable; anything at or above it does not fit.
    if (f >= 2147483648.f)
        return std::numeric_limits<int>::max();
    if (f <= -2147483648.f)
        return std::numeric_limits<int>::min();
    return static_cast<int>(f);
}

std::uint32_t HashLattice(std::uint32_t ix, std::uint32_t iy)
{
    std::uint32_t h = ix * 0x8da6b343u ^ iy * 0xd8163841u;
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    return h;
}

// Dot of the corner's pseudo-random gradient with the offset from that corner.
float Gradient(std::uint32_t ix, std::uint32_t iy, float dx, float dy)
{
    switch (HashLattice(ix, iy) & 7u)
    {
    case 0:
        return dx + dy;
    case 1:
        return -dx + dy;
    case 2:
        return dx - dy;
    case 3:
        return -dx - dy;
    case 4:
        return dx;
    case 5:
        return -dx;
    case 6:
        return dy;
    default:
        return -dy;
    }
}

float Fade(float t)
{
    return t * t * t * (t * (t * 6.f - 15.f) + 10.f);
}
} // namespace

float InverseLerp(float a, float b, float value)
{
    if (a == b)
        return 0.f;
    return Clamp01((value - a) / (b - a));
}

bool Approximately(float a, float b)
{
    return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.f);
}

float MoveTowards(float current, float target, float maxDelta)
{
    if (Abs(target - current) <= maxDelta)
        return target;
    return current + Sign(target - current) * maxDelta;
}

float Repeat(float t, float length)
{
    if (length == 0.f)
        return 0.f;
    return Clamp(t - std::floor(t / length) * length, 0.f, length);
}

float PingPong(float t, float length)
{
    t = Repeat(t, length * 2.f);
    return length - Abs(t - length);
}

float DeltaAngle(float current, float target)
{
    float delta = Repeat(target - current, 360.f);
    if (delta > 180.f)
        delta -= 360.f;
    return delta;
}

float LerpAngle(float a, float b, float t)
{
    return a + DeltaAngle(a, b) * Clamp01(t);
}

float MoveTowardsAngle(float current, float target, float maxDelta)
{
    const float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta)
        return target;
    return MoveTowards(current, current + delta, maxDelta);
}

float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                 float deltaTime)
{
    if (!(deltaTime > 0.f))
        return current;
    smoothTime = Max(0.0001f, smoothTime);
    const float omega = 2.f / smoothTime;
    const float x = omega * deltaTime;
    // A cheap, accurate stand-in for exp(-x) over the range a frame produces.
    const float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);

    const float maxChange = maxSpeed * smoothTime;
    const float change = Clamp(current - target, -maxChange, maxChange);
    const float limitedTarget = current - change;

    const float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    float output = limitedTarget + (change + temp) * decay;

    // Arriving fast, the spring would swing past the target (or away from it when it sits on it
    // with speed left); stop there instead.
    const bool passed =
        current < target ? output > target : (current > target ? output < target : output != target);
    if (passed)
    {
        output = target;
        currentVelocity = 0.f;
    }
    return output;
}

float Round(float f)
{
    // The default rounding mode (the engine never changes it) takes halves to the even
    // neighbour; adding +0 makes a negative zero positive.
    return std::nearbyint(f) + 0.f;
}

int RoundToInt(float f)
{
    return ToIntSaturated(Round(f));
}
int FloorToInt(float f)
{
    return ToIntSaturated(std::floor(f));
}
int CeilToInt(float f)
{
    return ToIntSaturated(std::ceil(f));
}

float PerlinNoise(float x, float y)
{
    if (!std::isfinite(x) || !std::isfinite(y))
        return 0.5f;
    const float fx = std::floor(x);
    const float fy = std::floor(y);
    // Wrapping the lattice keeps huge coordinates defined; the pattern repeats every 2^32 units.
    const auto ix = static_cast<std::uint32_t>(static_cast<std::int64_t>(std::fmod(fx, 4294967296.f)));
    const auto iy = static_cast<std::uint32_t>(static_cast<std::int64_t>(std::fmod(fy, 4294967296.f)));
    const float dx = x - fx;
    const float dy = y - fy;

    const float n00 = Gradient(ix, iy, dx, dy);
    const float n10 = Gradient(ix + 1, iy, dx - 1.f, dy);
    const float n01 = Gradient(ix, iy + 1, dx, dy - 1.f);
    const float n11 = Gradient(ix + 1, iy + 1, dx - 1.f, dy - 1.f);

    const float u = Fade(dx);
    const float v = Fade(dy);
    const float n = LerpUnclamped(LerpUnclamped(n00, n10, u), LerpUnclamped(n01, n11, u), v);
    return Clamp01(0.5f + 0.5f * n);
}
} // namespace engine::Mathf
