#pragma once
#include "engine/math/Color32.h"
#include "engine/render3d/RenderBackend.h"

#include <optional>
#include <unordered_map>

namespace engine
{
class PixelBuffer;
}

namespace engine
{

// Where no GPU exists: a camera with a target texture clears it to its background colour
// (solid colour and skybox clears); nothing else is drawn. A blit copies the source's pixels
// (nearest texel when the sizes differ); the screen has no pixels here.
// A whole-target clear, and a same-size copy of one, only note the colour: the target's pixels
// are filled when the CPU reads them (ReadBack), so a frame's full-screen effect chain costs no
// pixel traffic where nothing reads it.
class NullRenderBackend : public RenderBackend
{
public:
    void RenderCamera(Camera& camera) override;
    void Blit(const Texture& source, RenderTexture* destination, const Material* material, int pass,
              const Rect& screenRect) override;
    bool ReadBack(RenderTexture& texture) override;

    // The one colour `source` holds when it is a target cleared here and not read since.
    std::optional<Color32> ClearedColor(const Texture& source) const;
    // The whole target is `color` from now: its pixels are filled when the CPU reads them.
    void NoteCleared(RenderTexture& target, const Color32& color);

    // `source`'s pixels into `target`'s rect (the whole of it when empty), resampled to the nearest texel.
    static void CopyPixels(const PixelBuffer& source, PixelBuffer& target, const Rect& rect = Rect());

private:
    // Only read for a target still marked as drawn here, so an entry outliving its texture is
    // never read: a new texture at the same address is noted again before it is marked.
    std::unordered_map<const RenderTexture*, Color32> m_Cleared;
};

} // namespace engine
