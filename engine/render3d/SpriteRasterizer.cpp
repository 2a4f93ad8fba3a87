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

void SpriteRasterizer::Render(const Camera& camera)
{
    const auto& targetTexture = camera.TargetTexture();
    if (!targetTexture)
        return;
    PixelBuffer& target = targetTexture->PixelsForWriting();
    ClearViewport(camera, target);

    const Rect rect = camera.PixelRect();
    const SpritePainter::PixelBox clip{std::clamp(int(std::lround(rect.XMin())), 0, target.Width()),
                                       std::clamp(int(std::lround(rect.YMin())), 0, target.Height()),
                                       std::clamp(int(std::lround(rect.XMax())), 0, target.Width()),
                                       std::clamp(int(std::lround(rect.YMax())), 0, target.Height())};
    if (clip.x0 >= clip.x1 || clip.y0 >= clip.y1)
        return;

    // Forget textures that no longer exist, so the cache never outgrows the live ones.
    for (auto it = m_Texels.begin(); it != m_Texels.end();)
        it = it->second.texture.expired() ? m_Texels.erase(it) : std::next(it);
    m_LastTexture = nullptr;
    m_LastTexels = nullptr;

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
    size_t kept = 0;
    for (const Item& item : m_Items)
        kept += Prepare(*item.renderer, worldToPixel, m_Prepared[kept]) ? 1 : 0;
    m_Prepared.resize(kept);
    Paint(clip, target);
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
