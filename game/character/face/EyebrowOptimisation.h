#pragma once
#include "engine/object/Behaviour.h"

// An authoring aid for eyebrow art: drops the pieces whose meshes enclose next to nothing. No
// running part of the game calls it.
class EyebrowOptimisation : public engine::Behaviour
{
    ENGINE_COMPONENT(EyebrowOptimisation)

public:
    void Optimize() { CalculateVolumeAndRemoveTooSmallMesh(); }

private:
    // From the last mesh filter under this object to the first: a mesh of volume below 1e-10
    // takes its object with it, at once.
    void CalculateVolumeAndRemoveTooSmallMesh();
};
