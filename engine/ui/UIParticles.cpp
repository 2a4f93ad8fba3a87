/*
 * Builds a canvas mesh from the live particles of a ParticleSystem on the same object, four
 * vertices and two triangles per particle. MeshOutdated and OnPopulateMesh share m_LastCount, the
 * particle count of the last build.
 */
#include "engine/ui/UIParticles.h"

#include "engine/math/Color32.h"
#include "engine/object/GameObject.h"
#include "engine/render3d/ParticleSystem.h"
#include "engine/ui/VertexHelper.h"

#include <cmath>
#include <numbers>

namespace engine
{

const ParticleSystem* UIParticles::System() const
{
    return GetGameObject() ? GetGameObject()->GetComponent<ParticleSystem>() : nullptr;
}

bool UIParticles::MeshOutdated() const
{
    const ParticleSystem* system = System();
    // The last count matters when the final particle dies: one more build is needed to clear its
    // quad. That build stores 0, after which an idle system asks for no more.
    return system && (system->ParticleCount() > 0 || m_LastCount > 0);
}

void UIParticles::OnPopulateMesh(VertexHelper& mesh)
{
    mesh.Clear();
    const ParticleSystem* system = System();
    m_LastCount = system ? system->ParticleCount() : 0;
    if (!system)
        return;
    const Color tint = GetColor();
    for (const Particle& particle : system->Particles())
    {
        const float age = particle.startLifetime - particle.remainingLifetime;
        // A phase of its own from the particle's birth values, so pieces do not turn in step.
        const float phase = std::fmod(particle.startLifetime * 7919.f + particle.size * 104.729f, 1.f);
        // Phase and age times spin are both in turns, so their sum is scaled by two pi to give
        // radians.
        const float angle = 2.f * std::numbers::pi_v<float> * (phase + age * m_Spin);
        // Size is the height of the piece. With size 10 and aspect 0.6 the halves are 5 and 3, a
        // quad 6 wide and 10 high before it turns.
        const float halfHeight = particle.size * 0.5f, halfWidth = halfHeight * m_Aspect;
        const Vector2 across(std::cos(angle) * halfWidth, std::sin(angle) * halfWidth);
        const Vector2 along(-std::sin(angle) * halfHeight, std::cos(angle) * halfHeight);
        const Color32 color(Color(particle.color.r * tint.r, particle.color.g * tint.g, particle.color.b * tint.b,
                                  particle.color.a * tint.a));
        // Taken before the four vertices are added, since the triangle indices count from the
        // start of the whole mesh.
        const int first = mesh.CurrentVertCount();
        const Vector3 centre = particle.position;
        mesh.AddVert(centre + Vector3(-across.x - along.x, -across.y - along.y, 0.f), color, Vector2(0.f, 0.f));
        mesh.AddVert(centre + Vector3(-across.x + along.x, -across.y + along.y, 0.f), color, Vector2(0.f, 1.f));
        mesh.AddVert(centre + Vector3(across.x + along.x, across.y + along.y, 0.f), color, Vector2(1.f, 1.f));
        mesh.AddVert(centre + Vector3(across.x - along.x, across.y - along.y, 0.f), color, Vector2(1.f, 0.f));
        mesh.AddTriangle(first, first + 1, first + 2);
        mesh.AddTriangle(first, first + 2, first + 3);
    }
}

} // namespace engine
