/*
 * Moves the rig in two ways: per-frame easing from Update, and timed tweens started by the framing
 * methods. The listeners mostly store values (pan yaw, current tool, zoom and turn flags) that the
 * next Update reads. m_ToolCabinetView, m_StartPaning and animatingStartCamera decide which
 * per-frame branch runs, if one does. Tweens and per-frame code write the same pivot rotation,
 * salon rotation and orthographic size, so a framing method that tweens one of these has to set
 * the flags or drop the tool to keep the other writer away.
 */
#include "game/character/camera/CameraController.h"

#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/math/QuaternionMath.h"
#include "engine/math/VectorMath.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/object/Transform.h"
#include "engine/render3d/Camera.h"
#include "engine/render3d/RenderTweens.h"
#include "engine/render3d/effects/PostProcessLayer.h"
#include "engine/render3d/effects/PostProcessVolume.h"
#include "engine/time/Time.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/character/camera/FXAAEffect.h"
#include "game/character/camera/ToolCameraFlags.h"
#include "game/core/InputManager.h"
#include "game/core/PerformanceOptimizationEvents.h"
#include "game/core/SoundsController.h"
#include "game/core/Utils.h"
#include "game/dayloop/EventsManager.h"
#include "game/tools/framework/AbstractProcedure.h"
#include "game/tools/framework/AbstractTool.h"

#include <string>

using engine::Ease;
using engine::Quaternion;
using engine::Vector3;
namespace QuaternionMath = engine::QuaternionMath;
using Brannock::GamePeformance::PerformaceSettings;
using Brannock::GamePeformance::PerformanceOptimizationEvents;

namespace
{
// Negative, so the view follows the finger's opposite: a drag of 100 pixels to the right turns the
// yaw by -2.5 degrees.
constexpr float kPanPerPixel = -0.025f;      // degrees of salon yaw per dragged pixel
constexpr float kSpringBackSpeed = 5.f;      // degrees per second back inside the pan limits
constexpr float kRadiansToDegrees = 57.29578f;
// Share of the change between two tilt samples that goes into the sway.
constexpr float kTiltGain = 0.1f;
constexpr float kTiltLimit = 5.f;
constexpr float kTiltSmoothing = 3.f;
// Share of the remaining turn closed per second; at 60 frames per second that is about 8 percent
// each frame.
constexpr float kSalonTurnSpeed = 5.f;
constexpr float kDeadZoneReturn = 10.f;
constexpr float kPlayCameraPitch = 10.f;    // the main camera looks down this much outside play
constexpr float kLipStickCameraY = -2.15f;
constexpr float kFaceCameraY = -1.7f;
// Degrees, copied into maxRotationAngle and middleAngleOfset. The normal pair repeats the header's
// defaults, so keep both places equal.
constexpr float kLipStickTurn = 5.f, kLipStickDeadZone = 1.f;
constexpr float kNormalTurn = 12.f, kNormalDeadZone = 4.5f;

// Limits x and y separately and passes z through untouched.
Vector3 Clamped(Vector3 v, float limit)
{
    v.x = engine::Mathf::Clamp(v.x, -limit, limit);
    v.y = engine::Mathf::Clamp(v.y, -limit, limit);
    return v;
}

void PlayTransitionSound()
{
    SoundsController::PlaySound(SoundType::SceneTransition);
}
} // namespace

// Null when no main camera is set, so callers test the result before starting a tween.
engine::Transform* CameraController::MainCameraTransform() const
{
    return m_MainCamera ? m_MainCamera->GetTransform() : nullptr;
}

engine::Transform* CameraController::SalonCameraTransform() const
{
    return m_SalonCamera ? m_SalonCamera->GetTransform() : nullptr;
}

// The position and size lists may differ in length: with five positions and four sizes, index 4
// passes without withSize and fails with it. Each failure logs an error, which is why callers test
// for the camera first and ask here second.
bool CameraController::HasState(int index, bool withSize) const
{
    const bool known = index >= 0 && index < int(camPositions.size()) && (!withSize || index < int(viewSize.size()));
    if (!known)
        engine::Debug::LogError("CameraController: camera state " + std::to_string(index) + " is not authored");
    return known;
}

