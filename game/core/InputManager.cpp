/*
 * Polls the first touch each frame and turns it into static hold and drag events. Update settles
 * the hold before it sends a drag, so TapHoldStart comes ahead of the first OnDrag. DragControls
 * is a separate path with its own pointer state.
 */
#include "game/core/InputManager.h"

#include "engine/input/Input.h"
#include "game/core/Utils.h"
#include "game/dayloop/EventsManager.h"

void InputManager::Awake()
{
    engine::Input::SetMultiTouchEnabled(false);
}

void InputManager::Update()
{
    if (engine::Input::GetMouseButtonUp(0))
        StartRoutine(ReleaseBodyPart());
    // The phase is not looked at: the frame in which the finger lifts still drags.
    if (engine::Input::TouchCount() == 0)
    {
        OnMouseTapHold(false);
        return;
    }
    const engine::Touch touch = engine::Input::GetTouch(0);
    // A finger sliding onto the interface ends the hold; sliding back starts a new one.
    if (IsPointerOverUIObject(touch.position))
    {
        OnMouseTapHold(false);
        return;
    }
    OnMouseTapHold(true);
    OnMouseMoved(touch.deltaPosition);
}

engine::Routine InputManager::ReleaseBodyPart()
{
    co_await engine::WaitEndOfFrame();
    EventsManager::OnBodyPartClicked.Invoke(CharacterBodyPart::None);
}

bool InputManager::IsPointerOverUIObject(engine::Vector2 currentPosition) const
{
    return Utils::IsPointerOverUIObject(currentPosition);
}

void InputManager::OnMouseTapHold(bool hold)
{
    // Update reports the hold every frame, so only changes are passed on.
    if (hold == m_TapHold)
        return;
    m_TapHold = hold;
    if (hold)
        TapHoldStart.Invoke();
    else
        TapHoldEnd.Invoke();
}

void InputManager::OnMouseMoved(engine::Vector2 deltaDrag)
{
    OnDrag.Invoke(deltaDrag);
}

void InputManager::DragControls()
{
    const engine::Vector3 pointer = engine::Input::MousePosition();
    // The press sets the base, so its frame gives no movement; going from x 100 to 130 then gives
    // 30.
    if (engine::Input::GetMouseButtonDown(0))
        m_lastMousePosition = pointer;
    if (engine::Input::GetMouseButton(0))
    {
        m_movementDirection.x = pointer.x - m_lastMousePosition.x;
        m_movementDirection.y = pointer.y - m_lastMousePosition.y;
        m_lastMousePosition = pointer;
    }
}
