#pragma once
// The vector and quaternion types of the engine: glm's, under the names the game uses.
// Coordinates are left-handed, +y up, +z forward; angles are degrees at the API.
#define GLM_FORCE_XYZW_ONLY
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine
{
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Vector3Int = glm::ivec3;
using Quaternion = glm::quat; // glm's constructor order is (w, x, y, z)
using Matrix4x4 = glm::mat4;

namespace Vec3
{
inline constexpr Vector3 zero{0.f, 0.f, 0.f};
inline constexpr Vector3 one{1.f, 1.f, 1.f};
inline constexpr Vector3 up{0.f, 1.f, 0.f};
inline constexpr Vector3 down{0.f, -1.f, 0.f};
inline constexpr Vector3 right{1.f, 0.f, 0.f};
inline constexpr Vector3 left{-1.f, 0.f, 0.f};
inline constexpr Vector3 forward{0.f, 0.f, 1.f};
inline constexpr Vector3 back{0.f, 0.f, -1.f};
} // namespace Vec3

namespace Vec2
{
inline constexpr Vector2 zero{0.f, 0.f};
inline constexpr Vector2 one{1.f, 1.f};
inline constexpr Vector2 up{0.f, 1.f};
inline constexpr Vector2 right{1.f, 0.f};
} // namespace Vec2

inline const Quaternion QuaternionIdentity{1.f, 0.f, 0.f, 0.f};
} // namespace engine
