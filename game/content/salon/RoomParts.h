#pragma once
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine
{
class GameObject;
class Material;
class Texture2D;
class Transform;
} // namespace engine
class MeshBuilder;

// The salon's building blocks: lit and unlit materials and objects whose mesh a builder draws,
// in sub-meshes by material.
namespace RoomParts
{
using MaterialPtr = std::shared_ptr<engine::Material>;

MaterialPtr Lit(const char* name, const engine::Color& color, float smoothness = 0.f,
                std::shared_ptr<engine::Texture2D> texture = nullptr);
MaterialPtr Glow(const char* name, const engine::Color& color, std::shared_ptr<engine::Texture2D> texture = nullptr);
engine::GameObject* Part(engine::Transform* parent, const char* name, const std::vector<MaterialPtr>& materials,
                         const std::function<void(MeshBuilder&)>& build, const engine::Vector3& position = engine::Vector3(0.f));
} // namespace RoomParts
