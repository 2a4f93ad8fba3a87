/*
 * Clears the fractions of a level's treatments and sums them by weight, unclamped: trimmer 1 and
 * eye make-up 0.5 give 0.925.
 */
#include "game/dayloop/progress/LevelProgress.h"

void LevelProgress::Reset()
{
    m_TrimmerProgress = 0.f;
    m_EyeMakeupProgress = 0.f;
    m_EyeLinerProgress = 0.f;
    m_FaceMaskProgress = 0.f;
}

float LevelProgress::CalculateLevelProgress() const
{
    return m_TrimmerProgress * 0.9f + m_EyeMakeupProgress * 0.05f + m_EyeLinerProgress * 0.05f +
           m_FaceMaskProgress * 0.05f;
}
