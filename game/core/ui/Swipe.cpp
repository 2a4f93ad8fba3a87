/*
 * Follows a press from its start point and reports a swipe as soon as the drag is long enough,
 * without waiting for the release. The flags are rebuilt in every Update, so readers have to look
 * at them each frame.
 */
#include "game/core/ui/Swipe.h"

#include "engine/input/Input.h"

#include <cmath>

using engine::Input;
using engine::TouchPhase;
using engine::Vector2;

void Swipe::Reset()
{
    startTouch = swipeDelta = Vector2(0.f);
    isDraging = false;
}

// Starts a new drag from where the finger is now, without a lift. It reads touch 0, so a finger
// must be down.
void Swipe::GoAgain()
{
    tap = isDraging = true;
    startTouch = Input::GetTouch(0).position;
}

void Swipe::Update()
{
    tap = swipeLeft = swipeRight = swipeUp = swipeDown = false;

    if (Input::GetMouseButtonDown(0))
    {
        tap = isDraging = true;
        startTouch = Vector2(Input::MousePosition());
    }
    else if (Input::GetMouseButtonUp(0))
    {
        Reset();
    }

    // Handled after the mouse, so when both report a press the touch sets the start point.
    if (Input::TouchCount() > 0)
    {
        const engine::Touch touch = Input::GetTouch(0);
        if (touch.phase == TouchPhase::Began)
        {
            tap = isDraging = true;
            startTouch = touch.position;
        }
        else if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled)
        {
            Reset();
        }
    }

    swipeDelta = Vector2(0.f);
    if (isDraging)
    {
        if (Input::TouchCount() > 0)
            swipeDelta = Input::GetTouch(0).position - startTouch;
        else if (Input::GetMouseButton(0))
            swipeDelta = Vector2(Input::MousePosition()) - startTouch;
    }

    if (glm::length(swipeDelta) > kSwipeThreshold)
    {
        // The longer axis decides, and a tie counts as vertical: (-130, 40) is about 136 long and
        // gives a left swipe.
        if (std::fabs(swipeDelta.x) > std::fabs(swipeDelta.y))
        {
            swipeLeft = swipeDelta.x < 0.f;
            swipeRight = !swipeLeft;
        }
        else
        {
            swipeDown = swipeDelta.y < 0.f;
            swipeUp = !swipeDown;
        }
        // Ends the drag so that one press gives one swipe. It also clears the delta, so
        // SwipeDelta() reads zero in the frame of the swipe.
        Reset();
    }
}
