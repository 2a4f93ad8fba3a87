#pragma once
#include "engine/input/KeyCode.h"
#include "engine/math/MathTypes.h"

namespace engine
{

// The one way device events reach Input: queued here and turned into frame state when the next
// frame is sampled. A press and a release that arrive before the same sample are reported over
// two frames, so no tap is lost. Screen positions are pixels, origin at the bottom left.
class InputInjector
{
public:
    static void TouchDown(int fingerId, const Vector2& position);
    static void TouchMove(int fingerId, const Vector2& position);
    static void TouchUp(int fingerId, const Vector2& position);
    static void TouchCancel(int fingerId);

    static void MouseMove(const Vector2& position);
    static void MouseDown(int button);
    static void MouseUp(int button);
    static void MouseScroll(const Vector2& delta);

    static void KeyDown(KeyCode key);
    static void KeyUp(KeyCode key);

    static void SetAcceleration(const Vector3& acceleration);
};

} // namespace engine
