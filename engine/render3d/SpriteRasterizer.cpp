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
const SpriteRasterizer::Texels& SpriteRasterizer::TexelsOf(const std::shared_ptr<Texture2D>& texture)
{
    // Stamps come in runs of one brush: the last texture's entry answers without a lookup.
    if (m_LastTexels && m_LastTexture == texture.get() && m_LastTexels->version == texture->Version())
        return *m_LastTexels;
    Texels& entry = m_Texels[texture->InstanceId()];
    m_LastTexture = texture.get();
    m_LastTexels = &entry;
    if (entry.version == texture->Version() && !entry.texture.expired())
        return entry;
    entry.texture = texture;
    entry.version = texture->Version();
    entry.width = texture->Width();
    entry.height = texture->Height();
    const size_t stride = size_t(entry.width) + 2;
    entry.rgba.resize(stride * size_t(entry.height) * 4);
    entry.redAlpha.resize(stride * size_t(entry.height) * 2);
    entry.alpha.resize(stride * size_t(entry.height));
    entry.uniformRed = true;
    const PixelBuffer& pixels = texture->Pixels();
    for (int y = 0; y < entry.height; ++y)
        for (int x = -1; x <= entry.width; ++x)
        {
            const Color32 c = pixels.GetPixel32(std::clamp(x, 0, entry.width - 1), y);
            const size_t i = size_t(y) * stride + size_t(x + 1);
            const float r = c.r / 255.f, a = c.a / 255.f;
            entry.rgba[i * 4] = r;
            entry.rgba[i * 4 + 1] = c.g / 255.f;
            entry.rgba[i * 4 + 2] = c.b / 255.f;
            entry.rgba[i * 4 + 3] = a;
            entry.redAlpha[i * 2] = r;
            entry.redAlpha[i * 2 + 1] = a;
            entry.alpha[i] = a;
            entry.uniformRed = entry.uniformRed && r == entry.redAlpha[0];
        }
    return entry;
}

namespace
{
bool SameQuad(const SpriteQuad& a, const SpriteQuad& b)
{
    return a.origin == b.origin && a.u == b.u && a.v == b.v && a.texelRect == b.texelRect && a.color == b.color &&
           a.bilinear == b.bilinear;
}

bool SameClip(const SpritePainter::PixelBox& a, const SpritePainter::PixelBox& b)
{
    return a.x0 == b.x0 && a.y0 == b.y0 && a.x1 == b.x1 && a.y1 == b.y1;
}

// Past this many changed boxes one box around them all is cheaper than sorting them out.
constexpr size_t kMaxDirtyBoxes = 48;
} // namespace

