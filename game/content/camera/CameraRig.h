#pragma once
#include "engine/math/MathTypes.h"
#include "game/character/camera/CameraController.h"
#include "game/content/character/CustomerLayout.h"

namespace engine
{
class Camera;
class PostProcessLayer;
class PostProcessVolume;
class Transform;
} // namespace engine

class CameraController;
class FXAAEffect;

// The game scene's camera rig, built by code at the world origin:
//
//   CameraRig                    CameraController
//     PivotBase                  at kPivotBase: the frame of the pivot's poses
//       Pivot                    m_Pivot (starts at the salon pose)
//         Main Camera            orthographic, tag "MainCamera", depth 0; PostProcessLayer, FXAAEffect
//         Salon Camera           perspective, depth 1: drawn over the main camera while active
//       ToolsCabinetPivotPoint   the pivot's pose that frames the tools cabinet
//     PostProcessVolume          the grade of the High tier
//
// The salon camera draws over the main one, so the salon shows until the day loop switches the
// salon camera off at the start of play; the main camera then frames the customer.
class CameraRig
{
public:
    struct Parts
    {
        CameraController* controller = nullptr;
        engine::Camera* mainCamera = nullptr;
        engine::Camera* salonCamera = nullptr;
        FXAAEffect* fxaa = nullptr;
        engine::PostProcessLayer* postProcessLayer = nullptr;
        engine::PostProcessVolume* postProcessVolume = nullptr;
        engine::Transform* cabinetPivotPoint = nullptr;
    };

    // Where the pivot's frame stands: its play pose (0, 0, 0.5) then lies at the centre of the
    // customer's head, so the tool-follow turn of a few degrees swings the view gently about her
    // head instead of sweeping her face across the screen.
    static constexpr engine::Vector3 kPivotBase{0.f, 0.f,
                                                CustomerLayout::FaceCentre.z - CameraController::kPlayPivotPosition.z};
    // The salon camera's place under the pivot. One place serves two views: at the salon pose it
    // looks across the room at the chair; at the play pose (the lobby after a level) it stands
    // 38 units in front of the chair and 6 to its right, so the next customer walks in from the
    // left to a chair in frame. The base puts the chair 13 units further across the salon view
    // than across the play one, so one place cannot centre it in both.
    static constexpr engine::Vector3 kSalonCameraOffset{6.f, 0.4f, -38.f};
    // Its start rotation: a few degrees up and turned toward the chair, which seeds the salon's
    // pan view (at the pan's upper limit).
    static constexpr engine::Vector3 kSalonCameraAngles{-3.f, 5.f, 0.f};
    // Where the tools cabinet hangs (the centre of its front) and the pivot pose that frames it.
    static constexpr engine::Vector3 kCabinetPosition{-16.f, 1.f, 24.5f};

    static Parts Build();
};
