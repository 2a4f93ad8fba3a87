#include "engine/render3d/AnimationService.h"

#include "engine/render3d/Animator.h"
#include "engine/render3d/InstanceList.h"
#include "engine/render3d/ParticleSystem.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <vector>

namespace engine
{
namespace
{
// After the tween hooks of the same phase.
constexpr int kAfterTweensOrder = 1000;

// A callback may enable or destroy others of the kind; walk a copy and skip the dead.
template <class T> void AdvanceAll(float deltaTime)
{
    const std::vector<T*> items = InstanceList<T>::Items();
    const auto& live = InstanceList<T>::Items();
    for (T* item : items)
        if (std::find(live.begin(), live.end(), item) != live.end())
            item->Advance(deltaTime);
}
} // namespace

AnimationService::AnimationService()
{
    m_Hook = Engine::Current().AddScopedPhaseHook(
        FramePhase::Tweens,
        []
        {
            const float dt = Time::DeltaTime();
            AdvanceAll<Animator>(dt);
            AdvanceAll<ParticleSystem>(dt);
        },
        kAfterTweensOrder);
}

AnimationService& AnimationService::Get()
{
    return Engine::Current().Service<AnimationService>();
}

} // namespace engine
