#pragma once
#include "engine/jobs/JobHandle.h"
#include "engine/render3d/Texture2D.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

// Moves a base texture a quarter of the way toward a painted one, pixel by pixel, into a third
// texture, on the workers in batches of 512 pixels. Blends run in the order asked for, each
// after the one before; the owner's late step waits for the last and hears of it once, with the
// receiving texture's pixels. The textures are kept alive until then.
class EyeMakeUpBlending
{
public:
    using Callback = std::function<void(std::span<std::uint8_t> finalTexture)>;

    explicit EyeMakeUpBlending(Callback callback);
    ~EyeMakeUpBlending();
    EyeMakeUpBlending(const EyeMakeUpBlending&) = delete;
    EyeMakeUpBlending& operator=(const EyeMakeUpBlending&) = delete;

    // Over the fewest pixels of the three; does not wait for or drop a blend asked for before.
    void Blend(std::shared_ptr<const engine::Texture2D> baseTexture,
               std::shared_ptr<const engine::Texture2D> newTexture,
               std::shared_ptr<engine::Texture2D> finalTexture);
    // Waits for the blends asked for (blocking) and reports them.
    void CollectJobResult();

    bool IsPending() const { return jobExists; }

    static constexpr int kBatchSize = 512;

    struct TextureBlendingJob
    {
        std::span<const std::uint8_t> newTexture;
        std::span<const std::uint8_t> originalTexture;
        std::span<std::uint8_t> resultTexture;
        // Pixels [begin, end), the end cut to the views.
        void Execute(std::size_t begin, std::size_t end) const;
    };

private:
    std::span<std::uint8_t> m_FinalTextureNativeArray;
    Callback m_OnBlendingUpdate;
    engine::JobHandle jobHandle;
    TextureBlendingJob textureBlendingJob;
    bool invokeCallback = false;
    bool jobExists = false;
    // What the blends in flight read and write, kept until they are collected.
    std::vector<std::shared_ptr<const engine::Texture2D>> m_InFlight;
};
