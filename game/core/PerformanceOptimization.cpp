/*
 * Picks a settings tier for the device and applies it at start, after each scene load and after
 * the frame-rate test. SetConfigurations chooses and announces the settings, and
 * ApplyPerformaceSettings puts the current ones into effect, so they are called in that order. The
 * test's result is stored in the preferences, where later ratings read it and where its presence
 * keeps the test from starting again after a scene load.
 */
#include "game/core/PerformanceOptimization.h"

#include "engine/core/QualitySettings.h"
#include "engine/log/Debug.h"
#include "engine/object/Find.h"
#include "engine/render3d/Light.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "game/core/BKPrefs.h"
#include "game/core/DeviceRating.h"
#include "game/core/GameConst.h"
#include "game/core/PerformanceOptimizationEvents.h"

#include <optional>

namespace Brannock::GamePeformance
{
namespace
{
constexpr int kGameSceneBuildIndex = 1;

// An empty result means the test has not finished yet, which differs from a stored 0, the score of
// a slow device.
std::optional<int> StoredFpsPoints()
{
    if (!BKPrefs::HasKey(Constants::DEVICE_FPS_POINTS_KEY))
        return std::nullopt;
    return BKPrefs::GetInt(Constants::DEVICE_FPS_POINTS_KEY, 0);
}
} // namespace

DevicePerformaceType PerformanceOptimization::FindAndroidDevicePerformaceType()
{
    return DeviceRating::Rate(DeviceRating::FromSystem(), StoredFpsPoints());
}

DevicePerformaceType PerformanceOptimization::FindDevicePerformaceType()
{
    return FindAndroidDevicePerformaceType();
}

void PerformanceOptimization::Awake()
{
    // A second instance removes its object and leaves the first in charge. OnEnable makes the same
    // distinction, so the duplicate does not listen for scene loads.
    if (PerformanceOptimization* other = m_Instance.Get(); other && other != this)
    {
        engine::Object::Destroy(GetGameObject());
        return;
    }
    m_Instance = this;
    engine::Object::DontDestroyOnLoad(GetGameObject());
    DevicePerformaceType type = FindDevicePerformaceType();
    // A device that cannot be rated gets the default tier.
    if (type == DevicePerformaceType::Unknown)
        type = m_DefaultDevicePerformaceType;
    SetConfigurations(type);
    ApplyPerformaceSettings();
}

void PerformanceOptimization::OnEnable()
{
    if (!m_Instance.Is(this))
        return;
    m_SceneLoadedToken = engine::SceneManager::Get().sceneLoaded.Add(
        [this](engine::Scene& scene, engine::LoadSceneMode mode) { OnSceneLoaded(scene, mode); });
}

void PerformanceOptimization::OnDisable()
{
    if (m_SceneLoadedToken != 0)
        engine::SceneManager::Get().sceneLoaded.Remove(m_SceneLoadedToken);
    // Zero stands for not registered, so a repeated disable removes nothing.
    m_SceneLoadedToken = 0;
}

void PerformanceOptimization::SetConfigurations(DevicePerformaceType type)
{
    m_CurrentSettings = PerformaceSettings::ForTier(type);
    PerformanceOptimizationEvents::OnSettingsUpdated.Invoke(m_CurrentSettings);
}

void PerformanceOptimization::ApplyPerformaceSettings()
{
    const auto& names = engine::QualitySettings::Names();
    const int level = m_CurrentSettings.QualityLevel;
    // The range check only protects the name lookup for the log; a level without a name is logged
    // as its number.
    engine::Debug::Log("CurrentSettings.QualityLevel : " + (level >= 0 && level < int(names.size())
                                                                ? names[size_t(level)]
                                                                : std::to_string(level)));
    // Reaches only the lights that exist now, so lights of a newly loaded scene depend on
    // AfterSceneLoaded applying the settings again.
    if (!m_CurrentSettings.LightShadows)
        for (engine::Light* light : engine::FindObjectsOfType<engine::Light>(true))
            light->SetShadows(engine::LightShadows::None);
    engine::QualitySettings::SetQualityLevel(level, true);
    PerformanceOptimizationEvents::OnApplySettings.Invoke(m_CurrentSettings);
}

void PerformanceOptimization::OnSceneLoaded(engine::Scene& scene, engine::LoadSceneMode)
{
    // Only the index is handed on, so the routine does not need the scene reference when it
    // resumes in a later frame.
    StartRoutine(AfterSceneLoaded(scene.BuildIndex()));
}

engine::Routine PerformanceOptimization::AfterSceneLoaded(int buildIndex)
{
    co_await engine::NextFrame();
    ApplyPerformaceSettings();
    co_await engine::WaitRealtime(0.5f);
    // Checked after the wait, so points stored in the meantime also prevent the test.
    if (buildIndex == kGameSceneBuildIndex && !StoredFpsPoints())
        StartObservingFPSForPerformanceMetric();
}

void PerformanceOptimization::StartObservingFPSForPerformanceMetric()
{
    // Two loads of the game scene during one test would count its frames twice.
    if (!m_FpsTest.IsRunning())
        m_FpsTest = StartRoutine(CalculateAverageFPS());
}

float PerformanceOptimization::FrameRate()
{
    const float frameTime = engine::Time::UnscaledDeltaTime();
    // A frame time of zero counts as a rate of 0 and avoids the division.
    return frameTime > 0.f ? 1.f / frameTime : 0.f;
}

engine::Routine PerformanceOptimization::CalculateAverageFPS()
{
    engine::Debug::Log("-- Start calculating average FPS --");
    averageFPS = FrameRate();
    while (fpsCountForTestDuration > 0)
    {
        co_await engine::NextFrame();
        --fpsCountForTestDuration;
        // Each new frame weighs as much as all earlier ones together, so the latest frames
        // dominate: 60 followed by two frames at 30 gives 45 and then 37.5.
        averageFPS = (averageFPS + FrameRate()) / 2.f;
    }
    // The limits belong to the higher group: exactly 25 scores 2 and exactly 40 scores 5.
    const int points = averageFPS < 25.f ? 0 : averageFPS < 40.f ? 2 : 5;
    BKPrefs::SetInt(Constants::DEVICE_FPS_POINTS_KEY, points);
    engine::Debug::Log("-- Done calculating average FPS -- " + std::to_string(averageFPS));
    // The points must be stored before this call, because the new rating reads them back from the
    // preferences.
    SetConfigurations(FindDevicePerformaceType());
    ApplyPerformaceSettings();
}

} // namespace Brannock::GamePeformance
