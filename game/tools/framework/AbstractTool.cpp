/*
 * Turns finger input into bounded movement for the tools built on it. Touch events reach a
 * subclass through its virtual hooks; the deltas go into AccumulateDrag, come back out in steps
 * through TakeDragStep, and LimitPosition clamps where a step leads. Parking and the golden trail
 * work through referenced transforms and do nothing when these are absent.
 */
#include "game/tools/framework/AbstractTool.h"

#include "game/core/InputManager.h"
#include "game/dayloop/GameManager.h"
#include "engine/object/GameObject.h"

#include <algorithm>
#include <glm/geometric.hpp>

// Drag not yet applied travels with the copy, as do the state flags.
AbstractTool::AbstractTool(const AbstractTool& other)
    : engine::Behaviour(other), m_EyebrowLevelsRefs(other.m_EyebrowLevelsRefs), m_StartPoint(other.m_StartPoint),
      m_LookTarget(other.m_LookTarget), m_Tool(other.m_Tool), m_GoldenTrailParticle(other.m_GoldenTrailParticle),
      movementLimit(other.movementLimit), centerOffsetPositive(other.centerOffsetPositive),
      centerOffsetNegative(other.centerOffsetNegative), m_DragMovement(other.m_DragMovement),
      isAllSet(other.isAllSet), m_IsToolInUse(other.m_IsToolInUse), toolHasControl(other.toolHasControl)
{
}

engine::Vector3 AbstractTool::LimitPosition(engine::Vector3 position) const
{
    // Upper bound first, then lower: with a box turned inside out the lower bound wins.
    auto limit = [](float value, float lower, float upper) { return std::max(std::min(value, upper), lower); };
    // With the default fields x stays within -2 to 1.86 (2 - 0.14). A positive
    // centerOffsetNegative moves the lower bound further down, since it is subtracted.
    position.x = limit(position.x, -movementLimit.x - centerOffsetNegative.x, movementLimit.x + centerOffsetPositive.x);
    position.y = limit(position.y, -movementLimit.y - centerOffsetNegative.y, movementLimit.y + centerOffsetPositive.y);
    return position;
}

void AbstractTool::AddTouchHandlers()
{
    InputManager::OnDrag.Add(this, &AbstractTool::HandleDrag);
    InputManager::TapHoldStart.Add(this, &AbstractTool::HandleHoldStart);
    InputManager::TapHoldEnd.Add(this, &AbstractTool::HandleHoldEnd);
}

void AbstractTool::RemoveTouchHandlers()
{
    InputManager::OnDrag.Remove(this, &AbstractTool::HandleDrag);
    InputManager::TapHoldStart.Remove(this, &AbstractTool::HandleHoldStart);
    InputManager::TapHoldEnd.Remove(this, &AbstractTool::HandleHoldEnd);
}

void AbstractTool::AccumulateDrag(engine::Vector2 delta, float factor)
{
    m_DragMovement += engine::Vector3(delta.x * factor, delta.y * factor, 0.f);
}

engine::Vector3 AbstractTool::TakeDragStep(float cap)
{
    const float length = glm::length(m_DragMovement);
    if (length <= cap)
        return engine::Vector3(0.f);
    // With cap 0.1 and a drag of (0.3, 0.4), length 0.5, the factor is 0.8: the step is (0.24,
    // 0.32) and (0.06, 0.08), 0.1 long, stays behind. The early return also keeps a zero length
    // out of this division, given a cap of at least 0.
    const engine::Vector3 step = m_DragMovement * ((length - cap) / length);
    m_DragMovement -= step;
    return step;
}

void AbstractTool::ParkTool()
{
    if (engine::Transform* tool = m_Tool.Get())
    {
        const engine::Vector3 local = tool->LocalPosition();
        tool->SetLocalPosition(engine::Vector3(ParkingPosition.x, ParkingPosition.y, local.z));
    }
}

void AbstractTool::RemapReferences(const engine::ReferenceRemap& remap)
{
    remap(m_StartPoint);
    remap(m_LookTarget);
    remap(m_Tool);
    remap(m_GoldenTrailParticle);
}

void AbstractTool::ShowGoldenTrailOnVip()
{
    // A trail already showing is left alone, so repeated calls during a movement do not switch it
    // again.
    if (engine::Transform* trail = m_GoldenTrailParticle.Get(); trail && !trail->GetGameObject()->ActiveSelf())
        trail->GetGameObject()->SetActive(IsVipLevel());
}

void AbstractTool::HideGoldenTrail()
{
    if (engine::Transform* trail = m_GoldenTrailParticle.Get())
        trail->GetGameObject()->SetActive(false);
}

bool AbstractTool::IsVipLevel()
{
    const GameManager* manager = GameManager::Instance();
    return manager && manager->isVIPLevel;
}
