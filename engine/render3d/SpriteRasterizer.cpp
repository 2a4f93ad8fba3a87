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
    entry.alphaBytes.assign(stride * size_t(entry.height) + 16, 0);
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
            entry.alphaBytes[i] = c.a;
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
constexpr std::uint32_t kNone = std::uint32_t(-1);
} // namespace

bool SpriteRasterizer::Before(const Entry& a, const Entry& b)
{
    if (a.order != b.order)
        return a.order < b.order;
    if (a.depth != b.depth)
        return a.depth > b.depth;
    return a.id < b.id;
}

void SpriteRasterizer::ForgetHistory()
{
    for (auto& [id, frame] : m_Frames)
    {
        frame.seen = false;
        frame.entries.clear();
        frame.order.clear();
    }
}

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
    const bool untouched = frame.seen && frame.target.lock() == targetTexture && frame.targetVersion == targetTexture->Version();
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
    // Clip space to pixels of the camera's rect.
    const Matrix4x4 toPixels = glm::scale(glm::translate(Matrix4x4(1.f), Vector3(rect.Center(), 0.f)),
                                          Vector3(rect.width * 0.5f, rect.height * 0.5f, 1.f));
    const Matrix4x4 worldToPixel = toPixels * camera.ProjectionMatrix() * worldToCamera;
    const float nearPlane = camera.NearClipPlane(), farPlane = camera.FarClipPlane();
    // The same view: a sprite that did not change lands where it did.
    const bool sameView = frame.seen && frame.worldToPixel == worldToPixel && frame.worldToCamera == worldToCamera &&
                          SameClip(frame.clip, clip) && frame.nearPlane == nearPlane && frame.farPlane == farPlane;
    const bool buildOn = untouched && clears && frame.clears && frame.clearColor == clearColor && sameView;

    // The sprites seen now, in creation order (the renderers' list is in that order, as are the
    // last render's entries). A sprite whose renderer, transform and texture kept their versions
    // stays as it was, in place; the rest are worked out again. The entries are updated in place,
    // so a frame in which only a few sprites changed copies nothing.
    std::vector<Entry>& entries = frame.entries;
    const size_t lastCount = entries.size();
    m_OldToNew.assign(lastCount, kNone); // last index to index among the kept entries
    m_Moved.clear();                     // kept entries whose place in the order may have changed
    m_Added.clear();                     // sprites seen for the first time, in creation order
    m_Dirty.clear();
    m_SpritesPrepared = 0;
    const auto gone = [this](const Entry& was)
    {
        if (was.drawn)
            m_Dirty.push_back(was.box);
    };
    size_t j = 0, w = 0;
    for (const Renderer* renderer : Renderer::All())
    {
        const std::int64_t id = renderer->InstanceId();
        while (j < lastCount && entries[j].id < id)
            gone(entries[j++]);
        const bool known = j < lastCount && entries[j].id == id && entries[j].renderer == renderer;
        const size_t lastIndex = j;
        if (known)
            ++j;
        const auto* sprite = known ? entries[lastIndex].renderer : dynamic_cast<const SpriteRenderer*>(renderer);
        if (!sprite)
            continue;
        const Texture2D* texture = nullptr;
        if (sprite->IsVisible() && camera.Sees(sprite->GetGameObject()->Layer()) && sprite->GetSprite())
            texture = sprite->GetSprite()->GetTexture().get();
        if (!texture)
        {
            if (known)
                gone(entries[lastIndex]);
            continue;
        }
        const Transform* transform = sprite->GetTransform();
        if (known && sameView)
        {
            const Entry& was = entries[lastIndex];
            if (was.rendererVersion == sprite->Version() && was.transformVersion == transform->Version() &&
                was.textureId == texture->InstanceId() && was.textureVersion == texture->Version())
            {
                if (w != lastIndex)
                    entries[w] = was;
                m_OldToNew[lastIndex] = std::uint32_t(w++);
                continue;
            }
        }
        Entry now;
        now.renderer = sprite;
        now.id = id;
        now.rendererVersion = sprite->Version();
        now.transformVersion = transform->Version();
        now.textureId = texture->InstanceId();
        now.textureVersion = texture->Version();
        now.order = sprite->SortingOrder();
        now.depth = (worldToCamera * Vector4(transform->Position(), 1.f)).z;
        if (now.depth >= nearPlane && now.depth <= farPlane && Prepare(*sprite, worldToPixel, now.prepared))
        {
            now.box = BoxOf(now.prepared.quad, clip);
            // A sprite of no area, or wholly outside the rect, touches no pixel.
            now.drawn = !now.box.Empty();
        }
        ++m_SpritesPrepared;
        if (!known)
        {
            if (now.drawn)
                m_Dirty.push_back(now.box);
            m_Added.push_back(now);
            continue;
        }
        const Entry& was = entries[lastIndex];
        // Drawn the same, at the same place in the order: its pixels stand.
        const bool stands = buildOn && was.drawn == now.drawn &&
                            (!now.drawn || (was.order == now.order && was.depth == now.depth &&
                                            was.textureId == now.textureId && was.textureVersion == now.textureVersion &&
                                            SameQuad(was.prepared.quad, now.prepared.quad)));
        if (!stands)
        {
            gone(was);
            if (now.drawn)
            {
                m_Dirty.push_back(now.box);
                m_Moved.push_back(std::uint32_t(w));
            }
        }
        entries[w] = now;
        m_OldToNew[lastIndex] = std::uint32_t(w++);
    }
    while (j < lastCount)
        gone(entries[j++]);
    entries.resize(w);

    // The drawing order: the last order of the sprites that kept their keys (still in order
    // among themselves), merged with the others sorted.
    m_Kept.clear();
    for (std::uint32_t k : frame.order)
    {
        const std::uint32_t now = m_OldToNew[k];
        if (now != kNone && entries[now].drawn && !std::binary_search(m_Moved.begin(), m_Moved.end(), now))
            m_Kept.push_back(now);
    }
    if (!m_Added.empty() && entries.empty())
    {
        // Nothing kept (a first render): the new sprites are the entries, in creation order.
        for (std::uint32_t k = 0; k < m_Added.size(); ++k)
            if (m_Added[k].drawn)
                m_Moved.push_back(k);
        entries.swap(m_Added);
    }
    else if (!m_Added.empty())
    {
        // New sprites go in among the kept ones by creation order; the indexes shift with them.
        m_Merged.clear();
        m_Merged.reserve(entries.size() + m_Added.size());
        m_Shift.resize(entries.size());
        size_t a = 0;
        for (size_t k = 0; k < entries.size(); ++k)
        {
            while (a < m_Added.size() && m_Added[a].id < entries[k].id)
            {
                if (m_Added[a].drawn)
                    m_AddedAt.push_back(std::uint32_t(m_Merged.size()));
                m_Merged.push_back(m_Added[a++]);
            }
            m_Shift[k] = std::uint32_t(m_Merged.size());
            m_Merged.push_back(entries[k]);
        }
        for (; a < m_Added.size(); ++a)
        {
            if (m_Added[a].drawn)
                m_AddedAt.push_back(std::uint32_t(m_Merged.size()));
            m_Merged.push_back(m_Added[a]);
        }
        for (std::uint32_t& k : m_Kept)
            k = m_Shift[k];
        for (std::uint32_t& k : m_Moved)
            k = m_Shift[k];
        m_Moved.insert(m_Moved.end(), m_AddedAt.begin(), m_AddedAt.end());
        m_AddedAt.clear();
        entries.swap(m_Merged);
    }
    if (!sameView)
    {
        // Every depth may have changed: sort them all.
        m_Kept.clear();
        m_Moved.clear();
        for (std::uint32_t i = 0; i < entries.size(); ++i)
            if (entries[i].drawn)
                m_Moved.push_back(i);
    }
    const auto before = [&entries](std::uint32_t a, std::uint32_t b) { return Before(entries[a], entries[b]); };
    // Stamps mostly come in drawing order already.
    if (!std::is_sorted(m_Moved.begin(), m_Moved.end(), before))
        std::sort(m_Moved.begin(), m_Moved.end(), before);
    m_Order.resize(m_Kept.size() + m_Moved.size());
    std::merge(m_Kept.begin(), m_Kept.end(), m_Moved.begin(), m_Moved.end(), m_Order.begin(), before);

    if (!buildOn)
    {
        ClearViewport(camera, target);
        m_PixelsRedrawn = 0;
        if (clip.x0 < clip.x1 && clip.y0 < clip.y1)
        {
            for (std::uint32_t i : m_Order)
                m_Painter.Paint(entries[i].prepared.quad, entries[i].prepared.texels, clip, target);
            m_PixelsRedrawn = std::int64_t(clip.x1 - clip.x0) * (clip.y1 - clip.y0);
        }
    }
    else
    {
        MergeDirty();
        m_PixelsRedrawn = 0;
        for (const Box& box : m_Dirty)
        {
            Redraw(box, clearColor, entries, m_Order, target);
            m_PixelsRedrawn += std::int64_t(box.x1 - box.x0) * (box.y1 - box.y0);
        }
    }

    frame.seen = true;
    frame.target = targetTexture;
    frame.targetVersion = targetTexture->Version();
    frame.clip = clip;
    frame.worldToPixel = worldToPixel;
    frame.worldToCamera = worldToCamera;
    frame.nearPlane = nearPlane;
    frame.farPlane = farPlane;
    frame.clearColor = clearColor;
    frame.clears = clears;
    frame.order.swap(m_Order);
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
    // Clamped to near the clip first, so the floors fit an int (and need no library call).
    auto floorOf = [](float value, int from, int to)
    {
        const float near = std::clamp(value, float(from) - 2.f, float(to) + 2.f);
        const int truncated = int(near);
        return truncated - int(near < float(truncated));
    };
    auto cut = [](int value, int from, int to) { return std::clamp(value, from, to); };
    Box box{cut(floorOf(low.x, clip.x0, clip.x1) - 1, clip.x0, clip.x1),
            cut(floorOf(low.y, clip.y0, clip.y1) - 1, clip.y0, clip.y1),
            cut(-floorOf(-high.x, -clip.x1, -clip.x0) + 1, clip.x0, clip.x1),
            cut(-floorOf(-high.y, -clip.y1, -clip.y0) + 1, clip.y0, clip.y1)};
    // A quad of no area covers no pixel centre.
    if (glm::abs(quad.u.x * quad.v.y - quad.u.y * quad.v.x) == 0.f)
        return {};
    return box;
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

void SpriteRasterizer::Redraw(const Box& box, const Color32& clear, const std::vector<Entry>& entries,
                              const std::vector<std::uint32_t>& order, PixelBuffer& target)
{
    for (int y = box.y0; y < box.y1; ++y)
        for (int x = box.x0; x < box.x1; ++x)
            target.SetPixel32(x, y, clear);
    const SpritePainter::PixelBox clip{box.x0, box.y0, box.x1, box.y1};
    for (std::uint32_t i : order)
        if (entries[i].box.Overlaps(box))
            m_Painter.Paint(entries[i].prepared.quad, entries[i].prepared.texels, clip, target);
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
    out.texels = {texels.rgba.data(),  texels.redAlpha.data(), texels.alphaBytes.data(), texels.uniformRed,
                  texels.redAlpha[0], texels.width,           texels.height};
    return true;
}

} // namespace engine
