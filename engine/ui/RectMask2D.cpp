/*
 * Tests pointer hits against the mask's rect and marks the UI structure changed when the mask goes
 * on or off.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UISystem.h"

namespace engine
{

bool RectMask2D::IsRaycastLocationValid(const Vector2& screenPoint, const Camera* eventCamera) const
{
    const RectTransform* rect = GetRectTransform();
    return !rect || RectTransformUtility::RectangleContainsScreenPoint(*rect, screenPoint, eventCamera);
}

void RectMask2D::OnEnable()
{
    UISystem::Get().MarkStructureChanged();
}

void RectMask2D::OnDisable()
{
    // The system may already be gone here; then nothing needs marking.
    if (UISystem* system = UISystem::Find())
        system->MarkStructureChanged();
}

} // namespace engine
