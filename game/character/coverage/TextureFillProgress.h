#pragma once
#include "engine/jobs/SharedBuffer.h"
#include "engine/render3d/Texture2D.h"
#include "game/character/coverage/CoverageCount.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>

// How much of a level's target a painted mask covers: alive target pixels (alpha not 0) whose
// mask pixel is painted (red not 0), over all alive target pixels. The count runs on a worker;
// the owner collects it once a frame in its late step, and the callback runs there, on the main
// thread. At most one count is in flight: a request while one is pending is dropped.
//
// The measure keeps the level texture and the mask copy alive until their count is taken; the
// owner must not change their pixels meanwhile.
class TextureFillProgress
{
public:
    using Callback = std::function<void()>;

    explicit TextureFillProgress(Callback callback);
    ~TextureFillProgress();
    TextureFillProgress(const TextureFillProgress&) = delete;
    TextureFillProgress& operator=(const TextureFillProgress&) = delete;

    // The new target and its alive-pixel count. A count still pending is completed first and
    // its report dropped.
    void UpdateLevelTexture(std::shared_ptr<const engine::Texture2D> texture);
    // Starts a count of `newTexture` (the freshly read-back mask copy) unless one is pending.
    void UpdateProgress(std::shared_ptr<const engine::Texture2D> newTexture);
    // Takes a finished count (never waits) and reports it.
    void CollectJobResult();
    // Completes a pending count, then releases the counter; a second call does nothing.
    void FreeUpMemory();

    float Progress() const { return m_Progress; }
    float LevelTexturePixelCount() const { return m_Count.AliveCount(); }
    bool IsPending() const { return m_Count.IsPending(); }

    // The work item: over the shorter of the two views.
    struct TextureComparisonJob
    {
        std::span<const std::uint8_t> originalTexture;
        std::span<const std::uint8_t> newTexture;
        std::span<float> result;
        void Execute() const;
    };

private:
    float m_Progress = 0.f;
    Callback m_OnProgressUpdate;
    CoverageCount m_Count{"TextureFillProgress"};
    TextureComparisonJob textureComparisonJob;
    engine::SharedBuffer<float> result;
};