void SpriteRasterizer::Render(const Camera& camera)
{
    const auto& targetTexture = camera.TargetTexture();
    if (!targetTexture)
        return;

    // Forget textures and cameras' targets that no longer exist, so the caches never outgrow the
    // live ones.
    for (auto it = m_Texels.begin(); it != m_Texels.end();)
        it = it->second.texture.expired() ? m_Texels.erase(it) : std::next(it);
    for (auto it = m_Frames.begin(); it != m_Frames.end();)
        it = it->second.target.expired() ? m_Frames.erase(it) : std::next(it);
    m_LastTexture = nullptr;
    m_LastTexels = nullptr;

    Frame& frame = m_Frames[camera.InstanceId()];
    const bool untouched = frame.target.lock() == targetTexture && frame.targetVersion == targetTexture->Version();
    PixelBuffer& target = targetTexture->PixelsForWriting();

    const Rect rect = camera.PixelRect();
    const SpritePainter::PixelBox clip{std::clamp(int(std::lround(rect.XMin())), 0, target.Width()),
                                       std::clamp(int(std::lround(rect.YMin())), 0, target.Height()),
                                       std::clamp(int(std::lround(rect.XMax())), 0, target.Width()),
                                       std::clamp(int(std::lround(rect.YMax())), 0, target.Height())};
    const CameraClearFlags flags = camera.ClearFlags();
    const bool clears = flags == CameraClearFlags::SolidColor || flags == CameraClearFlags::Skybox;
    const Color32 clearColor(camera.BackgroundColor());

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
    m_Prepared.resize(m_Items.size());
    m_Drawn.resize(m_Items.size());
    size_t kept = 0;
    for (const Item& item : m_Items)
    {
        if (!Prepare(*item.renderer, worldToPixel, m_Prepared[kept]))
            continue;
        const auto& texture = item.renderer->GetSprite()->GetTexture();
        m_Drawn[kept] = {item.renderer, texture->InstanceId(), texture->Version(), BoxOf(m_Prepared[kept].quad, clip)};
        ++kept;
    }
    m_Prepared.resize(kept);
    m_Drawn.resize(kept);

    const bool buildOn = untouched && clears && frame.clears && frame.clearColor == clearColor &&
                         SameClip(frame.clip, clip) && frame.worldToPixel == worldToPixel;
    if (!buildOn)
    {
        ClearViewport(camera, target);
        m_PixelsRedrawn = 0;
        if (clip.x0 < clip.x1 && clip.y0 < clip.y1)
        {
            Paint(clip, target);
            m_PixelsRedrawn = std::int64_t(clip.x1 - clip.x0) * (clip.y1 - clip.y0);
        }
    }
    else
    {
        FindChanges(frame, m_Drawn);
        MergeDirty();
        m_PixelsRedrawn = 0;
        for (const Box& box : m_Dirty)
        {
            Redraw(box, clearColor, target);
            m_PixelsRedrawn += std::int64_t(box.x1 - box.x0) * (box.y1 - box.y0);
        }
    }

    frame.target = targetTexture;
    frame.targetVersion = targetTexture->Version();
    frame.clip = clip;
    frame.worldToPixel = worldToPixel;
    frame.clearColor = clearColor;
    frame.clears = clears;
    frame.drawn.swap(m_Drawn);
    frame.quads.resize(m_Prepared.size());
    for (size_t i = 0; i < m_Prepared.size(); ++i)
        frame.quads[i] = m_Prepared[i].quad;
}

SpriteRasterizer::Box SpriteRasterizer::BoxOf(const SpriteQuad& quad, const SpritePainter::PixelBox& clip) const
{
    const Vector2 corners[] = {quad.origin, quad.origin + quad.u, quad.origin + quad.v, quad.origin + quad.u + quad.v};
    Vector2 low = corners[0], high = corners[0];
    for (const Vector2& corner : corners)
    {
        low = glm::min(low, corner);
        high = glm::max(high, corner);
    }
    if (!std::isfinite(low.x) || !std::isfinite(low.y) || !std::isfinite(high.x) || !std::isfinite(high.y))
        return {clip.x0, clip.y0, clip.x1, clip.y1};
    // A pixel is covered when its centre is inside: a pixel of margin keeps rounding on the safe side.
    auto cut = [](float value, int from, int to) { return int(std::clamp(value, float(from), float(to))); };
    Box box{cut(std::floor(low.x) - 1.f, clip.x0, clip.x1), cut(std::floor(low.y) - 1.f, clip.y0, clip.y1),
            cut(std::ceil(high.x) + 1.f, clip.x0, clip.x1), cut(std::ceil(high.y) + 1.f, clip.y0, clip.y1)};
    // A quad of no area covers no pixel centre.
    if (glm::abs(quad.u.x * quad.v.y - quad.u.y * quad.v.x) == 0.f)
        return {};
    return box;
}

void SpriteRasterizer::FindChanges(const Frame& last, const std::vector<Drawn>& now)
{
    m_Dirty.clear();
    const std::vector<Drawn>& old = last.drawn;
    m_Matched.assign(old.size(), 0);
    m_LastIndex.clear();
    bool indexed = false;
    // Sprites drawn again unchanged keep their pixels only while they stay in the same order
    // among themselves: a match must come later in the old list than the match before it.
    size_t expected = 0;
    std::int64_t lastMatch = -1;
    constexpr size_t none = size_t(-1);
    for (size_t i = 0; i < now.size(); ++i)
    {
        const Drawn& drawn = now[i];
        size_t k = none;
        if (expected < old.size() && old[expected].renderer == drawn.renderer)
            k = expected;
        else
        {
            if (!indexed)
            {
                for (size_t j = 0; j < old.size(); ++j)
                    m_LastIndex.emplace(old[j].renderer, j);
                indexed = true;
            }
            const auto it = m_LastIndex.find(drawn.renderer);
            if (it != m_LastIndex.end())
                k = it->second;
        }
        if (k != none && std::int64_t(k) > lastMatch && old[k].textureId == drawn.textureId &&
            old[k].textureVersion == drawn.textureVersion && SameQuad(last.quads[k], m_Prepared[i].quad))
        {
            m_Matched[k] = 1;
            lastMatch = std::int64_t(k);
            expected = k + 1;
            continue;
        }
        if (!drawn.box.Empty())
            m_Dirty.push_back(drawn.box);
    }
    for (size_t k = 0; k < old.size(); ++k)
        if (!m_Matched[k] && !old[k].box.Empty())
            m_Dirty.push_back(old[k].box);
}

