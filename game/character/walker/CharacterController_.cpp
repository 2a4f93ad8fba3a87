/*
 * Plays a timed entrance: the object is placed at (2, 0, 0), turns to 90 degrees, slides to its
 * local origin, then turns to 180 and waves. Start looks up the animator and launches the routine
 * that runs the whole sequence. Without an animator the movement still plays and only the clips
 * are skipped.
 */
#include "game/character/walker/CharacterController_.h"

#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render3d/Animator.h"
#include "engine/tween/TransformTweens.h"

using engine::Vector3;

void CharacterController_::Start()
{
    animator = GetGameObject()->GetComponent<engine::Animator>();
    if (!animator)
        engine::Debug::LogError("CharacterController_ on " + GetGameObject()->Name() + ": no animator to walk with");
    StartRoutine(AnimateCharacter());
}

void CharacterController_::RemapReferences(const engine::ReferenceRemap& remap)
{
    remap(animator);
}

engine::Routine CharacterController_::AnimateCharacter()
{
    engine::Transform& transform = *GetTransform();
    transform.SetPosition(Vector3(2.f, 0.f, 0.f));
    engine::DORotate(transform, Vector3(0.f, 90.f, 0.f), 0.5f);
    co_await engine::WaitSeconds(0.5f);

    if (animator)
        animator->Play(kWalkState, 0, 0.f);
    engine::Transform* self = &transform;
    engine::DOLocalMove(transform, Vector3(0.f), 5.f).OnComplete([self] {
        engine::DORotate(*self, Vector3(0.f, 180.f, 0.f), 0.5f);
    });
    // Waits 0.2 s less than the 5 s move, so the wave begins at 5.3 s while the slide is still
    // finishing at 5.5 s.
    co_await engine::WaitSeconds(4.8f);

    // Our animator has no recorder playback to stop: the wave simply takes over.
    if (animator)
        animator->Play(kWaveState, 0, 0.f);
    co_await engine::WaitSeconds(0.5f);

    engine::DORotate(transform, Vector3(-9.f, 180.f, 0.f), 0.5f);
}
