#pragma once
#include "engine/object/Behaviour.h"

namespace engine
{

// Breathes the demo head: its first blend shape swings between 0 and 100 every few seconds.
class RendererDemoMotion : public Behaviour
{
    ENGINE_COMPONENT(RendererDemoMotion)
public:
    static constexpr float kPeriod = 3.f; // seconds

    RendererDemoMotion() = default;
    RendererDemoMotion(const RendererDemoMotion& other) = default;

    void Update() override;
};

} // namespace engine
