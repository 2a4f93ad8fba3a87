#pragma once
#include "engine/math/Bounds.h"
#include "engine/math/Rect.h"
#include "engine/object/Object.h"
#include "engine/render3d/Texture2D.h"

#include <memory>

namespace engine
{

// A rectangle of a texture drawn as a quad: `rect` in texture pixels, `pivot` normalised
// within the rect (0.5, 0.5 is the centre), `pixelsPerUnit` texture pixels per world unit.
class Sprite : public Object
{
public:
    Sprite(std::shared_ptr<Texture2D> texture, const Rect& rect, const Vector2& pivot,
           float pixelsPerUnit = 100.f);

    const std::shared_ptr<Texture2D>& GetTexture() const { return m_Texture; }
    const Rect& GetRect() const { return m_Rect; }
    // In pixels from the rect's bottom-left corner.
    Vector2 Pivot() const { return m_NormalizedPivot * m_Rect.Size(); }
    const Vector2& NormalizedPivot() const { return m_NormalizedPivot; }
    float PixelsPerUnit() const { return m_PixelsPerUnit; }
    // Edges in pixels (left, bottom, right, top) that sliced UI images keep unstretched.
    const Vector4& Border() const { return m_Border; }
    void SetBorder(const Vector4& border) { m_Border = border; }
    // The quad in local units around the pivot.
    Bounds GetBounds() const;

private:
    std::shared_ptr<Texture2D> m_Texture;
    Rect m_Rect;
    Vector2 m_NormalizedPivot{0.5f};
    float m_PixelsPerUnit = 100.f;
    Vector4 m_Border{0.f};
};

} // namespace engine
