/*
 * Stores the value as given and limits only what the filler shows.
 */
#include "game/core/ui/SpriteProgressBar.h"

#include <algorithm>

void SpriteProgressBar::SetCurrentValue(float value)
{
    currentValue = value;
    UpdateBar(value);
}

void SpriteProgressBar::UpdateBar(float progress)
{
    if (!m_Filler)
        return;
    // With the default offset 4.6, a value of 0.25 gives 1.15 - 4.6 = -3.45.
    const float x = std::clamp(progress, 0.f, 1.f) * m_MaxAxisOffset - m_MaxAxisOffset;
    m_Filler->SetLocalPosition({x, 0.f, 0.f});
}
