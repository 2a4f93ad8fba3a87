#pragma once
#include "engine/math/MathTypes.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine
{
class ParticleSystem;
}

// The confetti burst that marks finished steps and rewards, with dollar notes for a VIP customer.
class ParticleController : public engine::Behaviour
{
    ENGINE_COMPONENT(ParticleController)
public:
    // Dropped while a burst still plays.
    void PlayConfetti(const engine::Vector3& pos);

    void RemapReferences(const engine::ReferenceRemap& remap) override;

    engine::Ref<engine::ParticleSystem> m_Confetti;
    engine::Ref<engine::ParticleSystem> m_Dollars;
};
