#pragma once
#include "engine/core/Engine.h"

namespace engine
{

// The engine's side of the mixer: once a frame, in the render phase, it hands the listener's
// volume to the mixer and, without a device, moves every sound on by the frame's unscaled time.
class AudioSystem : public EngineService
{
public:
    AudioSystem();

    // Makes sure the current engine drives the mixer.
    static void Ensure();

private:
    void OnFrame();

    PhaseHook m_Hook;
};

} // namespace engine
