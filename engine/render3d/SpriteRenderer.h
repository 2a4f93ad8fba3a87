#pragma once
#include "engine/math/Color.h"
#include "engine/render3d/Renderer.h"
#include "engine/render3d/Sprite.h"

#include <memory>

namespace engine
{

// Draws a sprite as a quad in the object's x-y plane, its texture times `color`, alpha blended.
// Flipping mirrors the quad about the pivot.
class SpriteRenderer : public Renderer
{
    ENGINE_COMPONENT(SpriteRenderer)
public:
    SpriteRenderer() = default;
    SpriteRenderer(const SpriteRenderer& other) = default;

    const std::shared_ptr<Sprite>& GetSprite() const { return m_Sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite);
    const Color& GetColor() const { return m_Color; }
    void SetColor(const Color& color);
    bool FlipX() const { return m_FlipX; }
    void SetFlipX(bool flip);
    bool FlipY() const { return m_FlipY; }
    void SetFlipY(bool flip);

    Bounds GetBounds() const override;

private:
    std::shared_ptr<Sprite> m_Sprite;
    Color m_Color = Color::white;
    bool m_FlipX = false;
    bool m_FlipY = false;
};

} // namespace engine
