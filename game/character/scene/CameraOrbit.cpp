/*
 * Orbits a fixed point by rebuilding the camera's whole pose each late update from yaw, pitch and
 * distance. Start seeds the angles from the placed pose; after that, input changes only those
 * three numbers, so other changes to the transform are overwritten.
 */
#include "game/character/scene/CameraOrbit.h"

#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/math/QuaternionMath.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Rigidbody.h"

float CameraOrbit::ClampAngle(float angle, float min, float max)
{
    // Only one turn is added or removed: -370 becomes -10, while 800 becomes 440 and is then
    // clamped.
    if (angle < -360.f)
        angle += 360.f;
    if (angle > 360.f)
        angle -= 360.f;
    return engine::Mathf::Clamp(angle, min, max);
}

void CameraOrbit::Start()
{
    const engine::Vector3 angles = GetTransform()->EulerAngles();
    x = angles.y;
    y = angles.x;
    if (auto* body = GetGameObject()->GetComponent<engine::Rigidbody>())
        body->SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
    // Read once, so the orbit centre stays put if the target moves later.
    if (target)
        targetPosition = target->Position();
}

void CameraOrbit::LateUpdate()
{
    if (!target)
        return;
    if (engine::Input::GetMouseButton(1))
    {
        x += xSpeed * engine::Input::GetAxis("Mouse X") * distance;
        y -= ySpeed * engine::Input::GetAxis("Mouse Y");
        y = ClampAngle(y, yMinLimit, yMaxLimit);
    }
    distance = engine::Mathf::Clamp(distance - 5.f * engine::Input::GetAxis("Mouse ScrollWheel"), distanceMin, distanceMax);
    const engine::Quaternion rotation = engine::QuaternionMath::Euler(y, x, 0.f);
    GetTransform()->SetRotation(rotation);
    // Stepping back along the camera's own z axis keeps the centre straight ahead at any angle.
    GetTransform()->SetPosition(targetPosition + engine::QuaternionMath::Rotate(rotation, engine::Vector3(0.f, 0.f, -distance)));
}

void CameraOrbit::RemapReferences(const engine::ReferenceRemap& remap)
{
    remap(target);
}