void SpriteRasterizer::MergeDirty()
{
    if (m_Dirty.size() > kMaxDirtyBoxes)
    {
        Box all = m_Dirty.front();
        for (const Box& box : m_Dirty)
            all = {std::min(all.x0, box.x0), std::min(all.y0, box.y0), std::max(all.x1, box.x1), std::max(all.y1, box.y1)};
        m_Dirty.assign(1, all);
        return;
    }
    // Overlapping boxes become one, so no pixel is redrawn twice.
    for (bool merged = true; merged;)
    {
        merged = false;
        for (size_t i = 0; i < m_Dirty.size() && !merged; ++i)
            for (size_t j = i + 1; j < m_Dirty.size(); ++j)
                if (m_Dirty[i].Overlaps(m_Dirty[j]))
                {
                    const Box& a = m_Dirty[i];
                    const Box& b = m_Dirty[j];
                    m_Dirty[i] = {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
                    m_Dirty.erase(m_Dirty.begin() + std::ptrdiff_t(j));
                    merged = true;
                    break;
                }
    }
}

void SpriteRasterizer::Redraw(const Box& box, const Color32& clear, PixelBuffer& target)
{
    for (int y = box.y0; y < box.y1; ++y)
        for (int x = box.x0; x < box.x1; ++x)
            target.SetPixel32(x, y, clear);
    const SpritePainter::PixelBox clip{box.x0, box.y0, box.x1, box.y1};
    for (size_t i = 0; i < m_Prepared.size(); ++i)
        if (m_Drawn[i].box.Overlaps(box))
            m_Painter.Paint(m_Prepared[i].quad, m_Prepared[i].texels, clip, target);
}

bool SpriteRasterizer::Prepare(const SpriteRenderer& renderer, const Matrix4x4& worldToPixel, Prepared& out)
{
    const Sprite& sprite = *renderer.GetSprite();
    const Texels& texels = TexelsOf(sprite.GetTexture());
    if (texels.rgba.empty())
        return false;

    // The quad in the object's space, around the pivot, mirrored by the flips.
    const Rect& rect = sprite.GetRect();
    const Vector2 pivot = sprite.Pivot();
    const float ppu = sprite.PixelsPerUnit();
    const float flipX = renderer.FlipX() ? -1.f : 1.f, flipY = renderer.FlipY() ? -1.f : 1.f;
    const Vector4 corner(-pivot.x / ppu * flipX, -pivot.y / ppu * flipY, 0.f, 1.f);
    const Vector4 edgeS(rect.width / ppu * flipX, 0.f, 0.f, 0.f),
        edgeT(0.f, rect.height / ppu * flipY, 0.f, 0.f);

    // Orthographic, so the quad lands on the pixels affinely.
    const Matrix4x4 toPixel = worldToPixel * renderer.GetTransform()->LocalToWorldMatrix();
    const Color tint = renderer.GetColor();
    out.quad.origin = Vector2(toPixel * corner);
    out.quad.u = Vector2(toPixel * edgeS);
    out.quad.v = Vector2(toPixel * edgeT);
    out.quad.texelRect = rect;
    out.quad.color = glm::clamp(Vector4(tint.r, tint.g, tint.b, tint.a), Vector4(0.f), Vector4(1.f));
    out.quad.bilinear = sprite.GetTexture()->GetFilterMode() != FilterMode::Point;
    out.texels = {texels.rgba.data(),  texels.redAlpha.data(), texels.alpha.data(), texels.uniformRed,
                  texels.redAlpha[0], texels.width,           texels.height};
    return true;
}

void SpriteRasterizer::Paint(const SpritePainter::PixelBox& clip, PixelBuffer& target)
{
    for (const Prepared& sprite : m_Prepared)
        m_Painter.Paint(sprite.quad, sprite.texels, clip, target);
}

} // namespace engine
