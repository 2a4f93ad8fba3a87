/*
 * Simulates particles on the CPU. Advance runs Simulate, which ages, moves and removes the living
 * particles before emitting new ones, and then TestTriggers, so newborn particles have their first
 * trigger test in the step that creates them. Emission takes its random numbers from one sequence,
 * so the order of the draws is part of a seeded result. Enabled systems are registered in an
 * instance list and leave it when disabled or destroyed.
 */
#include "engine/render3d/ParticleSystem.h"

#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/render3d/AnimationService.h"
#include "engine/render3d/InstanceList.h"
#include "engine/render3d/ParticleTriggerVolume.h"

#include <algorithm>
#include <cmath>

namespace engine
{
namespace
{
constexpr Vector3 kGravity{0.f, -9.81f, 0.f};
}

ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Behaviour(other), m_Main(other.m_Main), m_Emission(other.m_Emission), m_Shape(other.m_Shape),
      m_ColorOverLifetime(other.m_ColorOverLifetime), m_Trigger(other.m_Trigger), m_Seed(other.m_Seed), m_RandomState(other.m_Seed)
{
}

ParticleSystem::~ParticleSystem()
{
    // Without this, a destroyed system that is still registered would leave a dangling pointer in
    // the list.
    InstanceList<ParticleSystem>::Remove(this);
}

void ParticleSystem::OnEnable()
{
    InstanceList<ParticleSystem>::Add(this);
    AnimationService::Get();
    // Starts this system alone; each child decides by its own playOnAwake when it is enabled.
    if (m_Main.playOnAwake)
        Play(false);
}

void ParticleSystem::OnDisable()
{
    InstanceList<ParticleSystem>::Remove(this);
    Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
}

std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren)
{
    if (!withChildren || !GetGameObject())
        return {this};
    std::vector<ParticleSystem*> family = GetGameObject()->GetComponentsInChildren<ParticleSystem>();
    // The search may leave this system out, so it is added in front: callers can rely on acting on
    // at least this one.
    if (std::find(family.begin(), family.end(), this) == family.end())
        family.insert(family.begin(), this);
    return family;
}

void ParticleSystem::Play(bool withChildren)
{
    for (ParticleSystem* system : Family(withChildren))
    {
        // Only a system that is already playing is skipped; the rest of the family still starts.
        // Particles left from an earlier run are kept.
        if (system->m_Playing)
            continue;
        system->m_Playing = true;
        system->m_Emitting = true;
        system->m_Time = 0.f;
        system->m_EmitCarry = 0.f;
    }
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior)
{
    for (ParticleSystem* system : Family(withChildren))
    {
        system->m_Playing = false;
        system->m_Emitting = false;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear)
            system->m_Particles.clear();
    }
}

void ParticleSystem::Clear(bool withChildren)
{
    for (ParticleSystem* system : Family(withChildren))
        system->m_Particles.clear();
}

bool ParticleSystem::IsAlive(bool withChildren) const
{
    if (m_Playing || !m_Particles.empty())
        return true;
    if (!withChildren || !GetGameObject())
        return false;
    for (const ParticleSystem* child : GetGameObject()->GetComponentsInChildren<ParticleSystem>())
        if (child != this && child->IsAlive(false))
            return true;
    return false;
}

void ParticleSystem::SetRandomSeed(std::uint32_t seed)
{
    m_Seed = seed;
    // Xorshift turns zero into zero for ever, so seed 0 runs from state 1.
    m_RandomState = seed ? seed : 1u;
}

float ParticleSystem::Random01()
{
    // xorshift32: small, fast and the same everywhere.
    std::uint32_t x = m_RandomState;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    m_RandomState = x;
    // The shift leaves 24 bits, which a float holds exactly. The largest value, 16777215, maps to
    // 1, so both 0 and 1 can come out.
    return float(x >> 8) * (1.f / 16777215.f);
}

void ParticleSystem::Emit(int count)
{
    for (int i = 0; i < count; ++i)
        EmitOne();
}

