#pragma once
#include "engine/math/MathTypes.h"
#include "engine/object/Behaviour.h"

// Turns one press (touch or mouse) into a tap flag and a four-way swipe flag, each true for a
// single frame.
class Swipe : public engine::Behaviour
{
    ENGINE_COMPONENT(Swipe)
public:
    // A drag must be longer than this, in screen pixels, to count as a swipe.
    static constexpr float kSwipeThreshold = 125.f;

    void Update() override;

    bool Tap() const { return tap; }
    const engine::Vector2& SwipeDelta() const { return swipeDelta; }
    bool SwipeLeft() const { return swipeLeft; }
    bool SwipeRight() const { return swipeRight; }
    bool SwipeUp() const { return swipeUp; }
    bool SwipeDown() const { return swipeDown; }

    void Reset();
    void GoAgain();

    bool tap = false;
    bool swipeLeft = false;
    bool swipeRight = false;
    bool swipeUp = false;
    bool swipeDown = false;
    engine::Vector2 startTouch{0.f};
    engine::Vector2 swipeDelta{0.f};
    bool isDraging = false;
};
