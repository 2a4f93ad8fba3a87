#pragma once
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/MathTypes.h"

#include <string_view>

namespace engine
{

// The devices as they stood when the current frame was sampled. Everything reads the same
// values for the whole frame; the "down"/"up" answers are true only in the frame of the change.
// Devices are fed through InputInjector (window backend, headless autoplay, tests).
class Input
{
public:
    static int TouchCount();
    // Touches in the order their fingers went down; an index out of range gives a default touch
    // and a logged error.
    static Touch GetTouch(int index);
    static bool TouchSupported() { return true; }

    // With multi-touch off only the first finger on the screen is reported.
    static bool MultiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);
    // The first touch also drives mouse button 0 and the mouse position, as on a phone.
    static bool SimulateMouseWithTouches();
    static void SetSimulateMouseWithTouches(bool simulate);

    // Buttons 0 (left, or the first touch), 1 (right), 2 (middle).
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 MousePosition(); // z is always 0
    static Vector2 MouseScrollDelta();
    // True once a real mouse has sent an event; touch-only devices have none.
    static bool MousePresent();

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool AnyKey();
    static bool AnyKeyDown();

    // "Mouse X", "Mouse Y" (pointer motion this frame) and "Mouse ScrollWheel"; 0 for other names.
    static float GetAxis(std::string_view axisName);

    // Device acceleration in g; zero on a machine without an accelerometer.
    static Vector3 Acceleration();

    // Turns the device events queued since the last call into this frame's state. Runs in
    // FramePhase::Input of the current engine; `deltaTime` is the unscaled frame time.
    static void Sample(float deltaTime);
};

} // namespace engine
