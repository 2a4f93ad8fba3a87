/*
 * Turns particle hits into a glitch on the brain material and growth of the points icon. Hit only
 * sets state: random glitch strengths, a restarted decay and a raised hit count. Update does the
 * rest each frame, easing strengths and size towards their targets and writing them to the
 * material and the icon's transform. Awake has to run first, since it makes the private material
 * and records the icon's full size before Update shrinks it.
 */
#include "game/wordgame/popups/BrainParticleTrigger.h"

#include "engine/math/Random.h"
#include "engine/object/GameObject.h"
#include "engine/render3d/Material.h"
#include "engine/render3d/ParticleSystem.h"
#include "engine/render3d/Shader.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

#include <algorithm>

namespace Lexicrest
{

namespace
{
const int kAmountX = engine::Shader::PropertyToID("_AmountX");
const int kAmountY = engine::Shader::PropertyToID("_AmountY");
const int kSpeed = engine::Shader::PropertyToID("_Speed");

float Clamp01(float value)
{
    return std::clamp(value, 0.f, 1.f);
}
} // namespace

void BrainParticleTrigger::RemapReferences(const engine::ReferenceRemap& remap)
{
    remap(gamePointObject);
    remap(brainImage);
}

void BrainParticleTrigger::Awake()
{
    shootParticleSystem = GetComponent<engine::ParticleSystem>();
    if (brainImage && brainImage->GetMaterial())
    {
        // Our own copy: the glitch of one popup is not every graphic's that shares the material.
        brainMaterial = std::make_shared<engine::Material>(*brainImage->GetMaterial());
        brainImage->SetMaterial(brainMaterial);
        brainImage->SetVerticesDirty();
        amount = {brainMaterial->GetFloat(kAmountX), brainMaterial->GetFloat(kAmountY)};
    }
    // This authored scale is the full size; Update grows the icon to it from 0.6.
    if (gamePointObject)
        gamePointObjectScale = gamePointObject->GetTransform()->LocalScale();
}

// Several particles entering in one call still make a single Hit.
void BrainParticleTrigger::OnParticleTrigger()
{
    std::vector<engine::Particle> entered;
    if (shootParticleSystem && shootParticleSystem->GetTriggerParticles(entered) > 0)
        Hit();
}

void BrainParticleTrigger::Hit()
{
    amount = {engine::Random::Range(5.f, 10.f), engine::Random::Range(5.f, 10.f)};
    hitGlitchProgress = 0.f;
    particleHitCount += 1.f;
}

void BrainParticleTrigger::PunchBrain()
{
    amount = {engine::Random::Range(7.f, 10.f), engine::Random::Range(7.f, 10.f)};
    // The delayed call can outlive this component, so it holds a Ref and tests it.
    engine::Ref<BrainParticleTrigger> self(this);
    engine::Tweens::DelayedCall(0.1f,
                                [self]
                                {
                                    if (self)
                                        self->amount = {5.f, 5.f};
                                })
        .SetTarget(static_cast<const engine::Object*>(this));
}

void BrainParticleTrigger::Update()
{
    const float dt = engine::Time::DeltaTime();
    // The decay factor t reaches 1 a third of a second after a hit, and the strengths are then
    // exactly 2.
    hitGlitchProgress += 3.f * dt;
    const float t = Clamp01(hitGlitchProgress);
    amount += (engine::Vector2(2.f) - amount) * t;
    const float s = 2.f + 3.f * scaleProgress;
    if (brainMaterial)
    {
        brainMaterial->SetFloat(kAmountX, amount.x);
        brainMaterial->SetFloat(kAmountY, amount.y);
        brainMaterial->SetFloat(kSpeed, s + (3.f - s) * t);
    }
    // Six hits aim at 6 / 12 = 0.5. Clamping the step keeps a long frame from overshooting.
    scaleProgress += (particleHitCount / kHitsToFullSize - scaleProgress) * Clamp01(5.f * dt);
    if (gamePointObject)
    {
        // Hits past twelve push scaleProgress above 1; the clamp holds the icon at full size.
        const float k = Clamp01(animationCurve.Evaluate(scaleProgress));
        gamePointObject->GetTransform()->SetLocalScale(
            initialGamePointObjectScale + (gamePointObjectScale - initialGamePointObjectScale) * k);
    }
}

void BrainParticleTrigger::OnDisable()
{
    particleHitCount = 0.f;
    scaleProgress = 0.f;
}

} // namespace Lexicrest
