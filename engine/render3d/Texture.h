#pragma once
#include "engine/object/Object.h"
#include "engine/render3d/PixelBuffer.h"

#include <cstdint>
#include <string>

namespace engine
{

// Base of the texture assets: CPU pixels plus sampling settings. Textures are shared assets
// (std::shared_ptr). Version() rises whenever the pixels the GPU copy should show change, so the
// renderer backend uploads again.
class Texture : public Object
{
public:
    int Width() const { return m_Width; }
    int Height() const { return m_Height; }

    TextureWrapMode WrapMode() const { return m_WrapMode; }
    void SetWrapMode(TextureWrapMode mode);
    FilterMode GetFilterMode() const { return m_FilterMode; }
    void SetFilterMode(FilterMode mode);

    // A render texture drawn on the GPU fetches its pixels here first, so every reader sees them.
    const PixelBuffer& Pixels() const
    {
        if (m_PixelsBehind)
            FetchPixels();
        return m_Pixels;
    }
    std::uint64_t Version() const { return m_Version; }

protected:
    Texture() = default;
    explicit Texture(std::string name) : Object(std::move(name)) {}
    Texture(const Texture& other) = default;

    void Touch() { ++m_Version; }
    // Brings m_Pixels up to date with a newer copy held elsewhere; clears m_PixelsBehind.
    virtual void FetchPixels() const { m_PixelsBehind = false; }

    PixelBuffer m_Pixels;
    int m_Width = 0;
    int m_Height = 0;
    TextureWrapMode m_WrapMode = TextureWrapMode::Repeat;
    FilterMode m_FilterMode = FilterMode::Bilinear;
    mutable bool m_PixelsBehind = false;

private:
    std::uint64_t m_Version = 1;
};

} // namespace engine
