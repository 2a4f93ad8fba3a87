/*
 * Starts the eye guides by emptying their lines, drawing them anew and setting off the endless
 * scroll of the line material.
 */
#include "game/character/guides/CharacterEyeMakeup.h"

#include "game/character/RemapList.h"
#include "game/core/TweenExt.h"

void CharacterEyeMakeup::ClearGuides()
{
    for (const engine::Ref<GuideLine>& guide : m_MakeUpGuides)
        if (guide)
            guide->ClearGuides();
}

void CharacterEyeMakeup::DrawGuides()
{
    for (const engine::Ref<GuideLine>& guide : m_MakeUpGuides)
        if (guide)
            guide->DrawLine();
}

void CharacterEyeMakeup::AnimateMaterial()
{
    // The lambda holds its own pointer to the material, so assigning m_LineMaterial later does not
    // redirect the scroll. Offset 1 is one full texture width, so on a repeating texture the
    // restart at 0 does not show.
    TweenExt::DOFloat(this, 0.f, 1.f, 0.5f,
                      [material = m_LineMaterial](float value) {
                          if (material)
                              material->SetMainTextureOffset(engine::Vector2(value, 0.f));
                      })
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Restart);
}

void CharacterEyeMakeup::Start()
{
    ClearGuides();
    DrawGuides();
    AnimateMaterial();
}

void CharacterEyeMakeup::RemapReferences(const engine::ReferenceRemap& remap)
{
    RemapList(remap, m_MakeUpGuides);
}
