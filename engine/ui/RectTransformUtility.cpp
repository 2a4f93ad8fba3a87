#include "engine/ui/RectTransformUtility.h"

#include "engine/math/Plane.h"
#include "engine/render3d/Camera.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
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
    worldPoint = Vector3(0.f);
    const Ray ray = ScreenPointToRay(camera, screenPoint);
    const Plane plane(rect.Rotation() * Vec3::back, rect.Position());
    float distance = 0.f;
    if (!plane.Raycast(ray, distance))
        return false;
    worldPoint = ray.GetPoint(distance);
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                                              const Camera* camera, Vector2& localPoint)
{
    localPoint = Vector2(0.f);
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world))
        return false;
    localPoint = Vector2(rect.InverseTransformPoint(world));
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, const Vector2& screenPoint,
                                                        const Camera* camera)
{
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local))
        return false;
    return rect.GetRect().Contains(local);
}

Rect RectTransformUtility::ScreenRect(const RectTransform& rect, const Camera* camera)
{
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