// ---- Life cycle -------------------------------------------------------------------------

void CameraController::Awake()
{
    // Takes the authored angles as the pan target, so the first frames don't swing the camera
    // toward zero.
    if (const engine::Transform* salon = SalonCameraTransform())
        m_SalonCameraPanView = salon->LocalEulerAngles();
    m_StartPaning = isSaloonView;
}

// Each listener added here needs its matching Remove in OnDisable. While disabled the rig hears no
// tool switch, so m_CurrentTool and the two flags keep their last values.
void CameraController::OnEnable()
{
    InputManager::OnDrag.Add(this, &CameraController::OnDrag);
    EventsManager::OnToolSwitched.Add(this, &CameraController::OnToolSwitched);
    PerformanceOptimizationEvents::OnApplySettings.Add(this, &CameraController::ApplyPerformanceSettings);
}

void CameraController::OnDisable()
{
    InputManager::OnDrag.Remove(this, &CameraController::OnDrag);
    EventsManager::OnToolSwitched.Remove(this, &CameraController::OnToolSwitched);
    PerformanceOptimizationEvents::OnApplySettings.Remove(this, &CameraController::ApplyPerformanceSettings);
}

// Holds one line for each Ref field of the class; a new Ref field needs its own line here.
void CameraController::RemapReferences(const engine::ReferenceRemap& remap)
{
    remap(m_FXAAEffect);
    remap(postProcessLayer);
    remap(postProcessVolume);
    remap(m_SalonCamera);
    remap(m_MainCamera);
    remap(m_Pivot);
    remap(m_ToolsCabinetPivotPoint);
    remap(m_CurrentTool);
}

// ---- Per frame --------------------------------------------------------------------------

void CameraController::Update()
{
    // The cabinet tweens own the pivot and the salon camera until the leaving sequence completes,
    // so nothing may be written per frame before then.
    if (m_ToolCabinetView)
        return;
    const float dt = engine::Time::DeltaTime();
    // Panning wins over a current tool. The tool follow also waits for the start animation,
    // because both write the pivot's rotation and the main camera's size.
    if (m_StartPaning)
        UpdateSalonView(dt);
    else if (m_CurrentTool && !animatingStartCamera)
        UpdateToolFollow(dt);
}

void CameraController::UpdateSalonView(float dt)
{
    // OnDrag may push the yaw past the limits by m_PanElasticity. This pulls it back at a steady
    // speed, even during a drag: with the defaults, an overshoot from 5 to 7 degrees is gone after
    // 0.4 seconds. MoveTowards stops exactly on the limit, so the yaw doesn't swing around it.
    float& yaw = m_SalonCameraPanView.y;
    if (yaw < m_MaxPanAmount.x)
        yaw = engine::Mathf::MoveTowards(yaw, m_MaxPanAmount.x, kSpringBackSpeed * dt);
    else if (yaw > m_MaxPanAmount.y)
        yaw = engine::Mathf::MoveTowards(yaw, m_MaxPanAmount.y, kSpringBackSpeed * dt);

    // The device held upright: acceleration turned a quarter turn about x, read as radians.
    const Vector3 acceleration = engine::Input::Acceleration();
    const Vector3 sample(acceleration.z * kRadiansToDegrees, acceleration.x * kRadiansToDegrees, 0.f);
    // A zero last sample means there is none yet, so this frame only records one; otherwise the
    // whole first reading would count as a sudden tilt. Later frames add a tenth of the change:
    // acceleration.z going from 0.5 to 0.6 is -5.73 degrees of difference and adds -0.573 to the
    // pitch. Since only changes count, a device held still keeps its sway.
    if (engine::VectorMath::Magnitude(lastAccelration) > 0.f)
    {
        totalAccelration = Clamped(totalAccelration + (lastAccelration - sample) * kTiltGain, kTiltLimit);
        totalAccelration.z = 0.f;
        // A second smoothing stage: the shown sway trails the summed one, and Clamp01 keeps a long
        // frame from overshooting it.
        currentAccelration = engine::VectorMath::Lerp(currentAccelration, totalAccelration, engine::Mathf::Clamp01(kTiltSmoothing * dt));
    }
    lastAccelration = sample;

    // Eases toward pan plus sway instead of setting it, so a jump in the stored yaw from a drag
    // shows as a smooth turn.
    if (engine::Transform* salon = SalonCameraTransform())
        salon->SetLocalRotation(QuaternionMath::Lerp(salon->LocalRotation(),
                                                     QuaternionMath::Euler(m_SalonCameraPanView + currentAccelration),
                                                     kSalonTurnSpeed * dt));
}

