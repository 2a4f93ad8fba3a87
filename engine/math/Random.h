#pragma once
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"

#include <array>
#include <cstdint>
#include <type_traits>

namespace engine
{
// The engine-wide random source. The generator is xoshiro128** seeded through splitmix32, both
// written here, so a seed gives the same sequence on every platform and standard library.
// Main thread only. Until InitState is called the seed comes from the system's entropy.
class Random
{
public:
    struct State
    {
        std::array<std::uint32_t, 4> words{};
        bool operator==(const State&) const = default;
    };

    static void InitState(std::uint32_t seed);
    // The seed the stream last started from: InitState's, or the one drawn from entropy.
    static std::uint32_t Seed();
    // The state InitState(seed) would set, for a generator of the caller's own: swapped in with
    // SetState around its draws, it never shifts the engine's stream.
    static State StateFromSeed(std::uint32_t seed);
    // Save and restore the stream, so a caller can draw without disturbing later draws.
    static State GetState();
    static void SetState(const State& state);

    // [min, max): max itself is never drawn. min == max gives min; min > max gives a value in
    // (max, min], counted down from min.
    static int Range(int min, int max);
    // [min, max], both ends included; either order.
    static float Range(float min, float max);
    // Mixed arguments: whole numbers use the int form, anything with a fraction the float form.
    template <typename A, typename B>
    requires std::is_arithmetic_v<A> && std::is_arithmetic_v<B>
    static auto Range(A min, B max)
    {
        if constexpr (std::is_integral_v<A> && std::is_integral_v<B>)
            return Range(static_cast<int>(min), static_cast<int>(max));
        else
            return Range(static_cast<float>(min), static_cast<float>(max));
    }

    // [0, 1], both ends included.
    static float Value();
    static Vector3 InsideUnitSphere();
    static Vector2 InsideUnitCircle();
    static Vector3 OnUnitSphere();
    static Quaternion RotationUniform();
    static Color ColorHSV(float hueMin = 0.f, float hueMax = 1.f, float saturationMin = 0.f,
                          float saturationMax = 1.f, float valueMin = 0.f, float valueMax = 1.f,
                          float alphaMin = 1.f, float alphaMax = 1.f);

    // The next raw 32 bits of the stream.
    static std::uint32_t NextUInt();
};
} // namespace engine
