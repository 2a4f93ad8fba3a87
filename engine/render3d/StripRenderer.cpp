/*
 * Stores the widths and colours of a strip and calls Touch after each set, even for an equal
 * value, so that the change shows in the version.
 */
#include "engine/render3d/StripRenderer.h"

namespace engine
{

void StripRenderer::SetStartWidth(float width)
{
    m_StartWidth = width;
    Touch();
}

void StripRenderer::SetEndWidth(float width)
{
    m_EndWidth = width;
    Touch();
}

void StripRenderer::SetWidthMultiplier(float multiplier)
{
    m_WidthMultiplier = multiplier;
    Touch();
}

void StripRenderer::SetStartColor(const Color& color)
{
    m_StartColor = color;
    Touch();
}

void StripRenderer::SetEndColor(const Color& color)
{
    m_EndColor = color;
    Touch();
}

} // namespace engine
