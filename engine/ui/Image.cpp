/*
 * Builds the mesh for a sprite or a plain colour, reports its layout sizes and tests pointer hits
 * against the sprite's alpha. OnPopulateMesh takes the area from DrawingRect and picks a plain
 * quad, nine slices or a partial fill; radial fills are cut out of the rect with half-planes. The
 * hit test goes the other way, from a screen point back to a texel, using the same area and
 * borders as the drawing. Setters only mark what must be rebuilt. Borders and texture rects are
 * packed in a Vector4 as left, bottom, right, top.
 */
#include "engine/ui/Image.h"

#include "engine/object/GameObject.h"
#include "engine/render3d/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine
{

namespace
{
// Positive when b lies anticlockwise of a, negative when it lies clockwise, with y pointing up.
// Only the sign and ratios of the result are used, so directions need not have unit length.
float Cross(const Vector2& a, const Vector2& b)
{
    return a.x * b.y - a.y * b.x;
}

Vector2 Rotate(const Vector2& v, float degrees)
{
    const float r = glm::radians(degrees);
    return {v.x * std::cos(r) - v.y * std::sin(r), v.x * std::sin(r) + v.y * std::cos(r)};
}

using Polygon = std::vector<Vector2>;

// Keeps the part of a convex polygon where Cross(direction, p - point) * side >= 0.
Polygon ClipHalfPlane(const Polygon& polygon, const Vector2& point, const Vector2& direction, float side)
{
    Polygon kept;
    const auto inside = [&](const Vector2& p) { return Cross(direction, p - point) * side; };
    for (size_t i = 0; i < polygon.size(); ++i)
    {
        const Vector2& a = polygon[i];
        const Vector2& b = polygon[(i + 1) % polygon.size()];
        // The signed values are proportional to the distance from the line, so they give both the
        // side of a corner and the crossing point on an edge.
        const float da = inside(a);
        const float db = inside(b);
        if (da >= 0.f)
            kept.push_back(a);
        // An edge that changes sides adds its crossing point: da = 3 and db = -1 put it at 3 / 4
        // of the way from a to b. The signs differ here, so the divisor is not zero.
        if ((da >= 0.f) != (db >= 0.f))
            kept.push_back(a + (b - a) * (da / (da - db)));
    }
    return kept;
}

// The corners run clockwise from the lower left. Clipping keeps their order, so all polygons built
// from this have the same winding.
Polygon RectPolygon(const Rect& area)
{
    return {{area.XMin(), area.YMin()}, {area.XMin(), area.YMax()}, {area.XMax(), area.YMax()}, {area.XMax(), area.YMin()}};
}

// A wedge of at most 180 degrees around `center`, from `start` turning by `sweep` (negative is
// clockwise).
Polygon Wedge(const Rect& area, const Vector2& center, const Vector2& start, float sweep)
{
    // The wedge is what two half-planes share: the side of the start ray the sweep turns to, and
    // the near side of the end ray. From straight up with a sweep of -90 this leaves the upper
    // right quarter. Past 180 degrees the two would no longer describe the wedge, so callers split
    // larger sweeps.
    const float side = sweep < 0.f ? -1.f : 1.f;
    Polygon polygon = ClipHalfPlane(RectPolygon(area), center, start, side);
    return ClipHalfPlane(polygon, center, Rotate(start, sweep), -side);
}

void AddPolygon(VertexHelper& mesh, const Polygon& polygon, const Rect& area, const Vector4& uv, const Color32& color)
{
    // Clipping can leave nothing or a mere line, which has no triangle to draw.
    if (polygon.size() < 3)
        return;
    const int first = mesh.CurrentVertCount();
    for (const Vector2& p : polygon)
    {
        // Texture coordinates are affine over the rect, so they follow from the position.
        const Vector2 t = (p - area.Min()) / area.Size();
        mesh.AddVert(Vector3(p, 0.f), color, {uv.x + (uv.z - uv.x) * t.x, uv.y + (uv.w - uv.y) * t.y});
    }
    // A fan from the first corner, which works because the polygons are convex: four corners give
    // the triangles 0 1 2 and 0 2 3.
    for (int i = 1; i + 1 < int(polygon.size()); ++i)
        mesh.AddTriangle(first, first + i, first + i + 1);
}

} // namespace

void Image::SetSprite(std::shared_ptr<Sprite> sprite)
{
    if (sprite == m_Sprite)
        return;
    m_Sprite = std::move(sprite);
    SetAllDirty();
}

void Image::SetType(Type type)
{
    m_Type = type;
    // The type also decides the min size, so more than the vertices has to be refreshed.
    SetAllDirty();
}

void Image::SetPreserveAspect(bool preserve)
{
    m_PreserveAspect = preserve;
    SetVerticesDirty();
}

void Image::SetFillCenter(bool fill)
{
    m_FillCenter = fill;
    SetVerticesDirty();
}

void Image::SetFillMethod(FillMethod method)
{
    m_FillMethod = method;
    // An origin number means something else for each method, so the old one is dropped. Set the
    // origin after the method, or it is lost.
    m_FillOrigin = 0;
    SetVerticesDirty();
}

void Image::SetFillAmount(float amount)
{
    amount = std::clamp(amount, 0.f, 1.f);
    if (amount == m_FillAmount)
        return;
    m_FillAmount = amount;
    SetVerticesDirty();
}

void Image::SetFillClockwise(bool clockwise)
{
    m_FillClockwise = clockwise;
    SetVerticesDirty();
}

void Image::SetFillOrigin(int origin)
{
    // Stored as given. Linear fills compare it with 1, and radial fills use its lowest two bits,
    // so 5 acts as 1 there.
    m_FillOrigin = origin;
    SetVerticesDirty();
}

float Image::PixelsPerUnit() const
{
    // A sprite with 200 pixels per unit on a canvas with a reference of 100 gives 2, so 100 sprite
    // pixels cover 50 canvas units. A missing sprite or canvas counts as 100.
    const float spritePixels = m_Sprite ? m_Sprite->PixelsPerUnit() : 100.f;
    const Canvas* canvas = GetCanvas();
    const float reference = canvas ? canvas->ReferencePixelsPerUnit() : 100.f;
    return spritePixels / reference;
}

void Image::SetNativeSize()
{
    RectTransform* rect = GetRectTransform();
    if (!m_Sprite || !rect)
        return;
    // The anchors are brought together first, because the size delta is the full size only when
    // they do not stretch the rect.
    rect->SetAnchorMax(rect->AnchorMin());
    rect->SetSizeDelta(m_Sprite->GetRect().Size() / PixelsPerUnit());
    SetAllDirty();
}

std::shared_ptr<Texture> Image::MainTexture() const
{
    return m_Sprite ? m_Sprite->GetTexture() : nullptr;
}

float Image::MinWidth() const
{
    // A sliced image can shrink until just its left and right borders remain; the other types have
    // no minimum.
    return m_Sprite && m_Type == Type::Sliced ? (m_Sprite->Border().x + m_Sprite->Border().z) / PixelsPerUnit() : 0.f;
}

float Image::PreferredWidth() const
{
    return m_Sprite ? m_Sprite->GetRect().width / PixelsPerUnit() : 0.f;
}

float Image::MinHeight() const
{
    return m_Sprite && m_Type == Type::Sliced ? (m_Sprite->Border().y + m_Sprite->Border().w) / PixelsPerUnit() : 0.f;
}

float Image::PreferredHeight() const
{
    return m_Sprite ? m_Sprite->GetRect().height / PixelsPerUnit() : 0.f;
}

Rect Image::DrawingRect() const
{
    const RectTransform* rect = GetRectTransform();
    Rect area = rect ? rect->GetRect() : Rect();
    // Sliced images ignore the aspect setting, since their middle is meant to stretch. The size
    // checks also guard the divisions below.
    if (!m_PreserveAspect || !m_Sprite || m_Type == Type::Sliced || area.width <= 0.f || area.height <= 0.f)
        return area;
    const Vector2 size = m_Sprite->GetRect().Size();
    if (size.x <= 0.f || size.y <= 0.f)
        return area;
    // Shrink one side to the sprite's aspect, keeping the pivot's place.
    const float aspect = size.x / size.y;
    const Vector2 pivot = rect->Pivot();
    if (area.width / area.height > aspect)
    {
        // A 200 by 100 rect with a square sprite becomes 100 wide; with the pivot at 0.5 the left
        // edge moves in by 50, half of the width given up.
        const float width = area.height * aspect;
        area.x += (area.width - width) * pivot.x;
        area.width = width;
    }
    else
    {
        const float height = area.width / aspect;
        area.y += (area.height - height) * pivot.y;
        area.height = height;
    }
    return area;
}

Vector4 Image::OuterUV() const
{
    // Without a texture the full range stands in, so fills of plain colour still get coordinates.
    if (!m_Sprite || !m_Sprite->GetTexture())
        return {0.f, 0.f, 1.f, 1.f};
    const Rect& r = m_Sprite->GetRect();
    const Vector2 size(float(m_Sprite->GetTexture()->Width()), float(m_Sprite->GetTexture()->Height()));
    // A sprite from pixel 32 to 64 in a texture 128 wide spans 0.25 to 0.5.
    return {r.XMin() / size.x, r.YMin() / size.y, r.XMax() / size.x, r.YMax() / size.y};
}

Vector4 Image::AdjustedBorders(const Rect& area) const
{
    Vector4 border = m_Sprite ? m_Sprite->Border() / PixelsPerUnit() : Vector4(0.f);
    // Borders wider than the rect share what there is, in proportion.
    const float width = border.x + border.z;
    // Borders of 30 and 10 in a width of 20 are scaled by 0.5 to 15 and 5. The sum was taken
    // beforehand, so both sides get the same factor and cannot overlap.
    if (width > area.width && width > 0.f)
        border.x *= area.width / width, border.z *= area.width / width;
    const float height = border.y + border.w;
    if (height > area.height && height > 0.f)
        border.y *= area.height / height, border.w *= area.height / height;
    return border;
}

void Image::OnPopulateMesh(VertexHelper& mesh)
{
    const Rect area = DrawingRect();
    if (area.width <= 0.f || area.height <= 0.f)
        return;
    // A sliced image without a sprite or without borders has nothing to slice and ends up as the
    // plain quad below.
    if (m_Type == Type::Sliced && m_Sprite && m_Sprite->Border() != Vector4(0.f))
        AddSliced(mesh, area);
    else if (m_Type == Type::Filled)
        AddFilled(mesh, area);
    else
    {
        const Vector4 uv = OuterUV();
        mesh.AddRect(area, Color32(GetColor()), Rect::MinMaxRect(uv.x, uv.y, uv.z, uv.w));
    }
}

void Image::AddSliced(VertexHelper& mesh, const Rect& area) const
{
    const Vector4 outer = OuterUV();
    const Vector4 pixels = m_Sprite->Border();
    const Vector2 textureSize(float(m_Sprite->GetTexture() ? m_Sprite->GetTexture()->Width() : 1),
                              float(m_Sprite->GetTexture() ? m_Sprite->GetTexture()->Height() : 1));
    // The inner coordinates use the sprite's unscaled borders, while the positions use the
    // adjusted ones. A border shrunk to fit therefore still shows its whole part of the sprite,
    // only smaller.
    const Vector4 inner(outer.x + pixels.x / textureSize.x, outer.y + pixels.y / textureSize.y,
                        outer.z - pixels.z / textureSize.x, outer.w - pixels.w / textureSize.y);
    const Vector4 border = AdjustedBorders(area);
    // Four cuts on each axis bound three columns and three rows. A 64 pixel sprite filling its
    // texture, with borders of 16, has its cuts at 0, 0.25, 0.75 and 1 in the texture.
    const float xs[4] = {area.XMin(), area.XMin() + border.x, area.XMax() - border.z, area.XMax()};
    const float ys[4] = {area.YMin(), area.YMin() + border.y, area.YMax() - border.w, area.YMax()};
    const float us[4] = {outer.x, inner.x, inner.z, outer.z};
    const float vs[4] = {outer.y, inner.y, inner.w, outer.w};
    const Color32 color(GetColor());
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y)
        {
            if (x == 1 && y == 1 && !m_FillCenter)
                continue;
            // A border of zero, or borders that use up the whole rect, leave slices without area,
            // which are skipped.
            if (xs[x + 1] <= xs[x] || ys[y + 1] <= ys[y])
                continue;
            mesh.AddRect(Rect::MinMaxRect(xs[x], ys[y], xs[x + 1], ys[y + 1]), color,
                         Rect::MinMaxRect(us[x], vs[y], us[x + 1], vs[y + 1]));
        }
}

