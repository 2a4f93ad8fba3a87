#pragma once
#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <cstdint>
#include <vector>

namespace engine
{

// A value that is either constant (min == max) or drawn uniformly between min and max.
struct MinMaxFloat
{
    float min = 0.f;
    float max = 0.f;

    constexpr MinMaxFloat() = default;
    constexpr MinMaxFloat(float constant) : min(constant), max(constant) {}
    constexpr MinMaxFloat(float low, float high) : min(low), max(high) {}
    float Evaluate(float random01) const { return min + (max - min) * random01; }
};

enum class ParticleSystemSimulationSpace
{
    Local, // particles move with the object
    World,
};

enum class ParticleSystemShapeType
{
    Sphere, // from inside a sphere, outwards
    Cone,   // from a disc in the object's x-y plane, along +z spread by the angle
};

enum class ParticleSystemStopBehavior
{
    StopEmittingAndClear,
    StopEmitting,
};

struct ParticleBurst
{
    float time = 0.f; // seconds into each cycle
    int count = 1;
};

struct Particle
{
    Vector3 position{0.f}; // in the simulation space
    Vector3 velocity{0.f};
    float startLifetime = 1.f;
    float remainingLifetime = 1.f;
    float size = 1.f;
    Color startColor = Color::white;
    Color color = Color::white; // start colour times the colour over lifetime
    // One bit per trigger collider the particle was inside at the last step.
    std::uint32_t insideTriggers = 0;
    bool triggerTracked = false; // false until its first trigger test
};

// A CPU particle simulation the renderer draws as billboards (with the ParticleSystemRenderer
// on the same object): emission by rate and bursts over a cycle of `duration` seconds, start
// values per particle, gravity and a colour over lifetime. The engine advances every active
// system once a frame after the animators. Each system has its own seeded random sequence, so a
// run is the same every time.
class ParticleSystem : public Behaviour
{
    ENGINE_COMPONENT(ParticleSystem)
public:
    struct MainModule
    {
        float duration = 5.f;
        bool loop = true;
        MinMaxFloat startLifetime{5.f};
        MinMaxFloat startSpeed{5.f};
        MinMaxFloat startSize{1.f};
        Color startColor = Color::white;
        float gravityModifier = 0.f;
        ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
        int maxParticles = 1000;
        bool playOnAwake = true;
    };
    struct EmissionModule
    {
        bool enabled = true;
        float rateOverTime = 10.f; // particles per second
        std::vector<ParticleBurst> bursts;
    };
    struct ShapeModule
    {
        bool enabled = true;
        ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
        float angle = 25.f; // degrees, cone only
        float radius = 1.f;
    };
    struct ColorOverLifetimeModule
    {
        bool enabled = false;
        Color start = Color::white; // multiplies the start colour at birth...
        Color end = Color::white;   // ...and at death, linearly in between
    };

    // Colliders the particles are tested against after each step. A particle inside one that
    // it was outside of at the last step has entered it; when any entered, every enabled
    // behaviour on the system's object gets OnParticleTrigger() and reads them with
    // GetTriggerParticles. A particle born inside does not enter. At most 32 colliders count.
    struct TriggerModule
    {
        bool enabled = false;
        std::vector<Ref<Component>> colliders; // components that are ParticleTriggerVolumes

        void AddCollider(Component* collider) { colliders.emplace_back(collider); }
    };

    ParticleSystem() = default;
    // The copy has the settings, not the particles; it plays on its own.
    ParticleSystem(const ParticleSystem& other);
    ~ParticleSystem() override;

    MainModule& Main() { return m_Main; }
    const MainModule& Main() const { return m_Main; }
    EmissionModule& Emission() { return m_Emission; }
    ShapeModule& Shape() { return m_Shape; }
    ColorOverLifetimeModule& ColorOverLifetime() { return m_ColorOverLifetime; }
    TriggerModule& Trigger() { return m_Trigger; }

    // The particles that entered a trigger collider in the last step; returns their count.
    int GetTriggerParticles(std::vector<Particle>& entered) const;

    // With children: this system and every active one below it.
    // Playing a system that plays already does nothing; otherwise its cycle starts from 0.
    void Play(bool withChildren = true);
    // Stops emitting; living particles go on unless cleared.
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Clear(bool withChildren = true);
    // Emits at once, playing or not.
    void Emit(int count);

    bool IsPlaying() const { return m_Playing; }
    bool IsEmitting() const { return m_Emitting; }
    bool IsStopped() const { return !m_Playing && m_Particles.empty(); }
    // Playing or still holding particles (with children: any of the family).
    bool IsAlive(bool withChildren = true) const;

    // Seconds into the current cycle.
    float GetTime() const { return m_Time; }
    int ParticleCount() const { return int(m_Particles.size()); }
    const std::vector<Particle>& Particles() const { return m_Particles; }

    std::uint32_t RandomSeed() const { return m_Seed; }
    // Restarts the random sequence.
    void SetRandomSeed(std::uint32_t seed);

    // One frame of the simulation (the engine calls it; tests may too).
    void Advance(float deltaTime);

    // Plays when it becomes active with playOnAwake; stops and clears when it stops being active.
    void OnEnable() override;
    void OnDisable() override;

public:
    void RemapReferences(const ReferenceRemap& remap) override;

private:
    std::vector<ParticleSystem*> Family(bool withChildren);
    void Simulate(float deltaTime);
    void TestTriggers();
    float Random01();
    void EmitOne();

    MainModule m_Main;
    EmissionModule m_Emission;
    ShapeModule m_Shape;
    ColorOverLifetimeModule m_ColorOverLifetime;
    TriggerModule m_Trigger;
    std::vector<Particle> m_TriggerEntered;

    std::vector<Particle> m_Particles;
    bool m_Playing = false;
    bool m_Emitting = false;
    float m_Time = 0.f;
    float m_EmitCarry = 0.f; // fraction of a particle owed by the rate
    std::uint32_t m_Seed = 0x2545F491u;
    std::uint32_t m_RandomState = 0x2545F491u;
};

} // namespace engine
