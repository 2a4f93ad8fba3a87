/*
 * Limits pointer hits to the component's rect, letting every point through when there is no rect
 * transform, and reports a structure change on both enable and disable.
 */
#include "engine/ui/RectClipper.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UISystem.h"

namespace engine
{

bool RectClipper::IsRaycastLocationValid(const Vector2& screenPoint, const Camera* eventCamera) const
{
    const RectTransform* rect = GetRectTransform();
    return !rect || RectTransformUtility::RectangleContainsScreenPoint(*rect, screenPoint, eventCamera);
}

void RectClipper::OnEnable()
{
    UISystem::Get().MarkStructureChanged();
}

void RectClipper::OnDisable()
{
    UISystem::StructureChanged();
}

} // namespace engine
