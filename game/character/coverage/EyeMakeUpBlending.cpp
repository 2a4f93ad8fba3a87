/*
 * Queues texture blends on worker threads and reports them to the owner in one callback. Blend
 * cuts the three pixel views to a common length, holds their textures in m_InFlight and chains its
 * batches on jobHandle, so completing that one handle waits for the earlier blends too.
 * CollectJobResult does so, lets the textures go and calls back; destruction waits as well but
 * calls nobody.
 */
#include "game/character/coverage/EyeMakeUpBlending.h"

#include "engine/jobs/JobSystem.h"
#include "engine/log/Debug.h"
#include "game/character/coverage/CoverageCount.h"
#include "game/character/coverage/PixelCounting.h"

#include <algorithm>
#include <string>

void EyeMakeUpBlending::TextureBlendingJob::Execute(std::size_t begin, std::size_t end) const
{
    // For 1000 pixels there are (1000 + 511) / 512 = 2 batches; the second asks for 512 to 1024
    // and is cut to 1000 here.
    PixelCounting::Blend(originalTexture, newTexture, resultTexture, begin,
                         std::min(end, resultTexture.size() / 4));
}

EyeMakeUpBlending::EyeMakeUpBlending(Callback callback) : m_OnBlendingUpdate(std::move(callback)) {}

EyeMakeUpBlending::~EyeMakeUpBlending()
{
    // The workers must be done with the textures before they can go.
    jobHandle.Complete();
}

void EyeMakeUpBlending::Blend(std::shared_ptr<const engine::Texture2D> baseTexture,
                              std::shared_ptr<const engine::Texture2D> newTexture,
                              std::shared_ptr<engine::Texture2D> finalTexture)
{
    const std::span<const std::uint8_t> base = PixelsOf(baseTexture), painted = PixelsOf(newTexture);
    const std::span<std::uint8_t> result =
        finalTexture ? finalTexture->GetRawTextureData() : std::span<std::uint8_t>();
    const std::size_t bytes = std::min({base.size(), painted.size(), result.size()});
    if (base.size() != bytes || painted.size() != bytes || result.size() != bytes)
        engine::Debug::LogWarning("EyeMakeUpBlending: the textures differ in size; blending the first " +
                                  std::to_string(bytes / 4) + " pixels");
    // A second call before collection overwrites this view, so the callback gets the pixels of the
    // last blend's texture.
    m_FinalTextureNativeArray = result;
    invokeCallback = true;
    jobExists = true;
    textureBlendingJob = {painted.first(bytes), base.first(bytes), result.first(bytes)};
    m_InFlight.push_back(std::move(baseTexture));
    m_InFlight.push_back(std::move(newTexture));
    m_InFlight.push_back(std::move(finalTexture));
    // The workers get a copy, since the next Blend overwrites the member while earlier batches may
    // still run.
    const TextureBlendingJob job = textureBlendingJob;
    // One work item per batch of pixels, blended in one call; chained on the blend before.
    const int batches = int((bytes / 4 + kBatchSize - 1) / kBatchSize);
    jobHandle = engine::JobSystem::ScheduleParallelFor(
        batches, 1,
        [job](int batch)
        { job.Execute(std::size_t(batch) * kBatchSize, std::size_t(batch + 1) * kBatchSize); },
        jobHandle);
}

void EyeMakeUpBlending::CollectJobResult()
{
    if (!jobExists)
        return;
    jobHandle.Complete();
    jobExists = false;
    m_InFlight.clear();
    if (!invokeCallback)
        return;
    // Cleared before the call, so a Blend started from inside the callback keeps the flag it sets.
    invokeCallback = false;
    if (m_OnBlendingUpdate)
        m_OnBlendingUpdate(m_FinalTextureNativeArray);
}
