#pragma once
#include "engine/core/Engine.h"

namespace engine
{

// Advances every active Animator, then every active ParticleSystem, once a frame with the scaled
// frame time: after Update, routines and tweens, before LateUpdate. Made when the first of them
// is enabled.
class AnimationService : public EngineService
{
public:
    AnimationService();

    static AnimationService& Get();

private:
    PhaseHook m_Hook;
};

} // namespace engine