// A full system returns before drawing any random number, so a refused particle does not move the
// sequence on.
void ParticleSystem::EmitOne()
{
    if (int(m_Particles.size()) >= m_Main.maxParticles)
        return;
    Vector3 position(0.f);
    Vector3 direction = Vec3::forward;
    if (m_Shape.enabled)
    {
        if (m_Shape.shapeType == ParticleSystemShapeType::Sphere)
        {
            // A uniform direction, and a uniform point inside the ball along it.
            const float z = Random01() * 2.f - 1.f;
            const float angle = Random01() * 2.f * Mathf::PI;
            const float ring = std::sqrt(std::max(0.f, 1.f - z * z));
            direction = Vector3(ring * std::cos(angle), ring * std::sin(angle), z);
            // Volume grows with the cube of the distance, which the cube root makes up for: with
            // radius 2, a draw of 0.125 gives distance 1, and an eighth of the ball does lie
            // within half its radius.
            position = direction * (m_Shape.radius * std::cbrt(Random01()));
        }
        else
        {
            const float angle = Random01() * 2.f * Mathf::PI;
            const float distance = std::sqrt(Random01()); // uniform over the disc
            const Vector2 onDisc(std::cos(angle) * distance, std::sin(angle) * distance);
            position = Vector3(onDisc * m_Shape.radius, 0.f);
            // Particles at the rim leave at the full cone angle, at the centre straight ahead.
            const float spread = std::sin(m_Shape.angle * Mathf::Deg2Rad);
            // The tangent of the leaving angle grows in proportion to the distance from the
            // centre: for a 45 degree cone, a particle halfway out has tangent 0.5 and leaves at
            // about 26.6 degrees.
            direction = glm::normalize(Vector3(onDisc * spread, std::cos(m_Shape.angle * Mathf::Deg2Rad)));
        }
    }
    Particle particle;
    // Speed, lifetime and size each take one draw even when their range is constant, so turning a
    // constant into a range leaves later draws in place. Reordering these lines would change the
    // outcome of a seed.
    particle.velocity = direction * m_Main.startSpeed.Evaluate(Random01());
    particle.position = position;
    // The floor keeps the lifetime above zero, since Simulate divides by it to get the age.
    particle.startLifetime = std::max(m_Main.startLifetime.Evaluate(Random01()), 1e-4f);
    particle.remainingLifetime = particle.startLifetime;
    particle.size = m_Main.startSize.Evaluate(Random01());
    particle.startColor = m_Main.startColor;
    particle.color =
        m_ColorOverLifetime.enabled ? m_Main.startColor * m_ColorOverLifetime.start : m_Main.startColor;
    if (m_Main.simulationSpace == ParticleSystemSimulationSpace::World && GetTransform())
    {
        // World particles are converted once, at birth, so moving the object later does not carry
        // them along.
        particle.position = GetTransform()->TransformPoint(particle.position);
        particle.velocity = GetTransform()->TransformDirection(particle.velocity);
    }
    m_Particles.push_back(particle);
}

void ParticleSystem::Advance(float deltaTime)
{
    if (deltaTime <= 0.f)
        return;
    Simulate(deltaTime);
    // Cleared even with triggers off, so entries from an earlier step are not reported again. A
    // step of zero or less returns before this and keeps the last list.
    m_TriggerEntered.clear();
    if (m_Trigger.enabled && !m_Trigger.colliders.empty())
        TestTriggers();
}

