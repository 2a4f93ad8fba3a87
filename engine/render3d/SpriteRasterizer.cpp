#include "engine/render3d/SpriteRasterizer.h"

#include "engine/object/GameObject.h"
#include "engine/render3d/Camera.h"
#include "engine/render3d/SpriteRenderer.h"
#include "engine/render3d/ViewportClear.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace engine
{
namespace
{
inline std::uint8_t ToByte(float value)
{
    value = value < 0.f ? 0.f : (value > 1.f ? 1.f : value);
    return std::uint8_t(value * 255.f + 0.5f);
}

constexpr float kByteToFloat = 1.f / 255.f;

// The texels of a sprite's rect, sampled at a point given in texel units.
struct Sampler
{
    const Vector4* texels;
    int width;
    int minX, maxX, minY, maxY; // inclusive bounds of the sprite's rect
    bool bilinear;

    Vector4 At(int x, int y) const { return texels[size_t(y) * size_t(width) + size_t(x)]; }

    Vector4 Sample(float x, float y) const
    {
        if (!bilinear)
            return At(std::clamp(int(std::floor(x)), minX, maxX), std::clamp(int(std::floor(y)), minY, maxY));
        x -= 0.5f;
        y -= 0.5f;
        const float fx = std::floor(x), fy = std::floor(y);
        const float tx = x - fx, ty = y - fy;
        const int x0 = std::clamp(int(fx), minX, maxX), x1 = std::clamp(int(fx) + 1, minX, maxX);
        const int y0 = std::clamp(int(fy), minY, maxY), y1 = std::clamp(int(fy) + 1, minY, maxY);
        const Vector4 bottom = At(x0, y0) + (At(x1, y0) - At(x0, y0)) * tx;
        const Vector4 top = At(x0, y1) + (At(x1, y1) - At(x0, y1)) * tx;
        return bottom + (top - bottom) * ty;
    }
};

// Straight-alpha "over" of one source colour onto a target pixel.
inline void BlendR8(std::uint8_t* pixel, const Vector4& source)
{
    const float a = source.w;
    pixel[0] = ToByte(source.x * a + float(pixel[0]) * kByteToFloat * (1.f - a));
}

inline void BlendRGBA(std::uint8_t* pixel, const Vector4& source)
{
    const float a = source.w, keep = 1.f - a;
    pixel[0] = ToByte(source.x * a + float(pixel[0]) * kByteToFloat * keep);
    pixel[1] = ToByte(source.y * a + float(pixel[1]) * kByteToFloat * keep);
    pixel[2] = ToByte(source.z * a + float(pixel[2]) * kByteToFloat * keep);
    pixel[3] = ToByte(a + float(pixel[3]) * kByteToFloat * keep);
}

// The pixel columns [first, last] of one row where a + slope * x lies in [0, 1), widened by one
// on each side; the exact test is made per pixel.
void ColumnsInside(float a, float slope, int& first, int& last)
{
    if (std::fabs(slope) < 1e-12f)
    {
        if (a < 0.f || a >= 1.f)
            last = first - 1;
        return;
    }
    float low = -a / slope, high = (1.f - a) / slope;
    if (low > high)
        std::swap(low, high);
    first = std::max(first, int(std::floor(low)) - 1);
    last = std::min(last, int(std::ceil(high)) + 1);
}
} // namespace

const SpriteRasterizer::Texels& SpriteRasterizer::TexelsOf(const std::shared_ptr<Texture2D>& texture)
{
    Texels& entry = m_Texels[texture->InstanceId()];
    if (entry.version != texture->Version() || entry.texture.expired())
    {
        entry.texture = texture;
        entry.version = texture->Version();
        entry.width = texture->Width();
        entry.height = texture->Height();
        entry.rgba.resize(size_t(entry.width) * size_t(entry.height));
        const PixelBuffer& pixels = texture->Pixels();
        for (int y = 0; y < entry.height; ++y)
            for (int x = 0; x < entry.width; ++x)
            {
                const Color32 c = pixels.GetPixel32(x, y);
                entry.rgba[size_t(y) * size_t(entry.width) + size_t(x)] =
                    Vector4(c.r, c.g, c.b, c.a) * kByteToFloat;
            }
    }
    return entry;
}

void SpriteRasterizer::Render(const Camera& camera)
{
    const auto& targetTexture = camera.TargetTexture();
    if (!targetTexture)
        return;
    PixelBuffer& target = targetTexture->PixelsForWriting();
    ClearViewport(camera, target);

    const Rect rect = camera.PixelRect();
    const PixelBox clip{std::clamp(int(std::lround(rect.XMin())), 0, target.Width()),
                        std::clamp(int(std::lround(rect.YMin())), 0, target.Height()),
                        std::clamp(int(std::lround(rect.XMax())), 0, target.Width()),
                        std::clamp(int(std::lround(rect.YMax())), 0, target.Height())};
    if (clip.x0 >= clip.x1 || clip.y0 >= clip.y1)
        return;

    // Forget textures that no longer exist, so the cache never outgrows the live ones.
    for (auto it = m_Texels.begin(); it != m_Texels.end();)
        it = it->second.texture.expired() ? m_Texels.erase(it) : std::next(it);

    const Matrix4x4 worldToCamera = camera.WorldToCameraMatrix();
    m_Items.clear();
    const auto& renderers = Renderer::All();
    for (size_t i = 0; i < renderers.size(); ++i)
    {
        const auto* sprite = dynamic_cast<const SpriteRenderer*>(renderers[i]);
        if (!sprite || !sprite->IsVisible() || !camera.Sees(sprite->GetGameObject()->Layer()) ||
            !sprite->GetSprite() || !sprite->GetSprite()->GetTexture())
            continue;
        const float depth = (worldToCamera * Vector4(sprite->GetTransform()->Position(), 1.f)).z;
        if (depth < camera.NearClipPlane() || depth > camera.FarClipPlane())
            continue;
        m_Items.push_back({sprite, sprite->SortingOrder(), depth, i});
    }
    std::sort(m_Items.begin(), m_Items.end(),
              [](const Item& a, const Item& b)
              {
                  if (a.order != b.order)
                      return a.order < b.order;
                  if (a.depth != b.depth)
                      return a.depth > b.depth;
                  return a.sequence < b.sequence;
              });

    // Clip space to pixels of the camera's rect.
    const Matrix4x4 toPixels = glm::scale(glm::translate(Matrix4x4(1.f), Vector3(rect.Center(), 0.f)),
                                          Vector3(rect.width * 0.5f, rect.height * 0.5f, 1.f));
    const Matrix4x4 worldToPixel = toPixels * camera.ProjectionMatrix() * worldToCamera;
    for (const Item& item : m_Items)
        Draw(*item.renderer, worldToPixel, clip, target);
}

void SpriteRasterizer::Draw(const SpriteRenderer& renderer, const Matrix4x4& worldToPixel,
                            const PixelBox& clip, PixelBuffer& target)
{
    const Sprite& sprite = *renderer.GetSprite();
    const Rect& spriteRect = sprite.GetRect();
    const Texels& texels = TexelsOf(sprite.GetTexture());
    if (texels.rgba.empty() || spriteRect.width <= 0.f || spriteRect.height <= 0.f)
        return;

    // The quad in the object's space: (s, t) in [0, 1]^2 across the sprite's rect, around the pivot.
    const Vector2 pivot = sprite.Pivot();
    const float ppu = sprite.PixelsPerUnit();
    const float flipX = renderer.FlipX() ? -1.f : 1.f, flipY = renderer.FlipY() ? -1.f : 1.f;
    const Vector3 corner(-pivot.x / ppu * flipX, -pivot.y / ppu * flipY, 0.f);
    const Vector3 edgeS(spriteRect.width / ppu * flipX, 0.f, 0.f),
        edgeT(0.f, spriteRect.height / ppu * flipY, 0.f);

    // Orthographic, so the quad maps to pixels affinely: pixel = origin + s * u + t * v.
    const Matrix4x4 toPixel = worldToPixel * renderer.GetTransform()->LocalToWorldMatrix();
    const Vector2 origin = Vector2(toPixel * Vector4(corner, 1.f));
    const Vector2 u = Vector2(toPixel * Vector4(edgeS, 0.f));
    const Vector2 v = Vector2(toPixel * Vector4(edgeT, 0.f));
    const float det = u.x * v.y - u.y * v.x;
    if (std::fabs(det) < 1e-12f)
        return;

    const float yLow = origin.y + std::min(0.f, u.y) + std::min(0.f, v.y);
    const float yHigh = origin.y + std::max(0.f, u.y) + std::max(0.f, v.y);
    const float xLow = origin.x + std::min(0.f, u.x) + std::min(0.f, v.x);
    const float xHigh = origin.x + std::max(0.f, u.x) + std::max(0.f, v.x);
    const int rowFirst = std::max(clip.y0, int(std::floor(yLow)));
    const int rowLast = std::min(clip.y1 - 1, int(std::ceil(yHigh)));
    const int colFirst = std::max(clip.x0, int(std::floor(xLow)));
    const int colLast = std::min(clip.x1 - 1, int(std::ceil(xHigh)));

    // Inverse map: s and t of a pixel centre, and how they change per pixel to the right.
    const float sPerX = v.y / det, tPerX = -u.y / det;
    const Color tint = renderer.GetColor();
    const Vector4 color(tint.r, tint.g, tint.b, tint.a);
    const Sampler sampler{texels.rgba.data(),
                          texels.width,
                          std::clamp(int(std::floor(spriteRect.XMin())), 0, texels.width - 1),
                          std::clamp(int(std::ceil(spriteRect.XMax())) - 1, 0, texels.width - 1),
                          std::clamp(int(std::floor(spriteRect.YMin())), 0, texels.height - 1),
                          std::clamp(int(std::ceil(spriteRect.YMax())) - 1, 0, texels.height - 1),
                          sprite.GetTexture()->GetFilterMode() != FilterMode::Point};
    const bool oneChannel = target.Format() != TextureFormat::RGBA32;
    const int bytesPerPixel = BytesPerPixel(target.Format());
    std::uint8_t* bytes = target.Bytes().data();

    for (int y = rowFirst; y <= rowLast; ++y)
    {
        const float dy = float(y) + 0.5f - origin.y;
        // s and t at the centre of column 0 of this row.
        const float s0 = ((0.5f - origin.x) * v.y - dy * v.x) / det;
        const float t0 = (dy * u.x - (0.5f - origin.x) * u.y) / det;
        int first = colFirst, last = colLast;
        ColumnsInside(s0, sPerX, first, last);
        ColumnsInside(t0, tPerX, first, last);
        first = std::max(first, colFirst);
        last = std::min(last, colLast);
        std::uint8_t* row = bytes + size_t(y) * size_t(target.Width()) * size_t(bytesPerPixel);
        for (int x = first; x <= last; ++x)
        {
            const float s = s0 + sPerX * float(x), t = t0 + tPerX * float(x);
            if (s < 0.f || s >= 1.f || t < 0.f || t >= 1.f)
                continue;
            const Vector4 texel =
                sampler.Sample(spriteRect.x + s * spriteRect.width, spriteRect.y + t * spriteRect.height);
            const Vector4 source = texel * color;
            if (source.w <= 0.f)
                continue;
            if (oneChannel)
                BlendR8(row + x, source);
            else
                BlendRGBA(row + size_t(x) * 4, source);
        }
    }
}

} // namespace engine
