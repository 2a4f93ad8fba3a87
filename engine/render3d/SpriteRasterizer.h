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
class SpriteRasterizer
{
public:
    void Render(const Camera& camera);

private:
    struct Item
    {
        const SpriteRenderer* renderer;
        int order;
        float depth;
        size_t sequence;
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

    std::vector<Item> m_Items;
    std::vector<Prepared> m_Prepared;
    std::unordered_map<std::int64_t, Texels> m_Texels; // by texture instance id
    const Texture2D* m_LastTexture = nullptr;          // within one Render only
    const Texels* m_LastTexels = nullptr;
    SpritePainter m_Painter;
};

} // namespace engine