void ParticleSystem::Simulate(float deltaTime)
{

    // Living particles first, so the ones born this frame start where they are emitted.
    Vector3 gravity = kGravity * m_Main.gravityModifier;
    // Local particles store their velocity in the object's space, so world gravity has to be
    // turned into that space or it would tilt with the object.
    if (m_Main.simulationSpace == ParticleSystemSimulationSpace::Local && GetTransform())
        gravity = GetTransform()->InverseTransformDirection(gravity);
    for (Particle& p : m_Particles)
    {
        p.remainingLifetime -= deltaTime;
        // Velocity changes before position, so gravity already counts in the same step: from rest,
        // 0.1 s at -9.81 gives a velocity of -0.981 and a move of -0.0981.
        p.velocity += gravity * deltaTime;
        p.position += p.velocity * deltaTime;
        if (m_ColorOverLifetime.enabled)
        {
            // Age runs from 0 at birth to 1 at death: 1 s left of 4 gives 0.75. The clamp matters
            // because a particle past its end is removed only after this loop.
            const float age = std::clamp(1.f - p.remainingLifetime / p.startLifetime, 0.f, 1.f);
            p.color =
                p.startColor * Color::LerpUnclamped(m_ColorOverLifetime.start, m_ColorOverLifetime.end, age);
        }
    }
    // Removing the dead before emission frees their places under maxParticles for this step's
    // newcomers.
    m_Particles.erase(std::remove_if(m_Particles.begin(), m_Particles.end(),
                                     [](const Particle& p) { return p.remainingLifetime <= 0.f; }),
                      m_Particles.end());

    // A stopped system gets this far, so its remaining particles still move and expire; only the
    // clock and emission stand still.
    if (!m_Playing)
        return;
    if (m_Emitting && m_Emission.enabled)
    {
        // Bursts at [from, to) of each cycle the step covers.
        float from = m_Time;
        float remaining = deltaTime;
        // Each pass covers the step's share of one cycle. With duration 5, time 4.8 and a step of
        // 0.5, a looping system covers [4.8, 5) and then [0, 0.3), so a burst at 0 fires in the
        // second pass. A burst set at the duration or later never fires.
        while (remaining > 0.f)
        {
            const float to = std::min(from + remaining, m_Main.duration);
            for (const ParticleBurst& burst : m_Emission.bursts)
                if (burst.time >= from && burst.time < to)
                    Emit(burst.count);
            m_EmitCarry += m_Emission.rateOverTime * (to - from);
            remaining -= to - from;
            if (to < m_Main.duration)
            {
                from = to;
                break;
            }
            if (!m_Main.loop)
            {
                from = m_Main.duration;
                m_Emitting = false;
                break;
            }
            from = 0.f;
            // A cycle without length would never use up the remaining time, so the loop has to be
            // left here.
            if (m_Main.duration <= 0.f)
                break;
        }
        m_Time = from;
        // Whole particles are emitted and the fraction is kept: at 10 per second and steps of
        // 0.016 s, the seventh step brings the sum to 1.12, which emits one and carries 0.12.
        const int owed = int(m_EmitCarry);
        m_EmitCarry -= float(owed);
        Emit(owed);
    }
    else
        m_Time = std::min(m_Time + deltaTime, m_Main.duration);
    // A finished one-shot stops playing once its last particle is gone.
    if (!m_Main.loop && !m_Emitting && m_Particles.empty())
        m_Playing = false;
}

void ParticleSystem::RemapReferences(const ReferenceRemap& remap)
{
    // The trigger colliders are the only component references among the settings; a new Ref field
    // would need remapping here as well.
    for (Ref<Component>& collider : m_Trigger.colliders)
        remap(collider);
}

int ParticleSystem::GetTriggerParticles(std::vector<Particle>& entered) const
{
    // Replaces whatever `entered` held. The particles are copies, so changing them does not affect
    // the system.
    entered = m_TriggerEntered;
    return int(entered.size());
}

void ParticleSystem::TestTriggers()
{
    std::vector<const ParticleTriggerVolume*> volumes;
    for (const Ref<Component>& collider : m_Trigger.colliders)
        volumes.push_back(dynamic_cast<const ParticleTriggerVolume*>(collider.Get()));
    // The mask has 32 bits, one per collider, and shifting by 32 or more would be undefined.
    if (volumes.size() > 32)
        volumes.resize(32);
    const bool local = m_Main.simulationSpace == ParticleSystemSimulationSpace::Local && GetTransform();
    for (Particle& particle : m_Particles)
    {
        const Vector3 world = local ? GetTransform()->TransformPoint(particle.position) : particle.position;
        std::uint32_t inside = 0;
        // Entries that are not trigger volumes stay in the list as null, so each bit keeps
        // matching its collider's position.
        for (size_t i = 0; i < volumes.size(); ++i)
            if (volumes[i] && volumes[i]->ContainsWorldPoint(world))
                inside |= 1u << i;
        // Keeps only bits that are newly set: going from 01 to 11 leaves 10, so the particle has
        // entered the second collider. It is listed once even when it enters several together, and
        // its first test only records where it is.
        if (particle.triggerTracked && (inside & ~particle.insideTriggers) != 0)
            m_TriggerEntered.push_back(particle);
        particle.insideTriggers = inside;
        particle.triggerTracked = true;
    }
    if (m_TriggerEntered.empty() || !GetGameObject())
        return;
    // The callbacks run after the loop over the particles, so they see the full list, and one that
    // emits or clears cannot disturb that loop.
    for (Behaviour* behaviour : GetGameObject()->GetComponents<Behaviour>())
        if (behaviour->IsActiveAndEnabled())
            behaviour->OnParticleTrigger();
}

} // namespace engine
