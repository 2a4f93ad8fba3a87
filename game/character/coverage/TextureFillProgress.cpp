/*
 * Measures in the background how far a mask covers a target. UpdateProgress starts one job that
 * writes its count into `result`, and CollectJobResult polls for it, stores the fraction and calls
 * back. Between collections Progress() returns the last fraction taken, even after a change of
 * target.
 */
#include "game/character/coverage/TextureFillProgress.h"

#include "engine/jobs/JobSystem.h"
#include "engine/log/Debug.h"
#include "game/character/coverage/PixelCounting.h"

void TextureFillProgress::TextureComparisonJob::Execute() const
{
    result[0] = float(PixelCounting::Painted(originalTexture, newTexture));
}

TextureFillProgress::TextureFillProgress(Callback callback)
    : m_OnProgressUpdate(std::move(callback)), result(1)
{
}

TextureFillProgress::~TextureFillProgress()
{
    FreeUpMemory();
}

void TextureFillProgress::UpdateLevelTexture(std::shared_ptr<const engine::Texture2D> texture)
{
    m_Count.SetTarget(std::move(texture));
}

void TextureFillProgress::UpdateProgress(std::shared_ptr<const engine::Texture2D> newTexture)
{
    if (m_Count.IsPending())
        return;
    if (!result.IsCreated())
    {
        engine::Debug::LogError("TextureFillProgress: a count asked for after its memory was released");
        return;
    }
    // Begin has to come before the views are taken, as it stores the mask that both are cut
    // against.
    m_Count.Begin(std::move(newTexture));
    result.Write()[0] = 0.f;
    textureComparisonJob = {m_Count.TargetView(), m_Count.MaskView(), result.JobView()};
    m_Count.Launch(engine::JobSystem::Schedule([job = textureComparisonJob] { job.Execute(); }));
    result.LendTo(m_Count.Handle());
}

void TextureFillProgress::CollectJobResult()
{
    if (!m_Count.Finish())
        return;
    m_Progress = m_Count.Fraction(result.Read()[0]);
    if (m_OnProgressUpdate)
        m_OnProgressUpdate();
}

void TextureFillProgress::FreeUpMemory()
{
    // The worker writes into the counter, so it must finish before the buffer is disposed of.
    m_Count.Drop();
    result.Dispose();
}
