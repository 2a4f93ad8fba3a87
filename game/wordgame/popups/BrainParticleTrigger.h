#pragma once
#include "engine/math/AnimationCurve.h"
#include "engine/math/MathTypes.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <memory>

namespace engine
{
class GameObject;
class Image;
class Material;
class ParticleSystem;
} // namespace engine

namespace Lexicrest
{

// The level-complete popup's points icon: each spark that hits it makes the brain glitch, and
// the icon grows with the hits, to full size at twelve.
class BrainParticleTrigger : public engine::Behaviour
{
    ENGINE_COMPONENT(BrainParticleTrigger)
public:
    static constexpr float kHitsToFullSize = 12.f;

    BrainParticleTrigger() = default;
    BrainParticleTrigger(const BrainParticleTrigger& other)
        : Behaviour(other), gamePointObject(other.gamePointObject), brainImage(other.brainImage),
          animationCurve(other.animationCurve)
    {
    }

    engine::Ref<engine::GameObject> gamePointObject;
    engine::Ref<engine::Image> brainImage;
    engine::AnimationCurve animationCurve = engine::AnimationCurve::Linear(0.f, 0.f, 1.f, 1.f);

    void PunchBrain();
    // A particle hit: fresh random strengths in [5, 10] that decay from now.
    void Hit();

    engine::Vector2 Amount() const { return amount; }
    float ScaleProgress() const { return scaleProgress; }
    float ParticleHitCount() const { return particleHitCount; }
    engine::Material* BrainMaterial() const { return brainMaterial.get(); }

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnParticleTrigger() override;
    void RemapReferences(const engine::ReferenceRemap& remap) override;

private:
    engine::Ref<engine::ParticleSystem> shootParticleSystem;
    std::shared_ptr<engine::Material> brainMaterial;
    engine::Vector2 amount{0.f};
    engine::Vector3 gamePointObjectScale{1.f};
    engine::Vector3 initialGamePointObjectScale{0.6f, 0.6f, 0.6f};
    float particleHitCount = 0.f;
    float scaleProgress = 0.f;
    float hitGlitchProgress = 1.f;
};

} // namespace Lexicrest
