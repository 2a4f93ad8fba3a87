/*
 * Packs floats, ints, vectors, colours and quaternions into one plain struct, so records, getters
 * and setters need no template parameter. A TweenValueTraits specialisation per type names its
 * plugin and converts both ways. The struct carries no type tag, so a value must be unpacked with
 * the traits that packed it.
 */
#pragma once
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"

#include <cstdint>
#include <type_traits>

namespace engine
{

// What a tween animates and how its value is computed; one per kind of tween.
enum class TweenPlugin : std::uint8_t
{
    None, // delayed calls and sequences
    Float,
    Int,
    Vector2,
    Vector3,
    Vector4,
    Color,
    Quaternion,
    Rotate,  // Euler angles with a RotateMode
    Vibrate, // punch and shake: offsets through waypoints
    Jump,
    Path,
};

// A value of any tweened type, so one pooled record serves them all.
struct TweenValue
{
    // Pack leaves unused components at 0, so start + change x ease can run over all four and still
    // give 0 there.
    Vector4 v{0.f};
    // Kept out of v because a float holds whole numbers exactly only up to 2^24: 16777217 would
    // come back as 16777216.
    int i = 0;
};

template <class T> struct TweenValueTraits;

template <> struct TweenValueTraits<float>
{
    static constexpr TweenPlugin plugin = TweenPlugin::Float;
    static TweenValue Pack(float f) { return {{f, 0.f, 0.f, 0.f}, 0}; }
    static float Unpack(const TweenValue& value) { return value.v.x; }
};
template <> struct TweenValueTraits<int>
{
    static constexpr TweenPlugin plugin = TweenPlugin::Int;
    static TweenValue Pack(int i) { return {Vector4{0.f}, i}; }
    static int Unpack(const TweenValue& value) { return value.i; }
};
template <> struct TweenValueTraits<Vector2>
{
    static constexpr TweenPlugin plugin = TweenPlugin::Vector2;
    static TweenValue Pack(const Vector2& v) { return {{v.x, v.y, 0.f, 0.f}, 0}; }
    static Vector2 Unpack(const TweenValue& value) { return {value.v.x, value.v.y}; }
};
template <> struct TweenValueTraits<Vector3>
{
    static constexpr TweenPlugin plugin = TweenPlugin::Vector3;
    static TweenValue Pack(const Vector3& v) { return {{v.x, v.y, v.z, 0.f}, 0}; }
    static Vector3 Unpack(const TweenValue& value) { return {value.v.x, value.v.y, value.v.z}; }
};
template <> struct TweenValueTraits<Vector4>
{
    static constexpr TweenPlugin plugin = TweenPlugin::Vector4;
    static TweenValue Pack(const Vector4& v) { return {v, 0}; }
    static Vector4 Unpack(const TweenValue& value) { return value.v; }
};
template <> struct TweenValueTraits<Color>
{
    static constexpr TweenPlugin plugin = TweenPlugin::Color;
    static TweenValue Pack(const Color& c) { return {c.ToVector4(), 0}; }
    static Color Unpack(const TweenValue& value) { return Color(value.v); }
};
template <> struct TweenValueTraits<Quaternion>
{
    static constexpr TweenPlugin plugin = TweenPlugin::Quaternion;
    static TweenValue Pack(const Quaternion& q) { return {{q.x, q.y, q.z, q.w}, 0}; }
    // Quaternion takes w first but v stores it last: identity is held as (0, 0, 0, 1) and rebuilt
    // from 1, 0, 0, 0.
    static Quaternion Unpack(const TweenValue& value) { return {value.v.w, value.v.x, value.v.y, value.v.z}; }
};

// The primary template has no definition, so a type without a specialisation gives false here
// instead of a compile error. References and const are stripped first: const float& counts as
// float.
template <class T>
concept TweenableValue = requires { TweenValueTraits<std::remove_cvref_t<T>>::plugin; };

} // namespace engine
