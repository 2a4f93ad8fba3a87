#pragma once
#include "engine/math/Rect.h"
#include "engine/ui/Graphic.h"

#include <memory>

namespace engine
{

// Draws a texture (or render texture) over its rect, through a window of it in texture
// coordinates (0, 0, 1, 1 is the whole texture).
class RawImage : public Graphic
{
    ENGINE_COMPONENT(RawImage)
public:
    const std::shared_ptr<Texture>& GetTexture() const { return m_Texture; }
    void SetTexture(std::shared_ptr<Texture> texture);
    const Rect& UvRect() const { return m_UvRect; }
    void SetUvRect(const Rect& uvRect);
    // Sizes the rect to the texture's pixels times the window's size.
    void SetNativeSize();

    std::shared_ptr<Texture> MainTexture() const override { return m_Texture; }

protected:
    void OnPopulateMesh(VertexHelper& mesh) override;

private:
    std::shared_ptr<Texture> m_Texture;
    Rect m_UvRect{0.f, 0.f, 1.f, 1.f};
};

} // namespace engine
