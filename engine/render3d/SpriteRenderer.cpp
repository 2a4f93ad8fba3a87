/*
 * Holds what a sprite is drawn with. Setters call Touch so that a renderer comparing versions sees
 * the change; SetColor leaves an equal colour untouched.
 */
#include "engine/render3d/SpriteRenderer.h"

#include "engine/object/GameObject.h"

namespace engine
{

void SpriteRenderer::SetSprite(std::shared_ptr<Sprite> sprite)
{
    m_Sprite = std::move(sprite);
    Touch();
}

void SpriteRenderer::SetColor(const Color& color)
{
    if (m_Color == color)
        return;
    m_Color = color;
    Touch();
}

void SpriteRenderer::SetFlipX(bool flip)
{
    m_FlipX = flip;
    Touch();
}

void SpriteRenderer::SetFlipY(bool flip)
{
    m_FlipY = flip;
    Touch();
}

Bounds SpriteRenderer::GetBounds() const
{
    if (!m_Sprite)
        return Bounds(GetTransform() ? GetTransform()->Position() : Vector3(0.f), Vector3(0.f));
    Bounds local = m_Sprite->GetBounds();
    Vector3 center = local.Center();
    // Mirroring about the pivot negates only the centre, the size stays: x from -1 to 3 becomes -3
    // to 1.
    if (m_FlipX)
        center.x = -center.x;
    if (m_FlipY)
        center.y = -center.y;
    local.SetCenter(center);
    return LocalToWorldBounds(local);
}

} // namespace engine