void CameraController::UpdateToolFollow(float dt)
{
    // Update calls this only while m_CurrentTool is set, so the tool itself isn't tested here.
    const AbstractTool* tool = m_CurrentTool.Get();
    const engine::Transform* moving = tool->m_Tool.Get();
    if (!moving || !m_Pivot)
        return;
    const float x = moving->Position().x;
    // Maps the tool's world x to degrees, with the opposite sign. With the defaults, x = 0.985 is
    // one unit right of the offset and gives -20, while x = 0.3 gives about -3.7, which is inside
    // the dead zone of 4.5.
    const float inputAngle = maxInputRotationAngle * (-(x - toolPositionOffset) / toolPositionFactor);
    // The input angle only picks a side: outside the dead zone the target is the full
    // maxRotationAngle, however far the tool is. Inside it the target fades to zero rather than
    // jumping, which softens the return. The test against zero matters when the dead zone is set
    // to 0: a centred tool then keeps the previous target.
    if (engine::Mathf::Abs(inputAngle) < middleAngleOfset)
        finalAngle = engine::VectorMath::Lerp(finalAngle, Vector3(0.f), engine::Mathf::Clamp01(kDeadZoneReturn * dt));
    else if (inputAngle != 0.f)
        finalAngle = Vector3(0.f, inputAngle > 0.f ? maxRotationAngle : -maxRotationAngle, 0.f);
    // Overrides the target, not the pivot, so a rig that was turned still eases back to straight
    // ahead.
    if (!enableCameraDynamics)
        finalAngle = Vector3(0.f);
    m_Pivot->SetLocalRotation(
        QuaternionMath::Lerp(m_Pivot->LocalRotation(), QuaternionMath::Euler(finalAngle), rotationSpeed * dt));

    if (!m_MainCamera)
        return;
    const bool zooms = enableCameraDynamics || enableToolZooming;
    // The pointer test last: it ray-casts the interface, and only a held pointer needs it.
    const bool held = zooms && engine::Input::GetMouseButton(0) &&
                      !Utils::IsPointerOverUIObject(engine::Vector2(engine::Input::MousePosition()));
    // A smaller orthographic size shows less and so looks closer. A tool that has control zooms in
    // without a held pointer; with both flags off the size returns to normalZoom.
    const float target = held || (tool->toolHasControl && zooms) ? toolZoom : normalZoom;
    const float size = m_MainCamera->OrthographicSize();
    m_MainCamera->SetOrthographicSize(engine::Mathf::Lerp(size, target, engine::Mathf::Clamp01(zoomSpeed * dt)));
}

// ---- Listeners --------------------------------------------------------------------------

void CameraController::OnDrag(engine::Vector2 delta)
{
    // The clamp is wider than the resting limits by the elasticity, -17 to 7 with the defaults.
    // From a yaw of 4, a drag of -200 pixels asks for 9, stores 7, and UpdateSalonView then draws
    // it back to 5.
    m_SalonCameraPanView.y = engine::Mathf::Clamp(m_SalonCameraPanView.y + delta.x * kPanPerPixel,
                                                  m_MaxPanAmount.x - m_PanElasticity, m_MaxPanAmount.y + m_PanElasticity);
}

void CameraController::OnToolSwitched(engine::Object* procedure)
{
    // The cast gives null both for a null argument and for another type of object; either way the
    // previous tool and flags stay in force.
    const auto* shown = dynamic_cast<const AbstractProcedure*>(procedure);
    if (!shown)
    {
        engine::Debug::LogError("CameraController: a tool switch without a procedure");
        return;
    }
    // A procedure may have no current tool, which clears m_CurrentTool and stops the follow. The
    // flags are worked out once per switch, so ResetCameraRotation can turn them off until the
    // next one.
    AbstractTool* tool = shown->CurrentTool();
    m_CurrentTool = tool;
    const ToolCameraFlags flags = tool ? ToolCameraFlags::For(*tool) : ToolCameraFlags{};
    enableCameraDynamics = flags.enableCameraDynamics;
    enableToolZooming = flags.enableToolZooming;
}

