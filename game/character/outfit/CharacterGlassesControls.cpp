/*
 * Eases the glasses' local pose toward a stored target, a little each frame. Awake must run first,
 * because it records the rest pose that setGlassesTransform falls back on.
 */
#include "game/character/outfit/CharacterGlassesControls.h"

#include "engine/math/Mathf.h"
#include "engine/math/QuaternionMath.h"
#include "engine/math/VectorMath.h"
#include "engine/object/Transform.h"
#include "engine/time/Time.h"

void CharacterGlassesControls::Awake()
{
    engine::Transform* transform = GetTransform();
    basicPosition = transform->LocalPosition();
    basicXRotation = transform->LocalEulerAngles().x;
    setGlassesTransform(false);
}

void CharacterGlassesControls::setGlassesTransform(bool isLaser)
{
    const engine::Vector3 euler = GetTransform()->LocalEulerAngles();
    setPosition = isLaser ? positionWithLaser : basicPosition;
    setRotation = engine::Vector3(isLaser ? rotationXWithLaser : basicXRotation, euler.y, euler.z);
}

void CharacterGlassesControls::Update()
{
    const float dt = engine::Time::DeltaTime();
    engine::Transform* transform = GetTransform();
    // Covers a share of the remaining gap: 0.1 of it at a dt of 0.02. The clamp stops a frame
    // longer than 0.2 s from overshooting.
    transform->SetLocalPosition(
        engine::VectorMath::Lerp(transform->LocalPosition(), setPosition, engine::Mathf::Clamp01(5.f * dt)));
    transform->SetLocalRotation(engine::QuaternionMath::Lerp(transform->LocalRotation(),
                                                             engine::QuaternionMath::Euler(setRotation), 5.f * dt));
    // A raised pose holds only while this timer is positive; otherwise the next Update targets the
    // rest pose again.
    if (laserGlassesUpTime > 0.f)
        laserGlassesUpTime -= dt;
    else
        setGlassesTransform(false);
}
