#include "game/character/face/CharacterEyebrow.h"

#include "game/character/RemapList.h"

void CharacterEyebrow::UpdateEyebrowColor(const engine::Color& color)
{
    if (m_AnimatedExtraEyebrowMaterial)
        m_AnimatedExtraEyebrowMaterial->SetColor(color);
}

void CharacterEyebrow::RemapReferences(const engine::ReferenceRemap& remap)
{
    RemapList(remap, m_TweezerEyebrowTemplates);
    remap(m_ExtraEyebrowsContainer);
    remap(m_FinalEyebrowsContainer);
    remap(m_TweezerEyebrowsContainer);
    RemapList(remap, m_Colliders);
}