// Off destroys a component, while on merely enables one that still exists. Nothing here creates
// them again, so turning a setting off is final for this rig.
void CameraController::ApplyPerformanceSettings(const PerformaceSettings& settings)
{
    if (settings.PostProccesing)
    {
        if (postProcessLayer)
            postProcessLayer->SetEnabled(true);
        if (postProcessVolume)
            postProcessVolume->SetEnabled(true);
    }
    else
    {
        if (postProcessLayer)
            engine::Object::Destroy(postProcessLayer.Get());
        if (postProcessVolume)
            engine::Object::Destroy(postProcessVolume.Get());
    }
    if (settings.FXAAEffect)
    {
        if (m_FXAAEffect)
            m_FXAAEffect->SetEnabled(true);
    }
    else if (m_FXAAEffect)
        engine::Object::Destroy(m_FXAAEffect.Get());
}

// ---- Framings ---------------------------------------------------------------------------

void CameraController::MovePivot(const Vector3& position, const Vector3& angles, float duration, Ease ease)
{
    if (!m_Pivot)
        return;
    engine::DOLocalMove(*m_Pivot, position, duration).SetEase(ease);
    engine::DOLocalRotate(*m_Pivot, angles, duration).SetEase(ease);
}

// From the salon this plays two stages: to the overview pose (0 to 0.5 s), then in to the play
// pose (from 0.51 s). From elsewhere it goes straight to the play pose and leaves the pivot alone.
void CameraController::SetGameStartState()
{
    engine::Transform* main = MainCameraTransform();
    engine::Transform* salon = SalonCameraTransform();
    if (isSaloonView)
    {
        // Panning has to stop before the salon camera is tweened, since UpdateSalonView would
        // overwrite its rotation every frame.
        m_StartPaning = false;
        isSaloonView = false;
        // This branch keeps the current tool, so the flag is what holds UpdateToolFollow off the
        // pivot and the orthographic size meanwhile.
        animatingStartCamera = true;
        if (salon)
            engine::DOLocalRotateQuaternion(*salon, QuaternionMath::Identity(), 0.3f).SetEase(Ease::Linear);
        engine::Sequence sequence = engine::Tweens::Sequence().SetTarget(this);
        if (main && HasState(0, false))
        {
            sequence.Insert(0.f, engine::DOLocalRotate(*main, Vector3(kPlayCameraPitch, 0.f, 0.f), 0.5f).SetEase(Ease::Linear));
            sequence.Insert(0.f, engine::DOLocalMove(*main, camPositions[0], 0.5f).SetEase(Ease::Linear));
        }
        if (m_Pivot)
        {
            sequence.Insert(0.f, engine::DOLocalMove(*m_Pivot, kPlayPivotPosition, 0.5f).SetEase(Ease::OutQuad));
            sequence.Insert(0.f, engine::DOLocalRotate(*m_Pivot, Vector3(0.f), 0.5f).SetEase(Ease::OutQuad));
        }
        if (m_SalonCamera)
            sequence.Insert(0.f, engine::DOFieldOfView(*m_SalonCamera, kSalonFieldOfView, 0.5f).SetEase(Ease::Linear));
        // Just after the first stage's 0.5 seconds, so two tweens of the same property don't
        // overlap.
        constexpr float second = 0.51f;
        if (main && HasState(1, true))
        {
            sequence.Insert(second, engine::DOLocalMove(*main, camPositions[1], 0.45f).SetEase(Ease::Linear));
            if (m_MainCamera)
                sequence.Insert(second, engine::DOOrthoSize(*m_MainCamera, viewSize[1], 0.45f).SetEase(Ease::Linear));
            sequence.Insert(second + 0.01f, engine::DOLocalRotate(*main, Vector3(0.f), 0.45f).SetEase(Ease::Linear));
        }
        // The flag clears at 0.51 + 0.45 = 0.96 seconds, when the field of view arrives. Without a
        // salon camera a plain callback does it at the same moment; if neither ran, the tool
        // follow would stay blocked.
        if (m_SalonCamera)
            sequence.Insert(second, engine::DOFieldOfView(*m_SalonCamera, kPlayFieldOfView, 0.45f)
                                        .SetEase(Ease::Linear)
                                        .OnComplete([this] { animatingStartCamera = false; }));
        else
            sequence.InsertCallback(second + 0.45f, [this] { animatingStartCamera = false; });
    }
    else
    {
        SetCameraState(1, 0.5f);
        // The delay of 0.05 plus 0.45 seconds lets the turn end together with the 0.5 second move.
        if (main)
            engine::DOLocalRotate(*main, Vector3(0.f), 0.45f).SetEase(Ease::Linear).SetDelay(0.05f);
        if (m_SalonCamera)
            engine::DOFieldOfView(*m_SalonCamera, kPlayFieldOfView, 0.5f).SetEase(Ease::Linear);
    }
    PlayTransitionSound();
}

