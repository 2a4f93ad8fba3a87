/*
 * Turns calls from device code into events on the current engine's InputState queue. Nothing
 * visible changes here; the events take effect, in the order they were queued, when InputState is
 * next sampled. Button and key numbers are checked before queueing, because InputState later uses
 * them directly as array indices.
 */
#include "engine/input/InputInjector.h"

#include "engine/input/InputState.h"
#include "engine/log/Debug.h"

#include <string>

namespace engine
{

namespace
{
using Kind = InputState::EventKind;

// Events without a position or amount carry a zero vector. The id is a finger, button or key, and
// callers pass 0 for kinds that have none.
void Queue(Kind kind, int id, const Vector3& value = Vector3(0.f))
{
    InputState::Get().Queue({kind, id, value});
}

// A rejected button is logged and its event dropped, so nothing reaches the queue.
bool CheckButton(int button)
{
    if (button >= 0 && button < InputState::MouseButtons)
        return true;
    Debug::LogError("InputInjector: there is no mouse button " + std::to_string(button));
    return false;
}

bool CheckKey(KeyCode key)
{
    const int index = static_cast<int>(key);
    if (index > 0 && index < InputState::KeyCount)
        return true;
    Debug::LogError("InputInjector: key code " + std::to_string(index) + " is not a key");
    return false;
}
} // namespace

void InputInjector::TouchDown(int fingerId, const Vector2& position)
{
    Queue(Kind::TouchDown, fingerId, Vector3(position, 0.f));
}

void InputInjector::TouchMove(int fingerId, const Vector2& position)
{
    Queue(Kind::TouchMove, fingerId, Vector3(position, 0.f));
}

void InputInjector::TouchUp(int fingerId, const Vector2& position)
{
    Queue(Kind::TouchUp, fingerId, Vector3(position, 0.f));
}

// No position is passed, and InputState does not read one for a cancel: the touch ends where it
// was last seen.
void InputInjector::TouchCancel(int fingerId)
{
    Queue(Kind::TouchCancel, fingerId);
}

void InputInjector::MouseMove(const Vector2& position)
{
    Queue(Kind::MouseMove, 0, Vector3(position, 0.f));
}

void InputInjector::MouseDown(int button)
{
    if (CheckButton(button))
        Queue(Kind::MouseDown, button);
}

void InputInjector::MouseUp(int button)
{
    if (CheckButton(button))
        Queue(Kind::MouseUp, button);
}

// Amounts add up within a sample, so two scrolls of (0, 1) are read as (0, 2).
void InputInjector::MouseScroll(const Vector2& delta)
{
    Queue(Kind::MouseScroll, 0, Vector3(delta, 0.f));
}

void InputInjector::KeyDown(KeyCode key)
{
    if (CheckKey(key))
        Queue(Kind::KeyDown, static_cast<int>(key));
}

void InputInjector::KeyUp(KeyCode key)
{
    if (CheckKey(key))
        Queue(Kind::KeyUp, static_cast<int>(key));
}

// If several values are queued before a sample, the last one is the one that frame reports.
void InputInjector::SetAcceleration(const Vector3& acceleration)
{
    Queue(Kind::Acceleration, 0, acceleration);
}

} // namespace engine
