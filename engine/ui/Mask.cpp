/*
 * Stores whether the mask's graphic is shown and reports it through UISystem::StructureChanged().
 */
#include "engine/ui/Mask.h"

#include "engine/ui/UISystem.h"

namespace engine
{

void Mask::SetShowMaskGraphic(bool show)
{
    m_ShowMaskGraphic = show;
    UISystem::StructureChanged();
}

} // namespace engine
