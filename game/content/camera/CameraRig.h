#pragma once
#include "engine/math/MathTypes.h"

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
//     Pivot                      m_Pivot (starts at the salon pose)
//       Main Camera              orthographic, tag "MainCamera", depth 0; PostProcessLayer, FXAAEffect
//       Salon Camera             perspective, depth 1: drawn over the main camera while active
//     ToolsCabinetPivotPoint     the pivot's pose that frames the tools cabinet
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

    // The salon camera's place under the pivot: at the salon pose it looks across the room at
    // the chair; at the play pose it stands far behind the main camera.
    static constexpr engine::Vector3 kSalonCameraOffset{7.3f, 0.4f, -31.5f};
    // Its start rotation: a few degrees up, which seeds the salon's pan view.
    static constexpr engine::Vector3 kSalonCameraAngles{-3.f, 0.f, 0.f};
    // Where the tools cabinet hangs (the centre of its front) and the pivot pose that frames it.
    static constexpr engine::Vector3 kCabinetPosition{-16.f, 1.f, 24.5f};

    static Parts Build();
};
