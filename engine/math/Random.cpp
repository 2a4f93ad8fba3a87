/*
 * Draws random integers, floats, points, rotations and colours from one shared generator state.
 * NextUInt advances that state and the other draws are built on it, so a given seed or restored
 * state replays the same results only if the calls come in the same order. The seed is stored
 * apart from the state: InitState sets both, SetState only the state. There is no locking, so
 * callers on several threads must synchronise.
 */
#include "engine/math/Random.h"

#include "engine/math/Mathf.h"

#include <random>

namespace engine
{
namespace
{
std::uint32_t Rotl(std::uint32_t x, int k)
{
    // k must be 1 to 31; at 0 the right shift would be by 32, which is undefined.
    return (x << k) | (x >> (32 - k));
}

std::uint32_t& CurrentSeed()
{
    static std::uint32_t seed = std::random_device{}();
    return seed;
}

Random::State Seeded(std::uint32_t seed)
{
    Random::State state;
    std::uint32_t z = seed;
    for (std::uint32_t& word : state.words)
    {
        // Steps a counter and scrambles each value, so neighbouring seeds still give very
        // different words.
        z += 0x9e3779b9u;
        std::uint32_t x = z;
        x = (x ^ (x >> 16)) * 0x85ebca6bu;
        x = (x ^ (x >> 13)) * 0xc2b2ae35u;
        word = x ^ (x >> 16);
    }
    // xoshiro is stuck at all zeros; splitmix never yields four of them, but a restored state might.
    if (state.words == std::array<std::uint32_t, 4>{})
        state.words[0] = 1;
    return state;
}

Random::State& Current()
{
    // Seeded on first use from the stored seed, so Seed() reports the one actually in use.
    static Random::State state = Seeded(CurrentSeed());
    return state;
}

// An unbiased draw in [0, bound) for bound > 0 (Lemire's multiply-and-reject).
std::uint32_t Below(std::uint32_t bound)
{
    // The high half of the product is the result: a raw 0x40000000 with bound 6 gives 1.5 * 2^32,
    // so 1.
    std::uint64_t product = static_cast<std::uint64_t>(Random::NextUInt()) * bound;
    auto low = static_cast<std::uint32_t>(product);
    if (low < bound)
    {
        // This equals 2^32 mod bound, which is 4 for bound 6. Lower halves below it are redrawn,
        // as they would favour some results. It is always less than bound, so the check above
        // skips the division in most cases.
        const std::uint32_t threshold = (0u - bound) % bound;
        while (low < threshold)
        {
            product = static_cast<std::uint64_t>(Random::NextUInt()) * bound;
            low = static_cast<std::uint32_t>(product);
        }
    }
    return static_cast<std::uint32_t>(product >> 32);
}
} // namespace

void Random::InitState(std::uint32_t seed)
{
    CurrentSeed() = seed;
    Current() = Seeded(seed);
}

std::uint32_t Random::Seed()
{
    return CurrentSeed();
}

Random::State Random::StateFromSeed(std::uint32_t seed)
{
    return Seeded(seed);
}
Random::State Random::GetState()
{
    return Current();
}

void Random::SetState(const State& state)
{
    Current() = state;
    // An all-zero state would return 0 forever, so the stream of seed 0 replaces it. Seed() keeps
    // its earlier value.
    if (state.words == std::array<std::uint32_t, 4>{})
        Current() = Seeded(0);
}

std::uint32_t Random::NextUInt()
{
    auto& s = Current().words;
    // The result and t both need s[1] as it was before the update, and each xor below uses words
    // already changed, so the order is fixed.
    const std::uint32_t result = Rotl(s[1] * 5u, 7) * 9u;
    const std::uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 11);
    return result;
}

int Random::Range(int min, int max)
{
    // Consumes no draw, and keeps a bound of 0 away from Below.
    if (min == max)
        return min;
    // Unsigned arithmetic: the span of two ints can exceed INT_MAX.
    const auto umin = static_cast<std::uint32_t>(min);
    const auto umax = static_cast<std::uint32_t>(max);
    // max is exclusive in both directions: Range(2, 5) gives 2, 3 or 4, and Range(5, 2) gives 5, 4
    // or 3.
    if (min < max)
        return static_cast<int>(umin + Below(umax - umin));
    return static_cast<int>(umin - Below(umin - umax));
}

float Random::Range(float min, float max)
{
    const float t = Value();
    // Written so that t == 0 and t == 1 give the ends exactly.
    const float value = min * (1.f - t) + max * t;
    // Rounding could land just outside the ends; Min and Max also allow them in reverse order.
    return Mathf::Clamp(value, Mathf::Min(min, max), Mathf::Max(min, max));
}

float Random::Value()
{
    // 23 bits over 2^23 - 1 steps, so both 0 and 1 are reachable.
    return static_cast<float>(NextUInt() >> 9) / static_cast<float>(0x7fffff);
}

Vector3 Random::InsideUnitSphere()
{
    for (;;)
    {
        // Braces evaluate the draws left to right, which fixes their order for replay. About 52%
        // of the cube's points fall in the sphere, so the number of draws per call varies.
        const Vector3 p{Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f)};
        if (glm::dot(p, p) <= 1.f)
            return p;
    }
}

Vector2 Random::InsideUnitCircle()
{
    for (;;)
    {
        const Vector2 p{Range(-1.f, 1.f), Range(-1.f, 1.f)};
        if (glm::dot(p, p) <= 1.f)
            return p;
    }
}

Vector3 Random::OnUnitSphere()
{
    for (;;)
    {
        const Vector3 p = InsideUnitSphere();
        const float sqrLength = glm::dot(p, p);
        // Points near the centre have a poorly defined direction.
        if (sqrLength > 1e-4f)
            return p / std::sqrt(sqrLength);
    }
}

Quaternion Random::RotationUniform()
{
    // Shoemake's method: uniform over the rotation group.
    const float u1 = Value();
    const float u2 = Value() * 2.f * Mathf::PI;
    const float u3 = Value() * 2.f * Mathf::PI;
    // The squares of a and b sum to 1, so the quaternion is already unit length apart from
    // rounding.
    const float a = std::sqrt(1.f - u1);
    const float b = std::sqrt(u1);
    return glm::normalize(Quaternion(a * std::cos(u2), a * std::sin(u2), b * std::sin(u3), b * std::cos(u3)));
}

Color Random::ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax, float valueMin,
                       float valueMax, float alphaMin, float alphaMax)
{
    // Separate statements fix the order of the four draws; as arguments of one call their order
    // would be unspecified.
    const float h = Mathf::Lerp(hueMin, hueMax, Value());
    const float s = Mathf::Lerp(saturationMin, saturationMax, Value());
    const float v = Mathf::Lerp(valueMin, valueMax, Value());
    // The hdr flag lets a value range above 1 through unclamped.
    Color color = Color::HSVToRGB(h, s, v, true);
    color.a = Mathf::Lerp(alphaMin, alphaMax, Value());
    return color;
}
} // namespace engine
