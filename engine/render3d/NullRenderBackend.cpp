/*
 * Performs camera clears and blits on the CPU side, putting off pixel work where one colour
 * describes the whole target. RenderCamera and Blit record such a colour through NoteCleared,
 * ClearedColor lets a later blit pass it on, and ReadBack finally turns it into pixels. Other
 * clears and copies write pixels at once.
 */
#include "engine/render3d/NullRenderBackend.h"

#include "engine/render3d/Camera.h"
#include "engine/render3d/PixelBuffer.h"
#include "engine/render3d/RenderTexture.h"
#include "engine/render3d/ViewportClear.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace engine
{

void NullRenderBackend::RenderCamera(Camera& camera)
{
    RenderTexture* target = camera.TargetTexture().get();
    if (!target)
        return;
    if (const std::optional<Color32> color = WholeClearColor(camera, target->Width(), target->Height()))
        NoteCleared(*target, *color);
    else
        ClearViewport(camera, target->PixelsForWriting());
}

// The material, pass and screen rect are ignored, so an effect blit comes out as a plain copy.
void NullRenderBackend::Blit(const Texture& source, RenderTexture* destination, const Material*, int, const Rect&)
{
    if (!destination)
        return;
    const auto* from = dynamic_cast<const RenderTexture*>(&source);
    // `from` is null when the source is no RenderTexture, but ClearedColor then returns nothing,
    // so testing `color` first guards the dereferences after it. A different size or format takes
    // the copy below.
    if (const std::optional<Color32> color = ClearedColor(source);
        color && from->Width() == destination->Width() && from->Height() == destination->Height() &&
        ToTextureFormat(from->Format()) == ToTextureFormat(destination->Format()))
    {
        NoteCleared(*destination, *color);
        return;
    }
    CopyPixels(source.Pixels(), destination->PixelsForWriting());
}

// The entry is used up by the fill, so a second call returns false until a colour is noted again.
bool NullRenderBackend::ReadBack(RenderTexture& texture)
{
    const auto found = m_Cleared.find(&texture);
    if (found == m_Cleared.end())
        return false;
    texture.ReadBackBuffer().Fill(found->second);
    m_Cleared.erase(found);
    return true;
}

std::optional<Color32> NullRenderBackend::ClearedColor(const Texture& source) const
{
    const auto* texture = dynamic_cast<const RenderTexture*>(&source);
    // The texture's flag is checked before the map, because having an entry does not prove that
    // the noted colour is still current.
    if (!texture || !texture->PixelsBehindGpu())
        return std::nullopt;
    const auto found = m_Cleared.find(texture);
    if (found == m_Cleared.end())
        return std::nullopt;
    return found->second;
}

void NullRenderBackend::NoteCleared(RenderTexture& target, const Color32& color)
{
    m_Cleared[&target] = color;
    target.MarkDrawnOnGpu();
}

void NullRenderBackend::CopyPixels(const PixelBuffer& source, PixelBuffer& target, const Rect& rect)
{
    if (source.Empty() || target.Empty())
        return;
    const bool whole = rect.width <= 0.f || rect.height <= 0.f;
    // The rounded edges are clamped to the target: a rect from 10 to 30 on a target 25 wide covers
    // columns 10 to 24. Nothing is written if no column or row remains.
    const int x0 = whole ? 0 : std::max(int(std::lround(rect.XMin())), 0);
    const int y0 = whole ? 0 : std::max(int(std::lround(rect.YMin())), 0);
    const int x1 = whole ? target.Width() : std::min(int(std::lround(rect.XMax())), target.Width());
    const int y1 = whole ? target.Height() : std::min(int(std::lround(rect.YMax())), target.Height());
    if (x1 <= x0 || y1 <= y0)
        return;
    if (!whole || source.Width() != target.Width() || source.Height() != target.Height() ||
        source.Format() != target.Format())
    {
        // The source column of each target column once, and whole pixels copied when the
        // formats agree: the scaled blit runs every frame of a headless run.
        std::vector<int> columns(size_t(x1 - x0));
        // With 4 source columns spread over 8 target columns, target column 5 reads 5 * 4 / 8 = 2.
        for (int x = x0; x < x1; ++x)
            columns[size_t(x - x0)] = std::min(source.Width() - 1, (x - x0) * source.Width() / (x1 - x0));
        const bool rgba = source.Format() == TextureFormat::RGBA32 && target.Format() == TextureFormat::RGBA32;
        for (int y = y0; y < y1; ++y)
        {
            const int sy = std::min(source.Height() - 1, (y - y0) * source.Height() / (y1 - y0));
            if (!rgba)
            {
                for (int x = x0; x < x1; ++x)
                    target.SetPixel32(x, y, source.GetPixel32(columns[size_t(x - x0)], sy));
                continue;
            }
            const std::uint8_t* from = source.Bytes().data() + size_t(sy) * size_t(source.Width()) * 4;
            std::uint8_t* to = target.Bytes().data() + (size_t(y) * size_t(target.Width()) + size_t(x0)) * 4;
            // At equal widths each column maps to itself, so the row can be copied in one block.
            if (x1 - x0 == source.Width())
                std::memcpy(to, from, size_t(x1 - x0) * 4);
            else
                for (int x = x0; x < x1; ++x)
                    std::memcpy(to + size_t(x - x0) * 4, from + size_t(columns[size_t(x - x0)]) * 4, 4);
        }
        return;
    }
    // Reached only for a whole-target copy with equal sizes and formats, where the bytes need no
    // rearranging.
    std::copy(source.Bytes().begin(), source.Bytes().end(), target.Bytes().begin());
}

} // namespace engine
