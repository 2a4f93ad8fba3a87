#pragma once
#include "engine/render3d/Renderer.h"

namespace engine
{

class ParticleSystem;

// Draws the particles of the ParticleSystem on the same object as camera-facing quads of their
// size and colour, with this renderer's material.
class ParticleSystemRenderer : public Renderer
{
    ENGINE_COMPONENT(ParticleSystemRenderer)
public:
    ParticleSystemRenderer() = default;
    ParticleSystemRenderer(const ParticleSystemRenderer& other) = default;

    ParticleSystem* GetParticleSystem() const;
    Bounds GetBounds() const override;
};

} // namespace engine
