#pragma once
#include "engine/core/Routine.h"
#include "engine/math/MathTypes.h"

namespace engine
{
class Behaviour;
class Camera;
} // namespace engine

// Blends a camera's projection matrix over time, as a routine of the component that asks.
class MatrixBlender
{
public:
    // Element by element; t clamped to 0..1.
    static engine::Matrix4x4 MatrixLerp(const engine::Matrix4x4& from, const engine::Matrix4x4& to, float t);
    // Stops every routine of `component`, then blends from the camera's current matrix.
    static engine::RoutineHandle BlendToMatrix(engine::Behaviour& component, engine::Camera& camera,
                                               const engine::Matrix4x4& target, float duration, float ease, bool reverse);
    // Eased by 1 - (1 - t)^ease when `reverse`, else t^ease; ends on `target` exactly.
    static engine::Routine LerpFromTo(engine::Camera& camera, engine::Matrix4x4 source, engine::Matrix4x4 target,
                                      float duration, float ease, bool reverse);
};
