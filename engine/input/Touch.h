#pragma once
#include "engine/math/MathTypes.h"

namespace engine
{

enum class TouchPhase
{
    Began,
    Moved,
    Stationary,
    Ended,
    Canceled,
};

// One finger as the input sampling reports it for the current frame. Positions are screen
// pixels with the origin at the bottom left.
struct Touch
{
    int fingerId = 0;
    Vector2 position{0.f};
    Vector2 rawPosition{0.f}; // where the finger first touched
    Vector2 deltaPosition{0.f};
    float deltaTime = 0.f;
    int tapCount = 1;
    TouchPhase phase = TouchPhase::Began;
};

} // namespace engine
