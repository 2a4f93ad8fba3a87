#pragma once
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/render3d/Material.h"
#include "engine/render3d/Mesh.h"
#include "engine/render3d/MeshRenderer.h"
#include "engine/render3d/ParticleSystem.h"
#include "engine/render3d/Texture2D.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// Small steps the content's scene builders share: objects, drawn meshes, materials, bursts.
namespace SceneParts
{
engine::GameObject* Child(engine::Transform* parent, std::string name, const engine::Vector3& localPosition = engine::Vector3(0.f),
                          const engine::Quaternion& localRotation = engine::QuaternionIdentity);
std::shared_ptr<engine::Material> NewMaterial(const char* shader, std::string name, const engine::Color& color = engine::Color::white,
                                              std::shared_ptr<engine::Texture2D> texture = nullptr);
engine::MeshRenderer* AddMesh(engine::GameObject* object, std::shared_ptr<engine::Mesh> mesh,
                              std::vector<std::shared_ptr<engine::Material>> materials);
// The templates under `holder`'s child `name`, made by `build` under it the first time; a
// missing holder gets an inactive one of its own.
std::vector<engine::Ref<engine::GameObject>> TemplatesUnder(engine::Transform* holder, const std::string& name,
                                                            const std::function<void(engine::Transform* parent)>& build);
// A one-shot burst of soft sparks that flies out from the object when played, in world units.
engine::ParticleSystem* AddBurst(engine::GameObject* object, const engine::Color& color, int count, float size,
                                 std::shared_ptr<engine::Texture2D> texture);
} // namespace SceneParts
