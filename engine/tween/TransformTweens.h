#pragma once
#include "engine/math/MathTypes.h"
#include "engine/tween/Tween.h"

#include <span>

namespace engine
{

class Transform;

// Shortcuts that tween a transform; the transform is the target of each tween, so the tweens
// end with its object and Tweens::Kill(&transform) reaches them.

Tween DOMove(Transform& transform, const Vector3& to, float duration);
Tween DOMoveX(Transform& transform, float to, float duration);
Tween DOMoveY(Transform& transform, float to, float duration);
Tween DOMoveZ(Transform& transform, float to, float duration);
Tween DOLocalMove(Transform& transform, const Vector3& to, float duration);
Tween DOLocalMoveX(Transform& transform, float to, float duration);
Tween DOLocalMoveY(Transform& transform, float to, float duration);
Tween DOLocalMoveZ(Transform& transform, float to, float duration);

// Euler angles in degrees.
Tween DORotate(Transform& transform, const Vector3& to, float duration, RotateMode mode = RotateMode::Fast);
Tween DOLocalRotate(Transform& transform, const Vector3& to, float duration, RotateMode mode = RotateMode::Fast);
Tween DORotateQuaternion(Transform& transform, const Quaternion& to, float duration);
Tween DOLocalRotateQuaternion(Transform& transform, const Quaternion& to, float duration);
// Turns to face `towards` (a world position) as seen from where the transform is when the tween starts.
Tween DOLookAt(Transform& transform, const Vector3& towards, float duration, const Vector3& up = Vec3::up);

Tween DOScale(Transform& transform, const Vector3& to, float duration);
Tween DOScale(Transform& transform, float to, float duration);
Tween DOScaleX(Transform& transform, float to, float duration);
Tween DOScaleY(Transform& transform, float to, float duration);
Tween DOScaleZ(Transform& transform, float to, float duration);

// Punches go out by `punch` and swing back to where they started; elasticity 0..1 is how far
// each swing passes the start. Vibrato is swings per second.
Tween DOPunchPosition(Transform& transform, const Vector3& punch, float duration, int vibrato = 10,
                      float elasticity = 1.f, bool snapping = false);
Tween DOPunchRotation(Transform& transform, const Vector3& punch, float duration, int vibrato = 10,
                      float elasticity = 1.f);
Tween DOPunchScale(Transform& transform, const Vector3& punch, float duration, int vibrato = 10,
                   float elasticity = 1.f);

// Shakes move by up to `strength` per axis in random directions, each turned from the opposite
// of the previous by up to `randomness` degrees, and end where they started.
Tween DOShakePosition(Transform& transform, float duration, const Vector3& strength, int vibrato = 10,
                      float randomness = 90.f, bool snapping = false, bool fadeOut = true);
Tween DOShakePosition(Transform& transform, float duration, float strength = 1.f, int vibrato = 10,
                      float randomness = 90.f, bool snapping = false, bool fadeOut = true);
Tween DOShakeRotation(Transform& transform, float duration, const Vector3& strength = Vector3{90.f},
                      int vibrato = 10, float randomness = 90.f, bool fadeOut = true);
Tween DOShakeScale(Transform& transform, float duration, const Vector3& strength = Vector3{1.f}, int vibrato = 10,
                   float randomness = 90.f, bool fadeOut = true);

// Moves to `to` while jumping `jumpCount` times up to `jumpPower` above the straight line.
Tween DOJump(Transform& transform, const Vector3& to, float jumpPower, int jumpCount, float duration,
             bool snapping = false);
Tween DOLocalJump(Transform& transform, const Vector3& to, float jumpPower, int jumpCount, float duration,
                  bool snapping = false);

// Moves from where it is through `waypoints` at constant speed.
Tween DOPath(Transform& transform, std::span<const Vector3> waypoints, float duration,
             PathType type = PathType::Linear, int resolution = 10);
Tween DOLocalPath(Transform& transform, std::span<const Vector3> waypoints, float duration,
                  PathType type = PathType::Linear, int resolution = 10);

} // namespace engine
