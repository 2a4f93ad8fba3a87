#pragma once
#include "engine/ui/Graphic.h"

namespace engine
{

class ParticleSystem;

// Draws the ParticleSystem on its object inside a canvas: one spinning quad per living
// particle, its size and colour the particle's, its position in the rect's local space (so the
// system simulates locally, in canvas units: speeds in units a second, a gravity modifier
// scaled to them). For confetti and money showers over screens, which no camera draws under.
class UIParticles : public Graphic
{
    ENGINE_COMPONENT(UIParticles)
public:
    // Width over height of each piece (confetti strips are longer than wide).
    float m_Aspect = 0.6f;
    // Turns a second, each piece at its own phase.
    float m_Spin = 1.2f;

protected:
    void OnPopulateMesh(VertexHelper& mesh) override;
    // The particles move every frame while the system lives.
    bool MeshOutdated() const override;

private:
    const ParticleSystem* System() const;
    int m_LastCount = 0;
};

} // namespace engine