void Image::AddFilled(VertexHelper& mesh, const Rect& area) const
{
    if (m_FillAmount <= 0.f)
        return;
    const Vector4 uv = OuterUV();
    const Color32 color(GetColor());
    const float amount = m_FillAmount;
    if (m_FillMethod == FillMethod::Horizontal || m_FillMethod == FillMethod::Vertical)
    {
        const int axis = m_FillMethod == FillMethod::Horizontal ? 0 : 1;
        const bool fromFar = m_FillOrigin == 1;
        Vector2 min = area.Min();
        Vector2 max = area.Max();
        // With a width of 200 and an amount of 0.25 the strip is 50 long: 0 to 50 from the near
        // side, or 150 to 200 from the far side.
        const float length = area.Size()[axis] * amount;
        if (fromFar)
            min[axis] = max[axis] - length;
        else
            max[axis] = min[axis] + length;
        AddPolygon(mesh, RectPolygon(Rect::MinMaxRect(min.x, min.y, max.x, max.y)), area, uv, color);
        return;
    }

    // Radial fills sweep a ray around a centre (a corner, an edge's middle or the centre) from a
    // start direction; negative sweeps turn clockwise.
    const float sign = m_FillClockwise ? -1.f : 1.f;
    Vector2 center = area.Center();
    Vector2 inward{0.f, 1.f};
    float total = 360.f;
    // The mask keeps the index within the four entries of the tables below.
    const int origin = m_FillOrigin & 3;
    if (m_FillMethod == FillMethod::Radial90)
    {
        const Vector2 corners[4] = {{area.XMin(), area.YMin()}, {area.XMin(), area.YMax()},
                                    {area.XMax(), area.YMax()}, {area.XMax(), area.YMin()}};
        const Vector2 diagonals[4] = {{1.f, 1.f}, {1.f, -1.f}, {-1.f, -1.f}, {-1.f, 1.f}};
        center = corners[origin];
        inward = diagonals[origin];
        total = 90.f;
    }
    else if (m_FillMethod == FillMethod::Radial180)
    {
        const Vector2 middles[4] = {{area.Center().x, area.YMin()}, {area.XMin(), area.Center().y},
                                    {area.Center().x, area.YMax()}, {area.XMax(), area.Center().y}};
        const Vector2 normals[4] = {{0.f, 1.f}, {1.f, 0.f}, {0.f, -1.f}, {-1.f, 0.f}};
        center = middles[origin];
        inward = normals[origin];
        total = 180.f;
    }
    else
    {
        // Origin 1 is the right side here but the left edge for Radial180, so the two tables
        // cannot be shared.
        const Vector2 starts[4] = {{0.f, -1.f}, {1.f, 0.f}, {0.f, 1.f}, {-1.f, 0.f}};
        inward = starts[origin];
        total = 0.f; // the start is the origin's direction itself
    }
    // From the middle of the covered angle back by half of it, against the sweep.
    const Vector2 start = total > 0.f ? Rotate(inward, -sign * total * 0.5f) : inward;
    const float sweep = (total > 0.f ? total : 360.f) * amount * sign;
    // A full turn covers everything, so the rect is drawn whole and not as two halves with a seam.
    if (amount >= 1.f && total == 0.f)
    {
        AddPolygon(mesh, RectPolygon(area), area, uv, color);
        return;
    }
    if (std::abs(sweep) <= 180.f)
    {
        AddPolygon(mesh, Wedge(area, center, start, sweep), area, uv, color);
        return;
    }
    // A larger sweep is cut at 180 degrees, the most a wedge can hold: a clockwise 0.75 of a full
    // turn is -270, drawn as -180 and then -90 from where the first ended.
    const float half = 180.f * sign;
    AddPolygon(mesh, Wedge(area, center, start, half), area, uv, color);
    AddPolygon(mesh, Wedge(area, center, Rotate(start, half), sweep - half), area, uv, color);
}

