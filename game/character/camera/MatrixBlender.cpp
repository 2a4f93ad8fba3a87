/*
 * Runs a timed change of a camera's projection as a coroutine that writes an interpolated matrix
 * each frame. BlendToMatrix takes the current projection as the source, LerpFromTo turns elapsed
 * time into an eased weight, and MatrixLerp mixes the two matrices with it.
 */
#include "game/character/camera/MatrixBlender.h"

#include "engine/math/Mathf.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render3d/Camera.h"
#include "engine/time/Time.h"

#include <cmath>

engine::Matrix4x4 MatrixBlender::MatrixLerp(const engine::Matrix4x4& from, const engine::Matrix4x4& to, float t)
{
    t = engine::Mathf::Clamp01(t);
    engine::Matrix4x4 result(0.f);
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 4; ++row)
            result[column][row] = from[column][row] + (to[column][row] - from[column][row]) * t;
    return result;
}

engine::RoutineHandle MatrixBlender::BlendToMatrix(engine::Behaviour& component, engine::Camera& camera,
                                                   const engine::Matrix4x4& target, float duration, float ease,
                                                   bool reverse)
{
    // Stopping comes first, or the new blend would be stopped too; it then picks up from wherever
    // an interrupted one left the camera.
    component.StopAllRoutines();
    return component.StartRoutine(LerpFromTo(camera, camera.ProjectionMatrix(), target, duration, ease, reverse));
}

engine::Routine MatrixBlender::LerpFromTo(engine::Camera& camera, engine::Matrix4x4 source, engine::Matrix4x4 target,
                                          float duration, float ease, bool reverse)
{
    const engine::Ref<engine::Camera> weak(&camera);
    const float start = engine::Time::Seconds();
    while (engine::Time::Seconds() - start < duration)
    {
        if (!weak)
            co_return;
        const float t = (engine::Time::Seconds() - start) / duration;
        // With ease 8, t = 0.5 gives about 0.004 forward (a slow start) and 0.996 in reverse (a
        // fast start).
        const float eased = reverse ? 1.f - std::pow(1.f - t, ease) : std::pow(t, ease);
        weak->SetProjectionMatrix(MatrixLerp(source, target, eased));
        co_await engine::NextFrame();
    }
    // The loop ends without writing t = 1, so the target is set here; a duration of 0 comes
    // straight to this step.
    if (weak)
        weak->SetProjectionMatrix(target);
}
