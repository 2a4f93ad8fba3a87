/*
 * Makes the materials and mesh objects that the salon's furniture is put together from. Lit and
 * Glow differ in their shader, and Part draws one mesh through a caller's function, its sub-mesh
 * numbers picking from the list of materials.
 */
#include "game/content/salon/RoomParts.h"

#include "engine/object/GameObject.h"
#include "engine/platform/BuiltinShaders.h"
#include "engine/render3d/Material.h"
#include "game/content/MeshBuilder.h"
#include "game/content/SceneParts.h"

namespace RoomParts
{
MaterialPtr Lit(const char* name, const engine::Color& color, float smoothness, std::shared_ptr<engine::Texture2D> texture)
{
    auto material = SceneParts::NewMaterial(engine::BuiltinShaders::Standard, name, color, std::move(texture));
    material->SetFloat("_Smoothness", smoothness);
    return material;
}

MaterialPtr Glow(const char* name, const engine::Color& color, std::shared_ptr<engine::Texture2D> texture)
{
    return SceneParts::NewMaterial(engine::BuiltinShaders::Unlit, name, color, std::move(texture));
}

// `build` runs before Part returns and isn't kept, so a lambda may capture the caller's locals by
// reference.
engine::GameObject* Part(engine::Transform* parent, const char* name, const std::vector<MaterialPtr>& materials,
                         const std::function<void(MeshBuilder&)>& build, const engine::Vector3& position)
{
    MeshBuilder builder;
    build(builder);
    engine::GameObject* object = SceneParts::Child(parent, name, position);
    SceneParts::AddMesh(object, builder.Build(name), materials);
    return object;
}
} // namespace RoomParts
