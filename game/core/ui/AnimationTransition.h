#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render3d/Animator.h"

#include <string>

// Poses an animation by a progress value instead of letting it play: the state is held at the
// normalised time `Progress`.
class AnimationTransition : public engine::Behaviour
{
    ENGINE_COMPONENT(AnimationTransition)
public:
    void Update() override { UpdateAnimatorState(); }

    float Progress() const { return currentProgress; }
    void SetProgress(float progress);

    void Init();
    void UpdateAnimatorState();

    void RemapReferences(const engine::ReferenceRemap& remap) override { remap(m_Animator); }

    std::string stateName;
    int layer = 0;
    float lastProgress = 0.f;
    float currentProgress = 0.f;

private:
    engine::Ref<engine::Animator> m_Animator;
    bool m_ReportedMissing = false;
};