// Returns to the overview pose but leaves the pivot and the salon flags as they are; going back to
// the salon takes a separate SetSaloonView call.
void CameraController::SetGameEndState()
{
    SetCameraState(0, 0.5f);
    if (engine::Transform* main = MainCameraTransform())
        engine::DOLocalRotate(*main, Vector3(kPlayCameraPitch, 0.f, 0.f), 0.5f).SetEase(Ease::Linear);
    if (m_SalonCamera)
        engine::DOFieldOfView(*m_SalonCamera, kSalonFieldOfView, 0.5f).SetEase(Ease::Linear);
    PlayTransitionSound();
}

void CameraController::SetCameraState(int positionIndex, float durration)
{
    // With the tool still set, UpdateToolFollow would write the orthographic size each frame
    // against the tween below.
    m_CurrentTool = nullptr;
    SetCameraPosition(positionIndex, durration);
    // The move has already started here, so a state without a size still changes position but logs
    // an error. SetCameraPosition is the call for such a state.
    if (m_MainCamera && HasState(positionIndex, true))
        engine::DOOrthoSize(*m_MainCamera, viewSize[size_t(positionIndex)], durration).SetEase(Ease::Linear);
}

void CameraController::SetCameraPosition(int positionIndex, float durration)
{
    if (engine::Transform* main = MainCameraTransform(); main && HasState(positionIndex, false))
        engine::DOLocalMove(*main, camPositions[size_t(positionIndex)], durration).SetEase(Ease::Linear);
}

void CameraController::SetCameraRotation(float angle)
{
    if (engine::Transform* main = MainCameraTransform())
        engine::DORotate(*main, Vector3(angle, 0.f, 0.f), 0.5f, engine::RotateMode::FastBeyond360);
}

