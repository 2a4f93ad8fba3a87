#pragma once

namespace engine
{

// The steps of one Engine::Tick, in order. Modules hook into them.
enum class FramePhase
{
    Input,       // devices are sampled
    FixedUpdate, // inside each fixed step, after the behaviours' FixedUpdate: fixed tweens, physics
    Update,      // after the behaviours' Update
    Routines,    // after routines resumed
    Tweens,
    LateUpdate, // after the behaviours' LateUpdate
    LateTweens,
    Render,
    EndOfFrame, // after end-of-frame routines, before the pending destroys
    Count,
};

} // namespace engine
