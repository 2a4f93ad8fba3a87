#pragma once
#include "engine/object/Transform.h"

class NormalProcedure;

// The face-shape fix as the in-level scene carries it: the Tool7 procedure with its tool, the
// overlay material the five face regions are tinted with and the checkmark that rises over a
// fixed feature (a green tick over a white outline).
namespace FaceFixKit
{
NormalProcedure* Build(engine::Transform* container);
} // namespace FaceFixKit
