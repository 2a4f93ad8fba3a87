/*
 * Checks emission, motion, play state and repeatability of particle systems. Most tests build a
 * quiet system with MakeSystem, set what they need, start it with Play or Emit and move time on by
 * hand with Advance, so the counts can be worked out exactly. The last test leaves the defaults
 * alone and lets the world's frames drive the system.
 */
#include "engine/render3d/ParticleSystem.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

using namespace engine;

namespace
{
// The object is switched off while it is set up: a system added to an active object starts playing
// at once, before playOnAwake could be turned off. The rate of 0 and the lifetime of 10 seconds
// mean that a test sees just the particles it asks for, and that they last.
ParticleSystem* MakeSystem(const char* name, Transform* parent = nullptr)
{
    GameObject* object = GameObject::Create(name, parent);
    object->SetActive(false);
    auto* system = object->AddComponent<ParticleSystem>();
    system->Main().playOnAwake = false;
    system->Main().startLifetime = 10.f;
    system->Emission().rateOverTime = 0.f;
    object->SetActive(true);
    return system;
}

TEST(ParticleSystems, BurstsEveryCycleAndRateAcrossFrames)
{
    TestWorld world;
    ParticleSystem* confetti = MakeSystem("Confetti");
    confetti->Main().duration = 1.f;
    // Time runs 0.1, 0.6, 1.1: the first burst gives 5, the second makes 8, and passing 1.0 starts
    // a new cycle whose burst at 0 makes 13.
    confetti->Emission().bursts = {{0.f, 5}, {0.5f, 3}};
    confetti->Play();
    confetti->Advance(0.1f);
    EXPECT_EQ(confetti->ParticleCount(), 5);
    confetti->Advance(0.5f);
    EXPECT_EQ(confetti->ParticleCount(), 8);
    confetti->Advance(0.5f); // into the next cycle: its first burst again
    EXPECT_EQ(confetti->ParticleCount(), 13);
    EXPECT_NEAR(confetti->GetTime(), 0.1f, 1e-5f);

    ParticleSystem* spray = MakeSystem("Spray");
    spray->Emission().rateOverTime = 10.f;
    spray->Play();
    for (int i = 0; i < 5; ++i)
        spray->Advance(0.05f); // a fifth of a particle each time adds up
    // Each step of 0.05 s at 10 per second is worth half a particle. Five steps add up to 2.5, so
    // two are out and the rest is carried on.
    EXPECT_EQ(spray->ParticleCount(), 2);
}

TEST(ParticleSystems, ParticlesFallFadeAndDie)
{
    TestWorld world;
    ParticleSystem* puff = MakeSystem("Puff");
    auto& main = puff->Main();
    main.startSpeed = 0.f;
    main.startLifetime = 1.f;
    main.gravityModifier = 1.f;
    main.startColor = Color(1.f, 0.f, 0.f, 1.f);
    main.simulationSpace = ParticleSystemSimulationSpace::World;
    puff->Shape().enabled = false; // from the object's origin
    puff->ColorOverLifetime() = {true, Color::white, Color(1.f, 1.f, 1.f, 0.f)};
    puff->GetTransform()->SetPosition({0.f, 2.f, 0.f});
    // Emit works without Play, so the system is alive but not playing.
    puff->Emit(1);
    EXPECT_FALSE(puff->IsPlaying());
    EXPECT_TRUE(puff->IsAlive());
    puff->Advance(0.5f);
    ASSERT_EQ(puff->ParticleCount(), 1);
    const Particle& p = puff->Particles()[0];
    // The velocity is updated before the position: -9.81 * 0.5 = -4.905, then -4.905 * 0.5 =
    // -2.4525. These numbers hold for one step of 0.5 s; smaller steps would give another height.
    EXPECT_NEAR(p.velocity.y, -4.905f, 1e-4f);
    EXPECT_NEAR(p.position.y, 2.f - 2.4525f, 1e-4f);
    // The start colour is multiplied by the colour over lifetime. At half its life the alpha is
    // 0.5 and the red stays.
    EXPECT_NEAR(p.color.a, 0.5f, 1e-5f);
    EXPECT_EQ(p.color.r, 1.f);
    EXPECT_EQ(p.color.g, 0.f);
    // The age is now 1.1 s, past the lifetime of 1.
    puff->Advance(0.6f);
    EXPECT_EQ(puff->ParticleCount(), 0);
    EXPECT_TRUE(puff->IsStopped());
}

TEST(ParticleSystems, PlayStopClearWithChildren)
{
    TestWorld world;
    ParticleSystem* parent = MakeSystem("Completion");
    ParticleSystem* child = MakeSystem("Sparkles", parent->GetTransform());
    child->Emission().rateOverTime = 100.f;
    parent->Play();
    EXPECT_TRUE(child->IsPlaying());
    parent->Play(); // already playing: its cycle goes on
    // Advance is called on the child itself: 100 per second for 0.1 s gives 10.
    child->Advance(0.1f);
    EXPECT_EQ(child->ParticleCount(), 10);

    parent->Stop();
    EXPECT_FALSE(parent->IsPlaying());
    EXPECT_FALSE(child->IsPlaying());
    child->Advance(0.1f);
    EXPECT_EQ(child->ParticleCount(), 10); // no more emission, the living ones stay
    // The parent has no particles of its own, so the answer depends on whether children are
    // counted.
    EXPECT_TRUE(parent->IsAlive(true));
    EXPECT_FALSE(parent->IsAlive(false));
    parent->Clear();
    EXPECT_FALSE(parent->IsAlive(true));
}

TEST(ParticleSystems, OneShotStopsPlayingWhenItsLastParticleDies)
{
    TestWorld world;
    ParticleSystem* tick = MakeSystem("Tick");
    tick->Main().loop = false;
    tick->Main().duration = 1.f;
    tick->Main().startLifetime = 0.5f;
    tick->Emission().rateOverTime = 10.f;
    tick->Play();
    // Eleven steps reach 1.1 s, past the duration of 1, so emission has ended. Particles born near
    // the end live 0.5 s longer and keep the system playing until the next five steps.
    for (int i = 0; i < 11; ++i)
        tick->Advance(0.1f);
    EXPECT_FALSE(tick->IsEmitting());
    EXPECT_TRUE(tick->IsPlaying());
    for (int i = 0; i < 5; ++i)
        tick->Advance(0.1f);
    EXPECT_FALSE(tick->IsPlaying());
    EXPECT_TRUE(tick->IsStopped());
}

TEST(ParticleSystems, ConeShapeAndSeedAreDeterministic)
{
    TestWorld world;
    ParticleSystem* a = MakeSystem("A");
    ParticleSystem* b = MakeSystem("B");
    for (ParticleSystem* system : {a, b})
    {
        system->Shape().angle = 25.f;
        // The seed has to be set before Emit, since emitting draws the random numbers.
        system->SetRandomSeed(99);
        system->Emit(50);
    }
    for (int i = 0; i < 50; ++i)
    {
        const Particle& p = a->Particles()[size_t(i)];
        EXPECT_EQ(p.position, b->Particles()[size_t(i)].position);
        // The angle between the velocity and the z axis; the small slack allows for rounding.
        const float angle = std::acos(glm::normalize(p.velocity).z) * Mathf::Rad2Deg;
        EXPECT_LE(angle, 25.001f);
        EXPECT_LE(glm::length(Vector2(p.position)), 1.f + 1e-5f);
    }
}

TEST(ParticleSystems, PlaysOnAwakeAndRunsInTheFrame)
{
    TestWorld world;
    GameObject* object = GameObject::Create("Hearts");
    auto* hearts = object->AddComponent<ParticleSystem>();
    EXPECT_TRUE(hearts->IsPlaying());
    world.StepSeconds(1.f);
    // One particle either way is allowed, depending on how the frames fall.
    EXPECT_NEAR(hearts->ParticleCount(), 10, 1);
    // Switching the object off drops its particles as well as stopping it.
    object->SetActive(false);
    EXPECT_EQ(hearts->ParticleCount(), 0);
    EXPECT_FALSE(hearts->IsPlaying());
}
} // namespace
