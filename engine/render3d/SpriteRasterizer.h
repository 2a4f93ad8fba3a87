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
// so each camera keeps its sprites from one render to the next, in drawing order and with their
// quads worked out: only a sprite whose renderer, transform or texture has a new version is
// worked out again. And only what changed is redrawn: the pixel boxes of sprites added, removed,
// moved, rescaled, recoloured, re-sprited or reordered are cleared and every sprite overlapping
// them is drawn again there, in order. The bytes are those of a full redraw. Anything else that
// touched the target, or a camera that moved, cleared otherwise or changed its rect, gets a full
// redraw.
class SpriteRasterizer
{
public:
    void Render(const Camera& camera);

    // Pixels cleared and redrawn by the last Render (the whole rect on a full redraw).
    std::int64_t PixelsRedrawn() const { return m_PixelsRedrawn; }
    // Sprites whose quad the last Render worked out anew (all of them after a camera move).
    size_t SpritesPrepared() const { return m_SpritesPrepared; }
    // The next Render of every camera draws everything again from nothing, as if it had no
    // history (what a render costs without the incremental path). The lists keep their room.
    void ForgetHistory();

private:
    struct Box
    {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0; // x1 and y1 excluded
        bool Empty() const { return x0 >= x1 || y0 >= y1; }
        bool Overlaps(const Box& other) const
        {
            return x0 < other.x1 && other.x0 < x1 && y0 < other.y1 && other.y0 < y1;
        }
    };
    struct Prepared
    {
        SpriteQuad quad;
        SpriteTexels texels;
    };
    // A sprite the camera saw at its last render, with what it drew and the versions it drew
    // it from: while the renderer, its transform and its texture keep those, so does the quad.
    struct Entry
    {
        const SpriteRenderer* renderer = nullptr;
        std::int64_t id = 0;
        std::uint64_t rendererVersion = 0;
        std::uint64_t transformVersion = 0;
        std::int64_t textureId = 0;
        std::uint64_t textureVersion = 0;
        int order = 0;
        float depth = 0.f;
        bool drawn = false; // between the planes, with texels, touching a pixel of the rect
        Prepared prepared;
        Box box;
    };
    // A camera's last render: its sprites in creation order, and the drawn ones in drawing order.
    struct Frame
    {
        std::weak_ptr<Texture> target;
        std::uint64_t targetVersion = 0;
        SpritePainter::PixelBox clip{0, 0, 0, 0};
        Matrix4x4 worldToPixel{1.f};
        Matrix4x4 worldToCamera{1.f};
        float nearPlane = 0.f, farPlane = 0.f;
        Color32 clearColor;
        bool clears = false;
        bool seen = false;
        std::vector<Entry> entries;
        std::vector<std::uint32_t> order; // indexes into entries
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
        std::vector<std::uint8_t> alphaBytes;
        bool uniformRed = true;
    };

    const Texels& TexelsOf(const std::shared_ptr<Texture2D>& texture);
    bool Prepare(const SpriteRenderer& sprite, const Matrix4x4& worldToPixel, Prepared& out);
    Box BoxOf(const SpriteQuad& quad, const SpritePainter::PixelBox& clip) const;
    // Drawing order: rising sorting order, farther first, creation order among equals.
    static bool Before(const Entry& a, const Entry& b);
    void MergeDirty();
    void Redraw(const Box& box, const Color32& clear, const std::vector<Entry>& entries,
                const std::vector<std::uint32_t>& order, PixelBuffer& target);

    std::vector<Entry> m_Added;
    std::vector<Entry> m_Merged;
    std::vector<std::uint32_t> m_Shift;
    std::vector<std::uint32_t> m_AddedAt;
    std::vector<std::uint32_t> m_OldToNew;
    std::vector<std::uint32_t> m_Kept;
    std::vector<std::uint32_t> m_Moved;
    std::vector<std::uint32_t> m_Order;
    std::vector<Box> m_Dirty;
    std::unordered_map<std::int64_t, Frame> m_Frames; // by camera instance id
    std::int64_t m_PixelsRedrawn = 0;
    size_t m_SpritesPrepared = 0;
    std::unordered_map<std::int64_t, Texels> m_Texels; // by texture instance id
    const Texture2D* m_LastTexture = nullptr;          // within one Render only
    const Texels* m_LastTexels = nullptr;
    SpritePainter m_Painter;
};

} // namespace engine
