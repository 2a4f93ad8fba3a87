#pragma once
#include "engine/jobs/JobHandle.h"
#include "engine/render3d/Texture2D.h"

#include <cstdint>
#include <memory>
#include <span>

// What the two coverage measures keep the same way: the target and its alive-pixel count, the
// mask copy of the count in flight and that count's handle. Both textures stay alive until the
// count is taken, so a worker never reads freed pixels.
class CoverageCount
{
public:
    explicit CoverageCount(const char* measure) : m_Measure(measure) {}

    // A new target: a pending count is completed first and forgotten, and the old target's
    // pixels painted on demand are given back (Texture2D::ReleasePaintedPixels); a target with
    // nothing alive is logged, and its fractions are 0.
    void SetTarget(std::shared_ptr<const engine::Texture2D> texture);
    // A count of `mask` may start; false while one is pending (the request is dropped).
    bool Begin(std::shared_ptr<const engine::Texture2D> mask);
    void Launch(const engine::JobHandle& handle) { m_Handle = handle; }
    // Without waiting: whether a count has finished and is to be reported now.
    bool Finish();
    // Completes a pending count and forgets it.
    void Drop();

    bool IsPending() const { return m_Pending; }
    const engine::JobHandle& Handle() const { return m_Handle; }
    float AliveCount() const { return m_Alive; }
    // count / alive pixels; 0 when the target has none.
    float Fraction(float count) const { return m_Alive > 0.f ? count / m_Alive : 0.f; }
    // The pixels in place, over the fewer of the two when their sizes differ (which is logged).
    std::span<const std::uint8_t> TargetView() const;
    std::span<const std::uint8_t> MaskView() const;

private:
    const char* m_Measure;
    std::shared_ptr<const engine::Texture2D> m_Target;
    std::shared_ptr<const engine::Texture2D> m_Mask;
    float m_Alive = 0.f;
    engine::JobHandle m_Handle;
    bool m_Pending = false;
    bool m_Report = false;
};

// A texture's pixel bytes in place; none for no texture.
inline std::span<const std::uint8_t> PixelsOf(const std::shared_ptr<const engine::Texture2D>& texture)
{
    return texture ? texture->GetRawTextureData() : std::span<const std::uint8_t>();
}
