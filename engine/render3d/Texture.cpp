/*
 * Stores sampling settings; each set raises the version, even for an equal value.
 */
#include "engine/render3d/Texture.h"

namespace engine
{

void Texture::SetWrapMode(TextureWrapMode mode)
{
    m_WrapMode = mode;
    Touch();
}

void Texture::SetFilterMode(FilterMode mode)
{
    m_FilterMode = mode;
    Touch();
}

} // namespace engine
