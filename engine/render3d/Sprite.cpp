/*
 * Replaces a non-positive scale on construction and turns the pixel rectangle into a flat box in
 * local units.
 */
#include "engine/render3d/Sprite.h"

#include "engine/log/Debug.h"

namespace engine
{

Sprite::Sprite(std::shared_ptr<Texture2D> texture, const Rect& rect, const Vector2& pivot,
               float pixelsPerUnit)
    : Object(texture ? texture->Name() : std::string()), m_Texture(std::move(texture)), m_Rect(rect),
      m_NormalizedPivot(pivot), m_PixelsPerUnit(pixelsPerUnit)
{
    if (m_PixelsPerUnit <= 0.f)
    {
        Debug::LogError("Sprite " + Name() + ": pixels per unit must be positive; 100 is used");
        m_PixelsPerUnit = 100.f;
    }
}

Bounds Sprite::GetBounds() const
{
    const Vector2 size = m_Rect.Size() / m_PixelsPerUnit;
    // A 200 by 100 rect at 100 pixels per unit measures 2 by 1; pivot (0, 0) puts its centre at
    // (1, 0.5).
    const Vector2 center = (Vector2(0.5f) - m_NormalizedPivot) * size;
    return Bounds(Vector3(center, 0.f), Vector3(size, 0.f));
}

} // namespace engine
