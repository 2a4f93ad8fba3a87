/*
 * Toggles a camera between two projections on the space bar. Start finds the camera and records
 * orthographic as the current state, so the first press goes to perspective. Each accepted press
 * flips orthoOn, rebuilds both matrices and hands the chosen one to MatrixBlender, which replaces
 * a blend still running.
 */
#include "game/character/camera/PerspectiveSwitcher.h"

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/render3d/Camera.h"
#include "game/character/camera/MatrixBlender.h"

#include <glm/gtc/matrix_transform.hpp>

void PerspectiveSwitcher::Start()
{
    m_Camera = GetGameObject()->GetComponent<engine::Camera>();
    orthoOn = true;
}

void PerspectiveSwitcher::RemapReferences(const engine::ReferenceRemap& remap)
{
    remap(m_Camera);
}

void PerspectiveSwitcher::ComputeMatrices()
{
    // The casts keep the fraction: 1920 by 1080 gives 1.78, so an orthographicSize of 50 reaches
    // about 89 units to each side.
    aspect = float(engine::Screen::Width()) / float(engine::Screen::Height());
    // The engine's conventions: left-handed camera space, OpenGL clip depth.
    ortho = glm::orthoLH_NO(-orthographicSize * aspect, orthographicSize * aspect, -orthographicSize, orthographicSize, near, far);
    perspective = glm::perspectiveLH_NO(glm::radians(fov), aspect, near, far);
}

void PerspectiveSwitcher::Update()
{
    if (!engine::Input::GetKeyDown(engine::KeyCode::Space) || !m_Camera)
        return;
    orthoOn = !orthoOn;
    ComputeMatrices();
    if (orthoOn)
        MatrixBlender::BlendToMatrix(*this, *m_Camera, ortho, kBlendSeconds, kEase, true);
    else
        MatrixBlender::BlendToMatrix(*this, *m_Camera, perspective, kBlendSeconds, kEase, false);
}
