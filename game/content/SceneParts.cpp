/*
 * Builds small pieces of a scene graph: child objects, materials, drawn meshes, particle bursts
 * and groups of template objects. AddBurst gets its material from NewMaterial, and TemplatesUnder
 * makes its group object through Child. No state is kept between calls; what is built lives on the
 * engine objects handed in or returned.
 */
#include "game/content/SceneParts.h"

#include "engine/platform/BuiltinShaders.h"
#include "engine/render3d/MeshFilter.h"
#include "engine/render3d/ParticleSystemRenderer.h"
#include "engine/render3d/Shader.h"

namespace SceneParts
{
engine::GameObject* Child(engine::Transform* parent, std::string name, const engine::Vector3& localPosition,
                          const engine::Quaternion& localRotation)
{
    // The parent is given at creation, so the position and rotation set next are relative to it.
    engine::GameObject* object = engine::GameObject::Create(std::move(name), parent);
    object->GetTransform()->SetLocalPosition(localPosition);
    object->GetTransform()->SetLocalRotation(localRotation);
    return object;
}

std::shared_ptr<engine::Material> NewMaterial(const char* shader, std::string name, const engine::Color& color,
                                              std::shared_ptr<engine::Texture2D> texture)
{
    auto material = std::make_shared<engine::Material>(engine::Shader::Find(shader));
    material->SetName(std::move(name));
    material->SetColor(color);
    // A null texture skips the setter, which leaves the main texture as the new material has it.
    if (texture)
        material->SetMainTexture(std::move(texture));
    return material;
}

engine::MeshRenderer* AddMesh(engine::GameObject* object, std::shared_ptr<engine::Mesh> mesh,
                              std::vector<std::shared_ptr<engine::Material>> materials)
{
    object->AddComponent<engine::MeshFilter>()->SetSharedMesh(std::move(mesh));
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterials(std::move(materials));
    return renderer;
}

// Adds the particle system already set up but not playing, since both looping and play on awake
// are off; the caller has to start it. All the particles come from one burst at time 0, because
// the steady rate is zero.
engine::ParticleSystem* AddBurst(engine::GameObject* object, const engine::Color& color, int count, float size,
                                 std::shared_ptr<engine::Texture2D> texture)
{
    auto* particles = object->AddComponent<engine::ParticleSystem>();
    auto& main = particles->Main();
    main.duration = 1.f;
    main.loop = false;
    main.playOnAwake = false;
    main.startLifetime = engine::MinMaxFloat(0.5f, 0.9f);
    main.startSpeed = engine::MinMaxFloat(0.6f, 1.6f);
    // Sizes vary from 60 % of the given size up to the full size: 0.1 gives 0.06 to 0.1.
    main.startSize = engine::MinMaxFloat(size * 0.6f, size);
    main.startColor = color;
    main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
    main.gravityModifier = 0.15f;
    auto& emission = particles->Emission();
    emission.rateOverTime = 0.f;
    emission.bursts = {engine::ParticleBurst{0.f, count}};
    particles->Shape().shapeType = engine::ParticleSystemShapeType::Sphere;
    particles->Shape().radius = 0.05f;
    particles->ColorOverLifetime().enabled = true;
    // The end colour has zero alpha, so the sparks fade out over their lifetime instead of
    // vanishing at once.
    particles->ColorOverLifetime().end = engine::Color(1.f, 1.f, 1.f, 0.f);
    auto* renderer = object->AddComponent<engine::ParticleSystemRenderer>();
    renderer->SetSharedMaterial(NewMaterial(engine::BuiltinShaders::Particle, object->Name() + "Material",
                                            engine::Color::white, std::move(texture)));
    return particles;
}
std::vector<engine::Ref<engine::GameObject>> TemplatesUnder(engine::Transform* holder, const std::string& name,
                                                            const std::function<void(engine::Transform*)>& build)
{
    if (!holder)
    {
        // Each call without a holder makes a new one, so build runs again; only a caller that
        // passes the same holder gets the earlier group back.
        engine::GameObject* own = engine::GameObject::Create(name + " Holder");
        own->SetActive(false);
        holder = own->GetTransform();
    }
    engine::Transform* group = holder->Find(name);
    if (!group)
    {
        // The group is parented before build runs, so whatever build creates under it is already
        // below the holder.
        group = Child(holder, name)->GetTransform();
        build(group);
    }
    std::vector<engine::Ref<engine::GameObject>> templates;
    // Reads the group's direct children in child order, whether build has just made them or they
    // were there before; an empty group gives an empty list.
    for (int i = 0; i < group->ChildCount(); ++i)
        templates.emplace_back(group->GetChild(i)->GetGameObject());
    return templates;
}
} // namespace SceneParts
