/*
 * Answers the game's input questions from the InputState of the current engine and keeps no data
 * of its own. Each call fetches that state anew, so the answers follow whichever engine is
 * current. Button and key queries check their range before they index the state's arrays, and an
 * invalid one simply reads as not pressed. Values change only when a sample is taken, so repeated
 * reads between two samples agree, apart from buttons and keys, which have a separate view inside
 * a fixed step.
 */
#include "engine/input/Input.h"

#include "engine/input/InputState.h"
#include "engine/log/Debug.h"

#include <string>

namespace engine
{

namespace
{
InputState& State()
{
    return InputState::Get();
}

bool ValidButton(int button)
{
    return button >= 0 && button < InputState::MouseButtons;
}

// Index 0 is refused along with negative values and anything from KeyCount up, so a valid key can
// index the state's key array directly.
bool ValidKey(KeyCode key)
{
    const int index = static_cast<int>(key);
    return index > 0 && index < InputState::KeyCount;
}
} // namespace

int Input::TouchCount()
{
    return static_cast<int>(State().Touches().size());
}

Touch Input::GetTouch(int index)
{
    const auto& touches = State().Touches();
    if (index < 0 || index >= static_cast<int>(touches.size()))
    {
        Debug::LogError("Input::GetTouch: index " + std::to_string(index) + " out of bounds (touch count " +
                        std::to_string(touches.size()) + ")");
        // The touch is returned by value, so the caller's copy does not change at the next sample.
        return {};
    }
    return touches[static_cast<size_t>(index)];
}

bool Input::MultiTouchEnabled()
{
    return State().multiTouch;
}

void Input::SetMultiTouchEnabled(bool enabled)
{
    State().multiTouch = enabled;
}

bool Input::SimulateMouseWithTouches()
{
    return State().simulateMouse;
}

void Input::SetSimulateMouseWithTouches(bool simulate)
{
    State().simulateMouse = simulate;
}

bool Input::GetMouseButton(int button)
{
    // The range test must come first: InputState::Mouse indexes its array without checking.
    return ValidButton(button) && State().Mouse(button).held;
}

bool Input::GetMouseButtonDown(int button)
{
    return ValidButton(button) && State().Mouse(button).down;
}

bool Input::GetMouseButtonUp(int button)
{
    return ValidButton(button) && State().Mouse(button).up;
}

Vector3 Input::MousePosition()
{
    return Vector3(State().MousePosition(), 0.f);
}

bool Input::MousePresent()
{
    return State().MouseSeen();
}

Vector2 Input::MouseScrollDelta()
{
    return State().ScrollDelta();
}

bool Input::GetKey(KeyCode key)
{
    return ValidKey(key) && State().Key(static_cast<int>(key)).held;
}

bool Input::GetKeyDown(KeyCode key)
{
    return ValidKey(key) && State().Key(static_cast<int>(key)).down;
}

bool Input::GetKeyUp(KeyCode key)
{
    return ValidKey(key) && State().Key(static_cast<int>(key)).up;
}

namespace
{
// Whether any key or mouse button has the flag set this frame.
bool AnyButton(bool InputState::ButtonState::*flag)
{
    // Starts at 1 because ValidKey rejects key 0. Mouse buttons count as well, including a button
    // 0 that is driven by a touch.
    for (int key = 1; key < InputState::KeyCount; ++key)
        if (State().Key(key).*flag)
            return true;
    for (int button = 0; button < InputState::MouseButtons; ++button)
        if (State().Mouse(button).*flag)
            return true;
    return false;
}
} // namespace

bool Input::AnyKey()
{
    return AnyButton(&InputState::ButtonState::held);
}

bool Input::AnyKeyDown()
{
    return AnyButton(&InputState::ButtonState::down);
}

// Motion is the net pointer movement since the last sample began: 25 pixels to the right give 25 *
// 0.1 = 2.5. Only the vertical part of the scroll is used.
float Input::GetAxis(std::string_view axisName)
{
    // The usual desktop sensitivity: a tenth of a unit per pixel or per wheel step.
    constexpr float sensitivity = 0.1f;
    if (axisName == "Mouse X")
        return State().MouseDelta().x * sensitivity;
    if (axisName == "Mouse Y")
        return State().MouseDelta().y * sensitivity;
    if (axisName == "Mouse ScrollWheel")
        return State().ScrollDelta().y * sensitivity;
    return 0.f;
}

Vector3 Input::Acceleration()
{
    return State().Acceleration();
}

// A state that belongs to an engine already samples itself through a phase hook. An extra call in
// the same frame starts a new sample, which clears the down and up flags the first one set.
void Input::Sample(float deltaTime)
{
    State().Sample(deltaTime);
}

} // namespace engine