// Entering saves the pose and leaving tweens back to it, so calls must alternate: entering twice
// would save the cabinet pose over the real one. The main camera's angle isn't saved; leaving sets
// its pitch to 10 degrees whatever it was before.
void CameraController::SetToolsCabinetView(bool state)
{
    engine::Transform* main = MainCameraTransform();
    engine::Transform* salon = SalonCameraTransform();
    if (state)
    {
        m_ToolCabinetView = true;
        // Read before the tweens below start, while the cameras and pivot still hold the pose to
        // return to.
        if (m_SalonCamera)
            zoomLevel = m_SalonCamera->FieldOfView();
        if (m_Pivot)
        {
            pivotPosition = m_Pivot->LocalPosition();
            pivotAngles = m_Pivot->LocalRotation();
        }
        if (salon)
            saloonCameraRotation = salon->LocalRotation();
        if (main)
            engine::DOLocalRotate(*main, Vector3(0.f), 0.5f, engine::RotateMode::FastBeyond360);
        engine::Sequence sequence = engine::Tweens::Sequence().SetTarget(this);
        if (m_Pivot && m_ToolsCabinetPivotPoint)
        {
            sequence.Insert(0.f, engine::DOLocalMove(*m_Pivot, m_ToolsCabinetPivotPoint->LocalPosition(), 0.7f).SetEase(Ease::OutQuad));
            sequence.Insert(0.f, engine::DOLocalRotateQuaternion(*m_Pivot, m_ToolsCabinetPivotPoint->LocalRotation(), 0.7f)
                              .SetEase(Ease::OutQuad));
        }
        if (salon)
            sequence.Insert(0.f, engine::DOLocalRotateQuaternion(*salon, QuaternionMath::Identity(), 0.5f).SetEase(Ease::OutQuad));
        if (m_SalonCamera)
            sequence.Insert(0.f, engine::DOFieldOfView(*m_SalonCamera, kPlayFieldOfView, 0.5f).SetEase(Ease::OutQuad));
    }
    else
    {
        if (main)
            engine::DOLocalRotate(*main, Vector3(kPlayCameraPitch, 0.f, 0.f), 0.5f, engine::RotateMode::FastBeyond360);
        engine::Sequence sequence = engine::Tweens::Sequence().SetTarget(this);
        if (m_Pivot)
        {
            sequence.Insert(0.f, engine::DOLocalMove(*m_Pivot, pivotPosition, 0.5f).SetEase(Ease::OutQuad));
            sequence.Insert(0.f, engine::DOLocalRotateQuaternion(*m_Pivot, pivotAngles, 0.5f).SetEase(Ease::OutQuad));
        }
        if (m_SalonCamera)
            sequence.Insert(0.f, engine::DOFieldOfView(*m_SalonCamera, zoomLevel, 0.5f).SetEase(Ease::OutQuad));
        if (salon)
            sequence.Insert(0.f, engine::DOLocalRotateQuaternion(*salon, saloonCameraRotation, 0.5f).SetEase(Ease::OutQuad));
        // Cleared at the end of the sequence, not at the start, so panning or tool follow can't
        // write over the pose while it is being restored.
        sequence.OnComplete([this] { m_ToolCabinetView = false; });
    }
    PlayTransitionSound();
}

// Zeroing lastAccelration also marks that no sample exists, so the next salon frame records one
// without adding sway.
void CameraController::ResetTilt()
{
    lastAccelration = totalAccelration = currentAccelration = Vector3(0.f);
}

void CameraController::SetSaloonView(bool state)
{
    // False does nothing: the salon is left through SetGameStartState or
    // SaloonToGameCameraTransition. Already being there also returns early, so the pan isn't reset
    // and the sound isn't repeated.
    if (!state || isSaloonView)
        return;
    // Only the pivot moves here; the field of view is left alone, unlike in the overload without
    // arguments.
    MovePivot(kSalonPivotPosition, kSalonPivotAngles, 1.f, Ease::OutCubic);
    isSaloonView = true;
    m_StartPaning = true;
    m_SalonCameraPanView = Vector3(0.f);
    ResetTilt();
    PlayTransitionSound();
}

// Has no early return, so it also restarts a pan that SetCameraAngleWithTranform stopped while
// isSaloonView stayed true.
void CameraController::SetSaloonView()
{
    if (m_SalonCamera)
        engine::DOFieldOfView(*m_SalonCamera, kSalonFieldOfView, 0.5f).SetEase(Ease::Linear);
    MovePivot(kSalonPivotPosition, kSalonPivotAngles, 0.7f, Ease::Linear);
    isSaloonView = true;
    m_StartPaning = true;
    ResetTilt();
}

float CameraController::SaloonToGameCameraTransition(float time, Ease ease, engine::TweenCallback callback)
{
    if (!isSaloonView)
        return 0.f;
    if (m_Pivot)
    {
        engine::DOLocalMove(*m_Pivot, kPlayPivotPosition, time).SetEase(ease);
        engine::Tween turn = engine::DOLocalRotate(*m_Pivot, Vector3(0.f), time).SetEase(ease);
        // The callback rides on the pivot's turn and so fires after the full time, not after the
        // shorter salon camera turn.
        if (callback)
            turn.OnComplete(std::move(callback));
    }
    // The salon camera faces ahead in about a third of the time: 0.33 seconds when time is 1.
    if (engine::Transform* salon = SalonCameraTransform())
        engine::DOLocalRotateQuaternion(*salon, QuaternionMath::Identity(), time * 0.33f).SetEase(Ease::Linear);
    isSaloonView = false;
    // Must drop in this same call, or the next Update would pull the salon camera back to its pan
    // angles during the tween.
    m_StartPaning = false;
    return 1.f;
}

