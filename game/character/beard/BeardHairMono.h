#pragma once
#include "engine/math/MathTypes.h"
#include "engine/object/Behaviour.h"
#include "game/character/beard/BeardHair.h"

// One beard strand: its children (the visible hair and its collider) hang from its origin along
// the strand's -y, which points along the strand's direction. Once cut it drifts away along its
// throw, spins and drops ever faster until it is destroyed 3 s after the cut.
//
// Note: the component stays disabled until the strand falls, so a standing beard of thousands of
// strands costs no frame updates.
class BeardHairMono : public engine::Behaviour
{
    ENGINE_COMPONENT(BeardHairMono)

public:
    void Init(const BeardHair& data, float gravity, float diameter, float length);
    // Direction from the normal bent toward straight down by `gravity`; the children scaled to
    // the strand's thickness and length and hung from its origin.
    void UpdateTransform(float gravity, float diameter, float length);
    // Cut: off the face, keeping its world pose, and gone 3 s from now.
    void SetFalling();

    void Update() override;

    BeardHair HairData;
    engine::Vector3 gravityOffset{0.f};
    bool isfalling = false;
    engine::Vector3 gravitationForce{0.f};
    engine::Vector3 gravityValue{0.f};
    engine::Vector3 fallingRotation{0.f};
    engine::Vector3 initialThrow{0.f};
};
