#pragma once
#include "engine/math/MathTypes.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/RaycastResult.h"

#include <vector>

namespace engine
{

class Camera;

enum class PointerButton
{
    Left,
    Right,
    Middle,
};

// What the event system knows about one pointer (a finger or the mouse) and hands to every
// handler it calls. Screen positions are pixels, origin at the bottom left.
struct PointerEventData
{
    int pointerId = 0; // the finger id, or -1 for the mouse
    PointerButton button = PointerButton::Left;
    Vector2 position{0.f};
    Vector2 delta{0.f};
    Vector2 pressPosition{0.f};
    float clickTime = 0.f;
    int clickCount = 0;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;

    Ref<GameObject> pointerEnter;    // the object the pointer is over, as enter/exit see it
    Ref<GameObject> pointerPress;    // the object that took the press
    Ref<GameObject> lastPress;
    Ref<GameObject> rawPointerPress; // the object hit by the press, handler or not
    Ref<GameObject> pointerDrag;     // the object being dragged
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    std::vector<Ref<GameObject>> hovered;

    // The cameras of the raycasts that found the entered and the pressed objects (none for
    // overlay canvases); the ones to convert this pointer's positions with.
    Camera* EnterEventCamera() const;
    Camera* PressEventCamera() const;

    bool IsPointerMoving() const { return delta != Vector2(0.f); }
    // A handler that consumed the event marks it; nothing in the engine reads it.
    void Use() { m_Used = true; }
    bool Used() const { return m_Used; }
    void Reset() { m_Used = false; }

private:
    bool m_Used = false;
};

} // namespace engine
