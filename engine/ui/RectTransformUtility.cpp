/*
 * Converts between screen points and rects by casting a ray from the screen into the rect's local
 * space, where its plane is z = 0. The world-point and containment queries both build on the
 * local-point query, so they miss in the same cases. ScreenRect goes the other way, projecting the
 * corners to the screen.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/render3d/Camera.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine
{

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, const Vector3& worldPoint)
{
    if (!camera)
        return {worldPoint.x, worldPoint.y};
    return Vector2(camera->WorldToScreenPoint(worldPoint));
}

Ray RectTransformUtility::ScreenPointToRay(const Camera* camera, const Vector2& screenPoint)
{
    if (camera)
        return camera->ScreenPointToRay(Vector3(screenPoint, 0.f));
    // An overlay canvas lies in the screen plane, facing away from the viewer along +z.
    return Ray(Vector3(screenPoint, -100.f), Vec3::forward);
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                                              const Camera* camera, Vector3& worldPoint)
{
    Vector2 local;
    const bool hit = ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local);
    // A miss writes zero, so callers must check the result rather than the point.
    worldPoint = hit ? Vector3(rect.LocalToWorldMatrix() * Vector4(local, 0.f, 1.f)) : Vector3(0.f);
    return hit;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                                              const Camera* camera, Vector2& localPoint)
{
    // The ray in the rect's own space meets its plane where z is 0.
    localPoint = Vector2(0.f);
    const Ray ray = ScreenPointToRay(camera, screenPoint);
    const Matrix4x4 toLocal = rect.WorldToLocalMatrix();
    // With w = 1 the origin takes the rect's translation; with w = 0 the direction takes only its
    // rotation and scale.
    const Vector3 origin(toLocal * Vector4(ray.Origin(), 1.f));
    const Vector3 direction(toLocal * Vector4(ray.Direction(), 0.f));
    if (std::abs(direction.z) < 1e-8f)
        return false;
    // Solves origin.z + distance * direction.z = 0: an origin at z -100 with direction 1 meets the
    // plane at 100. A negative result lies behind the ray's start.
    const float distance = -origin.z / direction.z;
    if (distance < 0.f)
        return false;
    localPoint = Vector2(origin + direction * distance);
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, const Vector2& screenPoint,
                                                        const Camera* camera)
{
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local))
        return false;
    // Testing in local space keeps the answer right for rotated and scaled rects.
    return rect.GetRect().Contains(local);
}

Rect RectTransformUtility::ScreenRect(const RectTransform& rect, const Camera* camera)
{
    // The limits start inverted, so the first corner replaces both.
    Vector2 low(std::numeric_limits<float>::max());
    Vector2 high(std::numeric_limits<float>::lowest());
    for (const Vector3& corner : rect.GetWorldCorners())
    {
        const Vector2 point = WorldToScreenPoint(camera, corner);
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return Rect::MinMaxRect(low.x, low.y, high.x, high.y);
}

} // namespace engine
