#include "engine/ui/Mask.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UISystem.h"

namespace engine
{

void Mask::SetShowMaskGraphic(bool show)
{
    m_ShowMaskGraphic = show;
    if (UISystem* system = UISystem::Find())
        system->MarkStructureChanged();
}

bool Mask::IsRaycastLocationValid(const Vector2& screenPoint, const Camera* eventCamera) const
{
    const RectTransform* rect = GetRectTransform();
    return !rect || RectTransformUtility::RectangleContainsScreenPoint(*rect, screenPoint, eventCamera);
}

void Mask::OnEnable()
{
    UISystem::Get().MarkStructureChanged();
}

void Mask::OnDisable()
{
    if (UISystem* system = UISystem::Find())
        system->MarkStructureChanged();
}

} // namespace engine
