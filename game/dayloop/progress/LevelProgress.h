#pragma once
#include "game/core/LevelData.h"

// The measured progress of one level's treatments that report a fraction, made per level by the
// in-level controller. The total is informative: a level ends when its last tool is handed over.
class LevelProgress
{
public:
    explicit LevelProgress(LevelDataPtr level) : m_Level(std::move(level)) {}

    void UpdateTrimmerProgress(float progress) { m_TrimmerProgress = progress; }
    void UpdateEyeMakeUpProgress(float progress) { m_EyeMakeupProgress = progress; }
    void UpdateEyeLinerProgress(float progress) { m_EyeLinerProgress = progress; }
    void UpdateFaceMaskProgress(float progress) { m_FaceMaskProgress = progress; }
    void UpdateFaceFixProgress(float progress) { m_FaceFixProgress = progress; }
    // The face-fix value stays.
    void Reset();
    // Trimmer 0.9, eye make-up, eyeliner and face mask 0.05 each (1.05 in all); the face fix
    // does not count.
    float CalculateLevelProgress() const;

    LevelDataPtr m_Level;
    float m_TrimmerProgress = 0.f;
    float m_EyeMakeupProgress = 0.f;
    float m_EyeLinerProgress = 0.f;
    float m_FaceMaskProgress = 0.f;
    float m_FaceFixProgress = 0.f;
};
