/*
 * Creates the transform tweens. Each shortcut picks a Channel, the property to read and write, and
 * hands it to Make or to a helper built on Make, together with the goal or settings. Make wires
 * the getter, setter and target; the helper or shortcut then writes any extra settings into the
 * tween's record before returning it. The lambdas hold a raw pointer to the transform, so it must
 * still exist whenever they are called.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/math/QuaternionMath.h"
#include "engine/object/Transform.h"
#include "engine/tween/TweenRecord.h"
#include "engine/tween/Tweens.h"

namespace engine
{

namespace
{
using V3 = TweenValueTraits<Vector3>;
using Q = TweenValueTraits<Quaternion>;

// Selects the getter and setter pair. A new entry needs a case in both Getter and Setter, or they
// return nullptr for it.
enum class Channel
{
    Position,
    LocalPosition,
    Rotation,
    LocalRotation,
    LocalEuler,
    LocalScale,
};

// Rotations come out in two forms: packed as quaternions for Rotation and LocalRotation, as three
// Euler angles for LocalEuler. The plugin given to Make has to expect the form its channel
// delivers.
TweenGetter Getter(Transform* t, Channel channel)
{
    switch (channel)
    {
    case Channel::Position:
        return [t] { return V3::Pack(t->Position()); };
    case Channel::LocalPosition:
        return [t] { return V3::Pack(t->LocalPosition()); };
    case Channel::Rotation:
        return [t] { return Q::Pack(t->Rotation()); };
    case Channel::LocalRotation:
        return [t] { return Q::Pack(t->LocalRotation()); };
    case Channel::LocalEuler:
        return [t] { return V3::Pack(t->LocalEulerAngles()); };
    case Channel::LocalScale:
        return [t] { return V3::Pack(t->LocalScale()); };
    }
    return nullptr;
}

TweenSetter Setter(Transform* t, Channel channel)
{
    switch (channel)
    {
    case Channel::Position:
        return [t](const TweenValue& v) { t->SetPosition(V3::Unpack(v)); };
    case Channel::LocalPosition:
        return [t](const TweenValue& v) { t->SetLocalPosition(V3::Unpack(v)); };
    case Channel::Rotation:
        return [t](const TweenValue& v) { t->SetRotation(Q::Unpack(v)); };
    case Channel::LocalRotation:
        return [t](const TweenValue& v) { t->SetLocalRotation(Q::Unpack(v)); };
    // Read as Euler angles but written as a quaternion: the tween works on three angles, and the
    // transform is given the rotation built from them.
    case Channel::LocalEuler:
        return [t](const TweenValue& v) { t->SetLocalRotation(QuaternionMath::Euler(V3::Unpack(v))); };
    case Channel::LocalScale:
        return [t](const TweenValue& v) { t->SetLocalScale(V3::Unpack(v)); };
    }
    return nullptr;
}

// `end` is packed in the layout the plugin expects, or left empty when the goal comes from the
// record, as for Vibrate, Path and DOLookAt.
Tween Make(Transform& transform, Channel channel, TweenPlugin plugin, const TweenValue& end, float duration)
{
    Tween tween = Tweens::Create(plugin, Getter(&transform, channel), Setter(&transform, channel), end, duration);
    tween.SetTarget(&transform);
    return tween;
}

Tween Vector(Transform& transform, Channel channel, const Vector3& to, float duration)
{
    return Make(transform, channel, TweenPlugin::Vector3, V3::Pack(to), duration);
}

// The other two components of `end` are zero fillers, not goals; the mask bit marks the one that
// counts. For Y, axis 1 gives 1 << 1 = 2.
Tween Axis(Transform& transform, Channel channel, int axis, float to, float duration)
{
    Vector3 end{0.f};
    end[axis] = to;
    Tween tween = Vector(transform, channel, end, duration);
    RecordOf(tween)->m_AxisMask = std::uint8_t(1 << axis);
    return tween;
}

// `to` holds Euler angles while both channels used here read and write quaternions, so the Rotate
// plugin takes different forms for its end and its values.
Tween Rotate(Transform& transform, Channel channel, const Vector3& to, float duration, RotateMode mode)
{
    Tween tween = Make(transform, channel, TweenPlugin::Rotate, V3::Pack(to), duration);
    RecordOf(tween)->m_RotateMode = mode;
    return tween;
}

// Has no end value: the motion is described by the settings, kept in the extras.
Tween Vibrate(Transform& transform, Channel channel, float duration, const TweenRecord::VibrationSettings& settings,
              bool snapping)
{
    Tween tween = Make(transform, channel, TweenPlugin::Vibrate, {}, duration);
    TweenRecord* record = RecordOf(tween);
    record->Extras().m_VibrationSettings = settings;
    record->m_Snapping = snapping;
    return tween;
}

// Fills the struct by position, so the order must match VibrationSettings: the second slot carries
// elasticity here and randomness for Shake. The false marks a punch, where Shake passes true, and
// the last flag fixes the fade-out that Shake leaves to its caller.
TweenRecord::VibrationSettings Punch(const Vector3& punch, int vibrato, float elasticity)
{
    return {punch, elasticity, vibrato, false, true};
}

TweenRecord::VibrationSettings Shake(const Vector3& strength, int vibrato, float randomness, bool fadeOut)
{
    return {strength, randomness, vibrato, true, fadeOut};
}

Tween Jump(Transform& transform, Channel channel, const Vector3& to, float power, int count, float duration,
           bool snapping)
{
    Tween tween = Make(transform, channel, TweenPlugin::Jump, V3::Pack(to), duration);
    TweenRecord* record = RecordOf(tween);
    TweenExtras& extras = record->Extras();
    extras.m_JumpPower = power;
    // Zero or negative counts become one jump, so 0 and -3 both give 1.
    extras.m_JumpCount = count > 0 ? count : 1;
    record->m_Snapping = snapping;
    return tween;
}

Tween Path(Transform& transform, Channel channel, std::span<const Vector3> waypoints, float duration, PathType type,
           int resolution)
{
    Tween tween = Make(transform, channel, TweenPlugin::Path, {}, duration);
    TweenRecord* record = RecordOf(tween);
    TweenExtras& extras = record->Extras();
    extras.m_PathType = type;
    extras.m_PathResolution = resolution;
    // Copied, because the span does not own the points and the caller's array may be gone by the
    // time the tween runs.
    extras.m_PathWaypoints.assign(waypoints.begin(), waypoints.end());
    return tween;
}
} // namespace

Tween DOMove(Transform& t, const Vector3& to, float d) { return Vector(t, Channel::Position, to, d); }
Tween DOMoveX(Transform& t, float to, float d) { return Axis(t, Channel::Position, 0, to, d); }
Tween DOMoveY(Transform& t, float to, float d) { return Axis(t, Channel::Position, 1, to, d); }
Tween DOMoveZ(Transform& t, float to, float d) { return Axis(t, Channel::Position, 2, to, d); }
Tween DOLocalMove(Transform& t, const Vector3& to, float d) { return Vector(t, Channel::LocalPosition, to, d); }
Tween DOLocalMoveX(Transform& t, float to, float d) { return Axis(t, Channel::LocalPosition, 0, to, d); }
Tween DOLocalMoveY(Transform& t, float to, float d) { return Axis(t, Channel::LocalPosition, 1, to, d); }
Tween DOLocalMoveZ(Transform& t, float to, float d) { return Axis(t, Channel::LocalPosition, 2, to, d); }

Tween DORotate(Transform& t, const Vector3& to, float d, RotateMode mode)
{
    return Rotate(t, Channel::Rotation, to, d, mode);
}
Tween DOLocalRotate(Transform& t, const Vector3& to, float d, RotateMode mode)
{
    return Rotate(t, Channel::LocalRotation, to, d, mode);
}
// The goal is already a quaternion, so unlike DORotate there is no RotateMode to set.
Tween DORotateQuaternion(Transform& t, const Quaternion& to, float d)
{
    return Make(t, Channel::Rotation, TweenPlugin::Quaternion, Q::Pack(to), d);
}
Tween DOLocalRotateQuaternion(Transform& t, const Quaternion& to, float d)
{
    return Make(t, Channel::LocalRotation, TweenPlugin::Quaternion, Q::Pack(to), d);
}
Tween DOLookAt(Transform& t, const Vector3& towards, float d, const Vector3& up)
{
    Tween tween = Make(t, Channel::Rotation, TweenPlugin::Quaternion, {}, d);
    Transform* transform = &t;
    // The goal depends on where the transform is, so it is left to a getter rather than computed
    // now. `towards` and `up` are captured by value, since the references may not outlive this
    // call. With the transform at (1, 0, 0) and `towards` (1, 0, 5), the look direction is (0, 0,
    // 5).
    RecordOf(tween)->Extras().m_EndGetter = [transform, towards, up] {
        return Q::Pack(QuaternionMath::LookRotation(towards - transform->Position(), up));
    };
    return tween;
}

Tween DOScale(Transform& t, const Vector3& to, float d) { return Vector(t, Channel::LocalScale, to, d); }
Tween DOScale(Transform& t, float to, float d) { return Vector(t, Channel::LocalScale, Vector3{to}, d); }
Tween DOScaleX(Transform& t, float to, float d) { return Axis(t, Channel::LocalScale, 0, to, d); }
Tween DOScaleY(Transform& t, float to, float d) { return Axis(t, Channel::LocalScale, 1, to, d); }
Tween DOScaleZ(Transform& t, float to, float d) { return Axis(t, Channel::LocalScale, 2, to, d); }

// Uses the local position, so the punch direction is in the parent's space rather than the
// world's.
Tween DOPunchPosition(Transform& t, const Vector3& punch, float d, int vibrato, float elasticity, bool snapping)
{
    return Vibrate(t, Channel::LocalPosition, d, Punch(punch, vibrato, elasticity), snapping);
}
Tween DOPunchRotation(Transform& t, const Vector3& punch, float d, int vibrato, float elasticity)
{
    // LocalEuler lets the punch be given as an angle per axis, which the quaternion channels do
    // not offer.
    return Vibrate(t, Channel::LocalEuler, d, Punch(punch, vibrato, elasticity), false);
}
Tween DOPunchScale(Transform& t, const Vector3& punch, float d, int vibrato, float elasticity)
{
    return Vibrate(t, Channel::LocalScale, d, Punch(punch, vibrato, elasticity), false);
}

Tween DOShakePosition(Transform& t, float d, const Vector3& strength, int vibrato, float randomness, bool snapping,
                      bool fadeOut)
{
    return Vibrate(t, Channel::LocalPosition, d, Shake(strength, vibrato, randomness, fadeOut), snapping);
}
Tween DOShakePosition(Transform& t, float d, float strength, int vibrato, float randomness, bool snapping, bool fadeOut)
{
    return DOShakePosition(t, d, Vector3{strength}, vibrato, randomness, snapping, fadeOut);
}
Tween DOShakeRotation(Transform& t, float d, const Vector3& strength, int vibrato, float randomness, bool fadeOut)
{
    return Vibrate(t, Channel::LocalEuler, d, Shake(strength, vibrato, randomness, fadeOut), false);
}
Tween DOShakeScale(Transform& t, float d, const Vector3& strength, int vibrato, float randomness, bool fadeOut)
{
    return Vibrate(t, Channel::LocalScale, d, Shake(strength, vibrato, randomness, fadeOut), false);
}

Tween DOJump(Transform& t, const Vector3& to, float power, int count, float d, bool snapping)
{
    return Jump(t, Channel::Position, to, power, count, d, snapping);
}
// Differs from DOJump only in the channel: `to` is then a position in the parent's space.
Tween DOLocalJump(Transform& t, const Vector3& to, float power, int count, float d, bool snapping)
{
    return Jump(t, Channel::LocalPosition, to, power, count, d, snapping);
}

Tween DOPath(Transform& t, std::span<const Vector3> waypoints, float d, PathType type, int resolution)
{
    return Path(t, Channel::Position, waypoints, d, type, resolution);
}
// The waypoints are in the parent's space here, in world space for DOPath.
Tween DOLocalPath(Transform& t, std::span<const Vector3> waypoints, float d, PathType type, int resolution)
{
    return Path(t, Channel::LocalPosition, waypoints, d, type, resolution);
}

} // namespace engine
