#pragma once
#include "engine/math/MathTypes.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenCallback.h"
#include "game/core/PerformaceSettings.h"

#include <vector>

namespace engine
{
class Camera;
class Object;
class PostProcessLayer;
class PostProcessVolume;
class Transform;
} // namespace engine

class AbstractTool;
class FXAAEffect;

// The camera rig that frames everything the player sees in 3D. Two cameras hang under one
// pivot: the perspective salon camera (drag to look around inside elastic limits, tilt sways
// it) and the orthographic main camera of play (authored positions and sizes; the rig turns a
// little toward the side the tool is on and zooms in while the tool is used). Every framing
// change of the day loop, the salon screens and the tools goes through here.
//
// The rig's own transform rests at the world origin; both cameras move with m_Pivot.
// Note: a drag changes the stored salon yaw in every framing, not only in the salon.
class CameraController : public engine::Behaviour
{
    ENGINE_COMPONENT(CameraController)
public:
    // Fixed poses of the pivot (local position, local Euler angles) and the salon camera's
    // field of view in them.
    static constexpr engine::Vector3 kSalonPivotPosition{-5.5f, -3.6f, 13.143f};
    static constexpr engine::Vector3 kSalonPivotAngles{0.f, 55.f, 0.f};
    static constexpr float kSalonFieldOfView = 55.f;
    static constexpr engine::Vector3 kPlayPivotPosition{0.f, 0.f, 0.5f};
    static constexpr float kPlayFieldOfView = 15.f;

    // Framings
    void SetGameStartState();
    void SetGameEndState();
    // Drops the current tool, so the follow and zoom work waits for the next tool switch.
    void SetCameraState(int positionIndex, float durration);
    void SetCameraPosition(int positionIndex, float durration);
    void SetCameraRotation(float angle);
    void SetToolsCabinetView(bool state);
    // Only from outside the salon framing: the salon framing, pan view from zero.
    void SetSaloonView(bool state);
    // Back to the salon framing without a sound, keeping the pan view.
    void SetSaloonView();
    // Seconds the caller waits before its next step: 0 (nothing moves, no callback) outside the
    // salon framing, else 1 whatever `time` is.
    float SaloonToGameCameraTransition(float time, engine::Ease ease, engine::TweenCallback callback);
    void SetSaloonCameraState(bool state);
    void ResetCameraRotation();
    void SetLipStickCamera();
    void ResetLipStickCamera();
    // Stops the salon pan; only SetSaloonView() starts it again.
    void SetCameraAngleWithTranform(const engine::Transform& angleTranform);
    // Relative: callers pair each step with its opposite.
    void ChangeCameraHeight(float y);
    void Shake(float strength);

    // Zoom
    void SetZoom(float normal, float tool);
    void SetZoom(float zoom);

    // Listeners (added while enabled)
    void ApplyPerformanceSettings(const Brannock::GamePeformance::PerformaceSettings& settings);
    // `procedure` is the AbstractProcedure just shown.
    void OnToolSwitched(engine::Object* procedure);
    void OnDrag(engine::Vector2 delta);

    // Life cycle
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void RemapReferences(const engine::ReferenceRemap& remap) override;

    // Scene references
    engine::Ref<FXAAEffect> m_FXAAEffect;
    engine::Ref<engine::PostProcessLayer> postProcessLayer;
    engine::Ref<engine::PostProcessVolume> postProcessVolume;
    engine::Ref<engine::Camera> m_SalonCamera;
    engine::Ref<engine::Camera> m_MainCamera;
    // Main camera local position and orthographic size per camera state (0 overview, 1 play,
    // 2 before the level end, 3 nail cutting, 4 a position alone).
    std::vector<engine::Vector3> camPositions;
    std::vector<float> viewSize;
    engine::Ref<engine::Transform> m_Pivot;
    engine::Ref<engine::Transform> m_ToolsCabinetPivotPoint;

    // Tuning (the developer panel edits the first nine while the game runs)
    float toolPositionOffset = 0.145f;   // tool world x at which the rig looks straight ahead
    float toolPositionFactor = 0.84f;    // world-x distance of one unit of input angle
    float rotationSpeed = 0.75f;         // per second
    float maxInputRotationAngle = 20.f;  // degrees
    float maxRotationAngle = 12.f;       // the turn when the tool is off to one side, degrees
    float middleAngleOfset = 4.5f;       // dead zone of the input angle, degrees
    float normalZoom = 2.2f;
    float toolZoom = 1.5f;
    float zoomSpeed = 2.f;               // per second
    engine::Vector2 m_MaxPanAmount{-15.f, 5.f};
    float m_PanElasticity = 2.f;

    // State
    engine::Ref<AbstractTool> m_CurrentTool;
    bool enableCameraDynamics = false;
    bool enableToolZooming = false;
    bool isSaloonView = true;
    bool animatingStartCamera = false;
    bool m_ToolCabinetView = false;
    engine::Vector3 m_SalonCameraPanView{0.f};
    bool m_StartPaning = false;
    // The pose saved on entering the cabinet framing.
    engine::Vector3 pivotPosition{0.f};
    engine::Quaternion pivotAngles{1.f, 0.f, 0.f, 0.f};
    float zoomLevel = 0.f;
    engine::Quaternion saloonCameraRotation{1.f, 0.f, 0.f, 0.f};
    engine::Vector3 finalAngle{0.f};
    engine::Vector3 lastAccelration{0.f};
    engine::Vector3 totalAccelration{0.f};
    engine::Vector3 currentAccelration{0.f};

private:
    void UpdateSalonView(float dt);
    void UpdateToolFollow(float dt);
    void ResetTilt();
    void MovePivot(const engine::Vector3& position, const engine::Vector3& angles, float duration, engine::Ease ease);
    engine::Transform* MainCameraTransform() const;
    engine::Transform* SalonCameraTransform() const;
    bool HasState(int index, bool withSize) const;
};
