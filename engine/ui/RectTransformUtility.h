#pragma once
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"

namespace engine
{

class Camera;
class RectTransform;

// Conversions between screen points and rects. `camera` is the canvas's event camera: none
// for overlay canvases, whose world space is the screen in pixels.
class RectTransformUtility
{
public:
    static Vector2 WorldToScreenPoint(const Camera* camera, const Vector3& worldPoint);
    static Ray ScreenPointToRay(const Camera* camera, const Vector2& screenPoint);
    // Where the screen point's ray meets the rect's plane; false when it runs parallel or the
    // plane is behind the camera.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                                   const Camera* camera, Vector3& worldPoint);
    // The same point in the rect's local space (pivot at the origin).
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                                   const Camera* camera, Vector2& localPoint);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, const Vector2& screenPoint,
                                             const Camera* camera);
    // The smallest screen rectangle holding the rect's four corners.
    static Rect ScreenRect(const RectTransform& rect, const Camera* camera);
};

} // namespace engine
