#pragma once
#include "engine/math/MathTypes.h"
#include "engine/object/Behaviour.h"

// Glasses that ease between their rest pose and a raised pose. When created they record the
// rest pose and target it; once the raised time has run out the rest pose is the target again.
class CharacterGlassesControls : public engine::Behaviour
{
    ENGINE_COMPONENT(CharacterGlassesControls)

public:
    // Targets the raised pose (true) or the rest pose, keeping the current y and z angles.
    void setGlassesTransform(bool isLaser);

    void Awake() override;
    void Update() override;

    engine::Vector3 basicPosition{0.f};
    float basicXRotation = 0.f;
    engine::Vector3 setPosition{0.f};
    engine::Vector3 setRotation{0.f};
    engine::Vector3 positionWithLaser{0.f};
    float rotationXWithLaser = 0.f;
    // Seconds left before the rest pose is forced.
    float laserGlassesUpTime = 2.f;
};
