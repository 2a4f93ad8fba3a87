#pragma once
#include "engine/core/Routine.h"
#include "engine/math/MathTypes.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

#include <vector>

// The head's pose and its reactions, on the customer's head bone: the rest pose of the level
// kind, the jerk aside on a wrong move with the eyebrow trimmer, and the return once the player
// moves the trimmer again (never on a timer) or when the game asks for it.
//
// Note: one tilt at a time. A tilt cancels the pending return, whether it waits for the trimmer
// or is a delayed BringHeadBack, since both are held in BringHeadBackTween or the routine.
class CharacterHeadControls : public engine::Behaviour
{
    ENGINE_COMPONENT(CharacterHeadControls)

public:
    // The head bone's rest rotation (Euler degrees): the VIP rig's and the normal rig's.
    static engine::Vector3 RestRotation(bool vip);

    // At the level's start: the rest rotation of the level kind, then the game brings the head
    // there with BringHeadBack(1, 1).
    void Init();
    // A wrong move: the head turns by intensity x yAxis x 150 degrees (a VIP's nods, a normal
    // customer's rolls) when that leaves the limits, and comes back once the trimmer moves.
    void HeadTilt(float yAxis);
    // Back to the rest rotation over `time` seconds, `delay` seconds from now.
    void BringHeadBack(float time, float delay);
    // The spine and neck back to local x 0 and no rotation, in 0.1 s.
    void ResetTransform();
    // While the head waits for the trimmer: the trimmer's distance across the face from the brows.
    void Updates();
    // A glance up or down, then a rest, then another in 5 to 10 s; nothing starts it.
    void PlayLookAnimation();

    void RemapReferences(const engine::ReferenceRemap& remap) override;

    engine::Ref<engine::Transform> m_Head;
    float _inputRotation = 0.f;
    bool _holdingTap = false;
    bool _animating = false;
    float hairTransplantFaceTiltTime = 2.f;
    float intensity = 0.25f;
    float faceTiltTimer = 0.f;
    engine::Vector3 initRotation{0.f};
    engine::RoutineHandle BringHeadBackRoutine;
    // The running tilt, return tween or delayed return.
    engine::Tween BringHeadBackTween;
    engine::Sequence lookSequence;
    std::vector<engine::Ref<engine::Transform>> transformsToReset;
    float faceDownLimit = 20.f;
    float faceUpLimit = 359.f;
    engine::Vector3 m_TrimmerPosition{0.f};
    float gap = 0.f;
    engine::Ref<engine::Transform> trimmer;

private:
    // Waits for the trimmer to move 0.01 from where it was at the tilt, then turns the head back.
    engine::Routine TakingHeadBack(float time);
    engine::Transform* FindTrimmer() const;
};
