#pragma once
#include "engine/core/Routine.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine
{
class Animator;
}

// A character that walks in on its own when its scene starts: it steps in from the side,
// turns to the camera and waves ("TTG_walk1", then "TTB_wave" on the animator beside it).
class CharacterController_ : public engine::Behaviour
{
    ENGINE_COMPONENT(CharacterController_)
public:
    static constexpr const char* kWalkState = "TTG_walk1";
    static constexpr const char* kWaveState = "TTB_wave";

    void Start() override;
    void RemapReferences(const engine::ReferenceRemap& remap) override;

    // Taken just before the first frame.
    engine::Ref<engine::Animator> animator;

private:
    engine::Routine AnimateCharacter();
};
