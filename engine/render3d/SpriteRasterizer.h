#pragma once
#include "engine/render3d/SpritePainter.h"
#include "engine/render3d/Texture2D.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine
{

class Camera;
class SpriteRenderer;

// The engine's own renderer for the paint tools' mask cameras: clears the camera's rect of its
// target texture as the clear flags say, then draws every visible sprite renderer on a layer
// the camera sees, between its near and far planes, as a quad of its texture times its colour
// (components above 1 count as 1), alpha blended with straight alpha, in rising sorting order,
// farther sprites first within an order and creation order among equals. A pixel is covered when
// its centre lies inside the quad; filtering follows the texture's filter mode, clamped to the
// sprite's rect. Deterministic and headless; the result is in the target's CPU pixels at once.
//
// A camera that renders every frame over thousands of stamps mostly sees the same sprites again,
// so each render redraws only what changed since that camera's last one: the pixel boxes of
// sprites added, removed, moved, rescaled, recoloured, re-sprited or reordered are cleared and
// every sprite overlapping them is drawn again there, in order. The bytes are those of a full
// redraw. Anything else that touched the target, or a camera that moved, cleared otherwise or
// changed its rect, gets a full redraw.
class SpriteRasterizer
{
public:
    void Render(const Camera& camera);

    // Pixels cleared and redrawn by the last Render (the whole rect on a full redraw).
    std::int64_t PixelsRedrawn() const { return m_PixelsRedrawn; }

private:
    struct Item
    {
        const SpriteRenderer* renderer;
        int order;
        float depth;
        size_t sequence;
    };
    struct Box
    {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0; // x1 and y1 excluded
        bool Empty() const { return x0 >= x1 || y0 >= y1; }
        bool Overlaps(const Box& other) const
        {
            return x0 < other.x1 && other.x0 < x1 && y0 < other.y1 && other.y0 < y1;
        }
    };
    // What one sprite drew: enough to tell whether drawing it again would give the same pixels.
    struct Drawn
    {
        const SpriteRenderer* renderer = nullptr;
        std::int64_t textureId = 0;
        std::uint64_t textureVersion = 0;
        Box box;
    };
    // A camera's last render.
    struct Frame
    {
        std::weak_ptr<Texture> target;
        std::uint64_t targetVersion = 0;
        SpritePainter::PixelBox clip{0, 0, 0, 0};
        Matrix4x4 worldToPixel{1.f};
        Color32 clearColor;
        bool clears = false;
        std::vector<Drawn> drawn;
        std::vector<SpriteQuad> quads;
    };
    // A texture's texels as floats, remade when the texture's version changes.
    struct Texels
    {
        std::weak_ptr<Texture2D> texture;
        std::uint64_t version = 0;
        int width = 0;
        int height = 0;
        std::vector<float> rgba;
        std::vector<float> redAlpha;
        std::vector<float> alpha;
        bool uniformRed = true;
    };

    struct Prepared
    {
        SpriteQuad quad;
        SpriteTexels texels;
    };

    const Texels& TexelsOf(const std::shared_ptr<Texture2D>& texture);
    bool Prepare(const SpriteRenderer& sprite, const Matrix4x4& worldToPixel, Prepared& out);
    void Paint(const SpritePainter::PixelBox& clip, PixelBuffer& target);
    Box BoxOf(const SpriteQuad& quad, const SpritePainter::PixelBox& clip) const;
    // Fills m_Dirty with the boxes whose pixels may differ from the last render's.
    void FindChanges(const Frame& last, const std::vector<Drawn>& now);
    void MergeDirty();
    void Redraw(const Box& box, const Color32& clear, PixelBuffer& target);

    std::vector<Item> m_Items;
    std::vector<Prepared> m_Prepared;
    std::vector<Drawn> m_Drawn;
    std::vector<Box> m_Dirty;
    std::vector<char> m_Matched;
    std::unordered_map<const SpriteRenderer*, size_t> m_LastIndex;
    std::unordered_map<std::int64_t, Frame> m_Frames; // by camera instance id
    std::int64_t m_PixelsRedrawn = 0;
    std::unordered_map<std::int64_t, Texels> m_Texels; // by texture instance id
    const Texture2D* m_LastTexture = nullptr;          // within one Render only
    const Texels* m_LastTexels = nullptr;
    SpritePainter m_Painter;
};

} // namespace engine
