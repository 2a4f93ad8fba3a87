/*
 * Finds the particle system on the same object and computes the world-space box of its particles
 * from their current list on each call.
 */
#include "engine/render3d/ParticleSystemRenderer.h"

#include "engine/object/GameObject.h"
#include "engine/render3d/ParticleSystem.h"

namespace engine
{

ParticleSystem* ParticleSystemRenderer::GetParticleSystem() const
{
    return GetGameObject() ? GetGameObject()->GetComponent<ParticleSystem>() : nullptr;
}

Bounds ParticleSystemRenderer::GetBounds() const
{
    const ParticleSystem* system = GetParticleSystem();
    const Vector3 origin = GetTransform() ? GetTransform()->Position() : Vector3(0.f);
    if (!system || system->Particles().empty())
        return Bounds(origin, Vector3(0.f));
    const bool local = system->Main().simulationSpace == ParticleSystemSimulationSpace::Local;
    // Seeding with the first particle keeps the object's own position out of the box.
    Bounds box(system->Particles()[0].position, Vector3(0.f));
    for (const Particle& p : system->Particles())
    {
        box.Encapsulate(p.position - Vector3(p.size * 0.5f));
        box.Encapsulate(p.position + Vector3(p.size * 0.5f));
    }
    // Local particles are boxed in object space, so the result still needs the object's transform.
    return local ? LocalToWorldBounds(box) : box;
}

} // namespace engine
