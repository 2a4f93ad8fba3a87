#pragma once
#include "engine/math/MathTypes.h"

namespace engine
{
class Transform;
}

class CharacterTeeth;

// The teeth model, built by code facing -z: an upper and a lower row of eight teeth on their
// gums, each row a skinned mesh on a bone of its own (the lower one is the jaw) with the blend
// shapes 0 misalignment (crooked at 100), 1 mouth closing and 2 cavity (the fillings);
// enamel with cavity and plaque detail textures, braces of brackets and a wire whose ramp
// texture the cut-off reveals from the middle out, and two shine strips.
class TeethModel
{
public:
    // The rows' arc: half its width, and where the biting edges meet.
    static constexpr float kArcRadius = 2.5f;
    static constexpr float kToothHeight = 0.9f;

    static CharacterTeeth* Build(engine::Transform* parent, const engine::Vector3& position);
};
