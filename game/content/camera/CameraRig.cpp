#include "game/content/camera/CameraRig.h"

#include "engine/math/QuaternionMath.h"
#include "engine/object/GameObject.h"
#include "engine/render3d/Camera.h"
#include "engine/render3d/effects/PostProcessLayer.h"
#include "engine/render3d/effects/PostProcessVolume.h"
#include "game/character/camera/CameraController.h"
#include "game/character/camera/FXAAEffect.h"
#include "game/content/SceneParts.h"
#include "game/content/camera/CameraConfigsPanel.h"
#include "engine/core/Application.h"

#include <memory>

using engine::Vector3;

namespace
{
const engine::Color kClearColor{0.93f, 0.85f, 0.83f, 1.f};

// Main camera local position and size per state; in play the pivot turns about the customer's
// head (see kPivotBase), so at local z -4.5 the camera stands 4.5 units in front of it.
const std::vector<Vector3> kCamPositions = {
    {0.f, -2.f, -5.f},    // 0 overview of the seated customer and chair (looking down 10 degrees)
    {0.f, -1.7f, -4.5f},  // 1 the face
    {0.f, -2.6f, -4.5f},  // 2 the upper body before the level end
    // 3 the front table from above (with the 90 degree turn): the table stands in front of the
    // chair at world z 0, under the camera.
    {0.f, 3.f, -CameraRig::kPivotBase.z - CameraController::kPlayPivotPosition.z},
    {0.f, -1.85f, -4.5f}, // 4 the nose, position only
};
const std::vector<float> kViewSize = {3.6f, 2.2f, 2.8f, 1.5f};

engine::Camera* AddCamera(engine::GameObject* object, bool orthographic, float depth)
{
    auto* camera = object->AddComponent<engine::Camera>();
    camera->SetOrthographic(orthographic);
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(kClearColor);
    camera->SetNearClipPlane(0.3f);
    camera->SetFarClipPlane(300.f);
    camera->SetDepth(depth);
    return camera;
}
} // namespace

CameraRig::Parts CameraRig::Build()
{
    Parts parts;
    engine::GameObject* root = engine::GameObject::Create("CameraRig");
    // Wired while inactive, so the rig wakes up with its references set.
    root->SetActive(false);
    // The pivot's poses are kept in the frame of this base, so the play pose turns the view about
    // the customer's head while the rig itself stays at the world origin (its shake returns there).
    engine::GameObject* base = SceneParts::Child(root->GetTransform(), "PivotBase", kPivotBase);
    engine::GameObject* pivot = SceneParts::Child(base->GetTransform(), "Pivot", CameraController::kSalonPivotPosition,
                                                  engine::QuaternionMath::Euler(CameraController::kSalonPivotAngles));

    engine::GameObject* mainObject = SceneParts::Child(pivot->GetTransform(), "Main Camera", kCamPositions[0],
                                                       engine::QuaternionMath::Euler(10.f, 0.f, 0.f));
    mainObject->SetTag("MainCamera");
    parts.mainCamera = AddCamera(mainObject, true, 0.f);
    parts.mainCamera->SetOrthographicSize(kViewSize[0]);
    // The grade first, so the anti-aliasing smooths the graded picture.
    parts.postProcessLayer = mainObject->AddComponent<engine::PostProcessLayer>();
    parts.fxaa = mainObject->AddComponent<FXAAEffect>();
    parts.fxaa->luminanceSource = FXAAEffect::LuminanceMode::Green;

    engine::GameObject* salonObject = SceneParts::Child(pivot->GetTransform(), "Salon Camera", kSalonCameraOffset,
                                                        engine::QuaternionMath::Euler(kSalonCameraAngles));
    parts.salonCamera = AddCamera(salonObject, false, 1.f);
    parts.salonCamera->SetFieldOfView(CameraController::kSalonFieldOfView);

    // The pivot pose whose salon camera stands straight in front of the cabinet.
    const Vector3 cabinetView = kCabinetPosition - Vector3(0.f, 0.f, 54.f);
    engine::GameObject* cabinetPoint = SceneParts::Child(base->GetTransform(), "ToolsCabinetPivotPoint",
                                                         cabinetView - kPivotBase - kSalonCameraOffset);
    parts.cabinetPivotPoint = cabinetPoint->GetTransform();

    engine::GameObject* volumeObject = SceneParts::Child(root->GetTransform(), "PostProcessVolume");
    parts.postProcessVolume = volumeObject->AddComponent<engine::PostProcessVolume>();
    auto profile = std::make_shared<engine::PostProcessProfile>();
    profile->vignette = 0.3f;
    profile->saturation = 1.1f;
    profile->contrast = 1.05f;
    profile->tint = engine::Color(1.f, 0.96f, 0.9f, 1.f);
    parts.postProcessVolume->profile = profile;

    auto* controller = root->AddComponent<CameraController>();
    controller->m_Pivot = pivot->GetTransform();
    controller->m_MainCamera = parts.mainCamera;
    controller->m_SalonCamera = parts.salonCamera;
    // The face sits 5.5 units beyond the pivot, so a turn of the rig slides the picture across
    // the screen: it turns only for a tool taken off the face (about 0.9 from its centre; with
    // the lipstick's narrower band, 0.2, off the lips), not for one working on it.
    controller->toolPositionOffset = 0.f;
    controller->toolPositionFactor = 4.f;
    controller->camPositions = kCamPositions;
    controller->viewSize = kViewSize;
    controller->m_ToolsCabinetPivotPoint = parts.cabinetPivotPoint;
    controller->m_FXAAEffect = parts.fxaa;
    controller->postProcessLayer = parts.postProcessLayer;
    controller->postProcessVolume = parts.postProcessVolume;
    parts.controller = controller;
    if (engine::Application::IsDevelopmentBuild())
        CameraConfigsPanel::Build(root->GetTransform());
    root->SetActive(true);
    return parts;
}