bool Image::IsRaycastLocationValid(const Vector2& screenPoint, const Camera* eventCamera) const
{
    // The common case leaves before the point is converted or the texture is read. A threshold
    // above 1 refuses every point.
    if (m_AlphaHitTestMinimumThreshold <= 0.f)
        return true;
    if (m_AlphaHitTestMinimumThreshold > 1.f)
        return false;
    const RectTransform* rect = GetRectTransform();
    // With no pixels to look at, the image does not object to the hit.
    if (!m_Sprite || !m_Sprite->GetTexture() || !rect)
        return true;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, screenPoint, eventCamera, local))
        return false;
    const Rect area = DrawingRect();
    const Rect& spriteRect = m_Sprite->GetRect();
    Vector2 pixel;
    if (m_Type == Type::Sliced && m_Sprite->Border() != Vector4(0.f))
    {
        // Inside the borders a canvas unit is a sprite unit; the middle stretches.
        const Vector4 border = AdjustedBorders(area);
        const Vector4 pixels = m_Sprite->Border();
        for (int axis = 0; axis < 2; ++axis)
        {
            const float low = axis == 0 ? border.x : border.y;
            const float high = axis == 0 ? border.z : border.w;
            const float lowPixels = axis == 0 ? pixels.x : pixels.y;
            const float highPixels = axis == 0 ? pixels.z : pixels.w;
            const float at = local[axis] - area.Min()[axis];
            const float size = area.Size()[axis];
            const float spriteSize = spriteRect.Size()[axis];
            // Border and middle have different scales. With borders of 10 units for 20 pixels, a
            // 200 unit rect and a 100 pixel sprite, position 5 maps to pixel 10, and position 100
            // to 20 + 0.5 * 60 = 50. The checks for zero avoid dividing by an empty border or
            // middle.
            if (at < low)
                pixel[axis] = low > 0.f ? at / low * lowPixels : 0.f;
            else if (at > size - high)
                pixel[axis] = spriteSize - (high > 0.f ? (size - at) / high * highPixels : 0.f);
            else
            {
                const float middle = size - low - high;
                const float t = middle > 0.f ? (at - low) / middle : 0.f;
                pixel[axis] = lowPixels + t * (spriteSize - lowPixels - highPixels);
            }
        }
    }
    else
    {
        // One scale for the whole area. Filled images come here too, and the fill amount plays no
        // part in the test.
        pixel = (local - area.Min()) / area.Size() * spriteRect.Size();
    }
    const Texture2D& texture = *m_Sprite->GetTexture();
    // The sprite may be just a part of its texture, so its lower corner is added before dividing
    // by the texture size.
    const Vector2 uv = (spriteRect.Min() + pixel) / Vector2(float(texture.Width()), float(texture.Height()));
    return texture.GetPixelBilinear(uv.x, uv.y).a >= m_AlphaHitTestMinimumThreshold;
}

} // namespace engine
