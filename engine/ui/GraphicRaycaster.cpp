/*
 * Finds the graphics of one root canvas under a pointer and appends them as hits, topmost first.
 * Raycast() walks UISystem's draw order backwards over the canvas's range, running the rect,
 * facing and distance tests before the filters above each graphic. Enabling and disabling add and
 * remove the raycaster in UISystem.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/object/GameObject.h"
#include "engine/render3d/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UISystem.h"

#include <glm/geometric.hpp>

namespace engine
{

Canvas* GraphicRaycaster::GetCanvas() const
{
    return GetComponent<Canvas>();
}

Camera* GraphicRaycaster::EventCamera() const
{
    const Canvas* canvas = GetCanvas();
    return canvas ? canvas->EventCamera() : nullptr;
}

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) const
{
    const Canvas* canvas = GetCanvas();
    // Nested canvases stop here; the ranges searched below belong to root canvases.
    if (!canvas || !canvas->IsActive() || !canvas->IsRootCanvas())
        return;
    const Camera* camera = EventCamera();
    const Vector2 point = eventData.position;
    // Without a camera the point is used as it is, and no viewport limits it.
    if (camera && !camera->PixelRect().Contains(point))
        return;
    const Ray ray = RectTransformUtility::ScreenPointToRay(camera, point);
    UISystem& system = UISystem::Get();
    const auto& order = system.DrawOrder();
    for (const UISystem::RootRange& range : system.Roots())
    {
        if (range.canvas != canvas)
            continue;
        // Back to front in the list; hits are appended topmost first.
        for (int i = range.end - 1; i >= range.begin; --i)
        {
            const Graphic& graphic = *order[size_t(i)].graphic;
            const RectTransform* rect = graphic.GetRectTransform();
            if (!graphic.RaycastTarget() || !rect)
                continue;
            if (!RectTransformUtility::RectangleContainsScreenPoint(*rect, point, camera))
                continue;
            const Vector3 facing = rect->Forward();
            // A rect facing along the ray has a positive dot product. Turned half round it gives
            // -1, and edge-on 0; both count as reversed.
            if (m_IgnoreReversedGraphics && glm::dot(ray.Direction(), facing) <= 0.f)
                continue;
            float distance = 0.f;
            if (camera)
            {
                // Distance along the ray to the rect's plane: from z = -10 looking along +z, a
                // rect at z = 0 gives 10. Hits behind the origin or past the far plane are
                // dropped.
                distance = glm::dot(facing, rect->Position() - ray.Origin()) / glm::dot(facing, ray.Direction());
                if (distance < 0.f || distance > camera->FarClipPlane())
                    continue;
            }
            // Asked last because it climbs the parents and calls each filter.
            if (!graphic.Raycast(point, camera))
                continue;
            RaycastResult hit;
            hit.gameObject = graphic.GetGameObject();
            hit.module = const_cast<GraphicRaycaster*>(this);
            hit.distance = distance;
            hit.depth = graphic.Depth();
            hit.sortingOrder = canvas->SortingOrder();
            hit.screenPosition = point;
            // Without a camera there is no ray distance to use, so the screen point stands in with
            // the rect's own depth.
            hit.worldPosition = camera ? ray.GetPoint(distance) : Vector3(point, rect->Position().z);
            // Forward points away from the viewer, so the normal is its opposite.
            hit.worldNormal = -facing;
            results.push_back(hit);
        }
    }
}

void GraphicRaycaster::OnEnable()
{
    UISystem::Get().AddRaycaster(*this);
}

void GraphicRaycaster::OnDisable()
{
    // Find() may give null, so disabling also works when there is no UISystem.
    if (UISystem* system = UISystem::Find())
        system->RemoveRaycaster(*this);
}

} // namespace engine
