/*
 * Counts the painted pixels of an eye target on a worker, per side, and turns them into two
 * fractions. UpdateProgress hands the mask to m_Count, zeroes the two counters and schedules the
 * job; CollectJobResult takes the counts once the job is done and does nothing before that. After
 * FreeUpMemory the counters are gone, and a further request is logged and refused.
 */
#include "game/character/coverage/EyeMakeUpProgress.h"

#include "engine/jobs/JobSystem.h"
#include "engine/log/Debug.h"
#include "game/character/coverage/PixelCounting.h"

void EyeMakeUpProgress::TextureComparisonJob::Execute() const
{
    PixelCounting::PaintedBySide(originalTexture, newTexture, textureWidth, left[0], right[0]);
}

EyeMakeUpProgress::EyeMakeUpProgress(Callback callback)
    : m_OnProgressUpdate(std::move(callback)), resultLeft(1), resultRight(1)
{
}

EyeMakeUpProgress::~EyeMakeUpProgress()
{
    FreeUpMemory();
}

void EyeMakeUpProgress::UpdateLevelTexture(std::shared_ptr<const engine::Texture2D> texture)
{
    m_Count.SetTarget(std::move(texture));
}

void EyeMakeUpProgress::UpdateProgress(std::shared_ptr<const engine::Texture2D> texture)
{
    if (m_Count.IsPending())
        return;
    if (!resultLeft.IsCreated() || !resultRight.IsCreated())
    {
        engine::Debug::LogError("EyeMakeUpProgress: a count asked for after its memory was released");
        return;
    }
    // Read before the move below gives `texture` away; a null mask gives width 0, for which both
    // sides count 0.
    const int width = texture ? texture->Width() : 0;
    m_Count.Begin(std::move(texture));
    resultLeft.Write()[0] = 0;
    resultRight.Write()[0] = 0;
    textureComparisonJob = {m_Count.MaskView(), m_Count.TargetView(), resultRight.JobView(),
                            resultLeft.JobView(), width};
    m_Count.Launch(engine::JobSystem::Schedule([job = textureComparisonJob] { job.Execute(); }));
    resultLeft.LendTo(m_Count.Handle());
    resultRight.LendTo(m_Count.Handle());
}

void EyeMakeUpProgress::CollectJobResult()
{
    if (!m_Count.Finish())
        return;
    // Both sides are divided by the whole target's alive count: 300 right and 200 left of 1000
    // give 0.3 and 0.2, so a fully painted target sums to 1.
    m_RightSideProgress = m_Count.Fraction(float(resultRight.Read()[0]));
    m_LeftSideProgress = m_Count.Fraction(float(resultLeft.Read()[0]));
    if (m_OnProgressUpdate)
        m_OnProgressUpdate();
}

void EyeMakeUpProgress::ResetProgress()
{
    // The counters are never shared by two running counts: a running one ends here, unheard.
    m_Count.Drop();
    m_RightSideProgress = m_LeftSideProgress = 0.f;
}

void EyeMakeUpProgress::FreeUpMemory()
{
    m_Count.Drop();
    resultLeft.Dispose();
    resultRight.Dispose();
}
