/*
 * Gives strip tools their shared holding and peeling steps. BeginHold and OnTapHoldEnd switch the
 * strip's alpha and the holding flag until it has snapped; PeelStep turns pointer travel into bend
 * offset and reports the step in which the strip comes off. The idle tween and PeelStep write the
 * same bend offset, so the tween is killed as soon as a grab begins. InitializeStrip comes first,
 * since it sets the camera and the direction that PeelStep measures with.
 */
#include "game/tools/framework/StripTool.h"

#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "game/core/HapticsController.h"
#include "game/core/SoundsController.h"
#include "game/core/TweenExt.h"
#include "game/core/Utils.h"
#include "game/dayloop/GameManager.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace
{
constexpr float kIdleHigh = 0.03f, kIdleLow = 0.01f, kIdleSeconds = 1.f;
constexpr float kOffsetClamp = 0.05f;
constexpr float kPullFactor = 0.1f;
constexpr float kAcrossThreshold = 0.05f; // |d| at or below: a move across the peel changes nothing
constexpr float kHapticInterval = 0.1f;
} // namespace

StripTool::StripTool(const StripTool& other)
    : AbstractTool(other), m_MainCamera(other.m_MainCamera), toolMaterials(other.toolMaterials),
      m_Gameplay(other.m_Gameplay), peelOffDirection(other.peelOffDirection), bendModifier(other.bendModifier)
{
}

void StripTool::InitializeStrip()
{
    m_MainCamera = engine::Camera::Main();
    if (GameManager* manager = Singleton<GameManager>::Instance())
        m_Gameplay = manager->m_Gameplay;
    peelOffDirection = glm::normalize(engine::Vector2(-2.f, -1.f));
}

void StripTool::SetTransparent(float val)
{
    for (const std::shared_ptr<engine::Material>& material : toolMaterials)
        if (material)
        {
            engine::Color color = material->GetColor();
            color.a = val;
            material->SetColor(color);
        }
}

float StripTool::BendOffset() const
{
    const engine::BendModifier* bend = bendModifier.Get();
    return bend ? bend->Offset().x : 0.f;
}

void StripTool::SetBendOffset(float offset)
{
    if (engine::BendModifier* bend = bendModifier.Get())
    {
        engine::Vector3 value = bend->Offset();
        value.x = offset;
        bend->SetOffset(value);
    }
}

void StripTool::PlayStripIdleAnimation()
{
    if (isStripAnimationRunning)
        return;
    isStripAnimationRunning = true;
    SetBendOffset(kIdleHigh);
    // The yoyo swings between 0.03 and 0.01 without end, one second each way, until it is killed.
    stripIdleTween = TweenExt::DOFloat(this, kIdleHigh, kIdleLow, kIdleSeconds, [this](float value) { SetBendOffset(value); })
                         .SetEase(engine::Ease::InOutSine)
                         .SetLoops(-1, engine::LoopType::Yoyo);
}

void StripTool::StopStripIdleAnimation()
{
    stripIdleTween.Kill();
    isStripAnimationRunning = false;
}

void StripTool::StopStripAnimations()
{
    StopStripIdleAnimation();
    stripSnapSequence.Kill();
}

// The test is a square around the parent's origin, edges excluded: a strip near a corner can pass
// while farther than SnapDistance from the centre.
bool StripTool::AtSnapPoint() const
{
    const engine::Transform* tool = m_Tool.Get();
    if (!tool)
        return false;
    const engine::Vector3 local = tool->LocalPosition();
    return std::abs(local.x) < SnapDistance && std::abs(local.y) < SnapDistance;
}

engine::Vector2 StripTool::FingerWorldPosition() const
{
    const engine::Camera* camera = m_MainCamera.Get();
    if (!camera)
        return engine::Vector2(0.f);
    const engine::Vector3 mouse = engine::Input::MousePosition();
    return engine::Vector2(camera->ScreenToWorldPoint(engine::Vector3(mouse.x, mouse.y, camera->NearClipPlane())));
}

bool StripTool::PeelStep(float dt, bool clampOffset)
{
    const engine::Vector2 p = FingerWorldPosition();
    if (grabbedStrip)
    {
        if (engine::Input::GetMouseButtonUp(0))
        {
            // The release step ends before any bend is applied, so the offset stays where the last
            // pull left it.
            grabbedStrip = false;
            return false;
        }
    }
    else
    {
        const engine::Vector3 mouse = engine::Input::MousePosition();
        if (!engine::Input::GetMouseButtonDown(0) || Utils::IsPointerOverUIObject(engine::Vector2(mouse)))
            return false;
        grabbedStrip = true;
        // Both positions start at the finger, so the grab step itself measures no travel and the
        // bend does not jump.
        stripGrabPosition = lastFingerPosition = p;
        SoundsController::PlaySound(SoundType::WaxStripRemoval);
    }

    if (isStripAnimationRunning)
        StopStripIdleAnimation();
    const engine::Vector2 v = p - lastFingerPosition;
    const float length = glm::length(v);
    const engine::Vector2 n = length > 0.00001f ? v / length : engine::Vector2(0.f);
    const float d = glm::dot(peelOffDirection, n);
    // length * d is the travel along peelOffDirection: 0.2 along it adds 0.02 to the offset, 0.2
    // against it takes 0.02 away, and the strip comes off once the offset is below
    // PeeledOffOffset. A finger at rest gives n = 0 and so d = 0.
    if (std::abs(d) > kAcrossThreshold)
    {
        float offset = BendOffset() + length * d * kPullFactor;
        if (clampOffset)
            offset = std::clamp(offset, -kOffsetClamp, kOffsetClamp);
        SetBendOffset(offset);
    }
    bool cameOff = false;
    if (BendOffset() < PeeledOffOffset)
    {
        isPeelOffStripCompleted = true;
        grabbedStrip = false;
        cameOff = true;
    }
    lastFingerPosition = p;
    if (currentWaitTillNextHaptic <= 0.f)
    {
        HapticsController::LowHapticImpact();
        // Adding the interval instead of assigning it carries the overshoot over: a timer at -0.02
        // restarts at 0.08.
        currentWaitTillNextHaptic += kHapticInterval;
    }
    else
        currentWaitTillNextHaptic -= dt;
    return cameOff;
}

bool StripTool::BeginHold(float alpha)
{
    if (!isAllSet || isStripSnapped)
        return false;
    holdingTap = true;
    SetTransparent(alpha);
    // A tween still moving the strip would fight the drag.
    if (engine::Transform* tool = m_Tool.Get())
        engine::Tweens::Kill(tool);
    return true;
}

void StripTool::OnTapHoldEnd()
{
    if (isStripSnapped)
        return;
    holdingTap = false;
    SetTransparent(RestAlpha);
}

void StripTool::OnEnable()
{
    AddTouchHandlers();
    // Drag left from before the tool was disabled would otherwise count toward the next movement.
    m_DragMovement = engine::Vector3(0.f);
}

void StripTool::OnDisable()
{
    RemoveTouchHandlers();
    // BeginHold refuses until isAllSet is true again.
    isAllSet = false;
}

void StripTool::RemapReferences(const engine::ReferenceRemap& remap)
{
    AbstractTool::RemapReferences(remap);
    remap(m_MainCamera);
    remap(m_Gameplay);
    remap(bendModifier);
}