void CameraController::SetSaloonCameraState(bool state)
{
    if (m_SalonCamera && m_SalonCamera->GetGameObject())
        m_SalonCamera->GetGameObject()->SetActive(state);
}

// With both flags off, UpdateToolFollow aims for the same straight pose and for normalZoom, so it
// works with this quick turn rather than against it. The next OnToolSwitched sets the flags anew.
void CameraController::ResetCameraRotation()
{
    enableCameraDynamics = false;
    enableToolZooming = false;
    if (m_Pivot)
        engine::DOLocalRotate(*m_Pivot, Vector3(0.f), 0.1f);
}

// Gives a smaller turn that starts sooner: with the default mapping, the dead zone shrinks from
// about 0.19 to 0.04 world units on either side.
void CameraController::SetLipStickCamera()
{
    maxRotationAngle = kLipStickTurn;
    middleAngleOfset = kLipStickDeadZone;
    if (engine::Transform* main = MainCameraTransform())
        engine::DOLocalMoveY(*main, kLipStickCameraY, 0.2f);
}

// Restores fixed constants, not the values found by SetLipStickCamera, so turn and dead zone
// values set in the developer panel are replaced.
void CameraController::ResetLipStickCamera()
{
    maxRotationAngle = kNormalTurn;
    middleAngleOfset = kNormalDeadZone;
    if (engine::Transform* main = MainCameraTransform())
        engine::DOLocalMoveY(*main, kFaceCameraY, 0.2f);
}

void CameraController::SetCameraAngleWithTranform(const engine::Transform& angleTranform)
{
    // Comes first because a running pan would overwrite the turn below.
    m_StartPaning = false;
    engine::Transform* salon = SalonCameraTransform();
    if (!salon)
        return;
    Vector3 toTarget = angleTranform.Position() - salon->Position();
    toTarget.y = 0.f;
    // Height is dropped above, so this is a pure heading difference about the up axis. With the
    // camera heading 10 and the target at 40 degrees, the angle is -30 and the new yaw is 10 -
    // (-30) = 40. The difference is measured in world space but applied to the local yaw, which
    // fits as long as the pivot turns only about y.
    const float angle = engine::VectorMath::SignedAngle(toTarget, salon->Forward(), engine::Vec3::up);
    const float yaw = salon->LocalEulerAngles().y;
    engine::DOLocalRotate(*salon, Vector3(0.f, yaw - angle, 0.f), 0.8f);
}

// The goal is the height at the moment of the call plus y, so let one step finish its 0.1 seconds
// before the next for the steps to add up.
void CameraController::ChangeCameraHeight(float y)
{
    if (m_Pivot)
        engine::DOLocalMoveY(*m_Pivot, m_Pivot->LocalPosition().y + y, 0.1f);
}

// Moves the rig's own transform, not the pivot, so framing tweens carry on undisturbed. A shake
// still running is ended and the rig put back at the origin first; otherwise repeated shakes would
// start from a displaced spot and drift.
void CameraController::Shake(float strength)
{
    engine::Transform* own = GetTransform();
    engine::Tweens::Kill(own, true);
    own->SetPosition(Vector3(0.f));
    engine::DOShakePosition(*own, 0.1f, Vector3(strength), 10, 90.f, false, false);
}

// Only stores the two sizes that UpdateToolFollow eases between; nothing moves until a tool is
// being followed.
void CameraController::SetZoom(float normal, float tool)
{
    normalZoom = normal;
    toolZoom = tool;
}

// Tweens the main camera's size directly and leaves normalZoom and toolZoom unchanged.
void CameraController::SetZoom(float zoom)
{
    if (m_MainCamera)
        engine::DOOrthoSize(*m_MainCamera, zoom, 0.5f).SetEase(Ease::Linear);
}
