#pragma once
#include "engine/jobs/SharedBuffer.h"
#include "engine/render3d/Texture2D.h"
#include "game/character/coverage/CoverageCount.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>

// The painted share of a level's eye target, split into the left part (columns up to half the
// width: 0 to 128 of 256) and the right part (129 to 255); the owner's progress is their sum.
// It works as TextureFillProgress does: one count at a time on a worker, collected in the owner's
// late step, the callback on the main thread; the textures are kept alive until their count is
// taken.
class EyeMakeUpProgress
{
public:
    using Callback = std::function<void()>;

    explicit EyeMakeUpProgress(Callback callback);
    ~EyeMakeUpProgress();
    EyeMakeUpProgress(const EyeMakeUpProgress&) = delete;
    EyeMakeUpProgress& operator=(const EyeMakeUpProgress&) = delete;

    // The new target; a count still pending is completed first and its report dropped.
    void UpdateLevelTexture(std::shared_ptr<const engine::Texture2D> texture);
    // Starts a count of the mask copy unless one is pending.
    void UpdateProgress(std::shared_ptr<const engine::Texture2D> texture);
    void CollectJobResult();
    // Forgets a pending count (completed first, never reported) and sets both fractions to 0.
    void ResetProgress();
    void FreeUpMemory();

    float RightSideProgress() const { return m_RightSideProgress; }
    float LeftSideProgress() const { return m_LeftSideProgress; }
    float LevelTexturePixelCount() const { return m_Count.AliveCount(); }
    bool IsPending() const { return m_Count.IsPending(); }

    struct TextureComparisonJob
    {
        std::span<const std::uint8_t> newTexture;
        std::span<const std::uint8_t> originalTexture;
        std::span<int> right;
        std::span<int> left;
        int textureWidth = 0;
        void Execute() const;
    };

private:
    float m_RightSideProgress = 0.f;
    float m_LeftSideProgress = 0.f;
    Callback m_OnProgressUpdate;
    CoverageCount m_Count{"EyeMakeUpProgress"};
    TextureComparisonJob textureComparisonJob;
    engine::SharedBuffer<int> resultLeft;
    engine::SharedBuffer<int> resultRight;
};
