#pragma once
#include "engine/math/MathTypes.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine
{
class Transform;
}

// An inspection camera that orbits its target: drag with the right mouse button to turn it,
// the wheel to come nearer or go further.
class CameraOrbit : public engine::Behaviour
{
    ENGINE_COMPONENT(CameraOrbit)
public:
    engine::Ref<engine::Transform> target;
    float distance = 2.f;
    float xSpeed = 5.f;
    float ySpeed = 5.f;
    float yMinLimit = -90.f;
    float yMaxLimit = 90.f;
    float distanceMin = 2.f;
    float distanceMax = 10.f;

    // Brought within one turn of zero, then clamped to min..max.
    static float ClampAngle(float angle, float min, float max);

    void Start() override;
    void LateUpdate() override;
    void RemapReferences(const engine::ReferenceRemap& remap) override;

    float x = 0.f; // yaw, degrees
    float y = 0.f; // pitch, degrees
    engine::Vector3 targetPosition{0.f};
};
