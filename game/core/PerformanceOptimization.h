#pragma once
#include "engine/core/Routine.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "game/core/PerformaceSettings.h"

namespace engine
{
class Scene;
enum class LoadSceneMode;
} // namespace engine

namespace Brannock::GamePeformance
{

// Rates the device at every launch, runs a frame-rate test once per installation, and hands the
// chosen tier's settings to the components that adapt to it. One instance lives for the run.
class PerformanceOptimization : public engine::Behaviour
{
    ENGINE_COMPONENT(PerformanceOptimization)
public:
    static PerformanceOptimization* Instance() { return m_Instance.Get(); }

    const PerformaceSettings& CurrentSettings() const { return m_CurrentSettings; }
    DevicePerformaceType DefaultDevicePerformaceType() const { return m_DefaultDevicePerformaceType; }
    float AverageFPS() const { return averageFPS; }

    void SetConfigurations(DevicePerformaceType type);
    void ApplyPerformaceSettings();
    void StartObservingFPSForPerformanceMetric();

    static DevicePerformaceType FindAndroidDevicePerformaceType();
    static DevicePerformaceType FindDevicePerformaceType();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine CalculateAverageFPS();
    engine::Routine AfterSceneLoaded(int buildIndex);
    void OnSceneLoaded(engine::Scene& scene, engine::LoadSceneMode mode);
    static float FrameRate();

    static inline engine::Ref<PerformanceOptimization> m_Instance;
    PerformaceSettings m_CurrentSettings;
    DevicePerformaceType m_DefaultDevicePerformaceType = DevicePerformaceType::Medium;
    float averageFPS = 0.f;
    int fpsCountForTestDuration = 200;
    engine::RoutineHandle m_FpsTest;
    int m_SceneLoadedToken = 0;
};

} // namespace Brannock::GamePeformance
