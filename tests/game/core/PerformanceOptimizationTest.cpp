/*
 * Checks how facts about a device turn into points, how points turn into a quality tier, and how a
 * frame-rate test in the game scene can change that tier. The tests put the facts into
 * engine::SystemInfo, launch the component, load a scene and step the world long enough for the
 * frame-rate test to finish. The facts must be set before Launch, because the first tier is
 * already in force when AddComponent returns. Points from the frame-rate test are read back from
 * PlayerPrefs, and applied settings are observed through the static OnApplySettings event.
 */
#include "game/core/PerformanceOptimization.h"
#include "engine/core/QualitySettings.h"
#include "engine/core/SystemInfo.h"
#include "engine/object/GameObject.h"
#include "engine/render3d/Light.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/testing/TestWorld.h"
#include "game/core/DeviceRating.h"
#include "game/core/PerformanceOptimizationEvents.h"

#include <gtest/gtest.h>

using namespace Brannock::GamePeformance;

namespace
{
// Eight points of eleven: API 3.2 (2), 2 GB graphics memory (2), shader level 45 (1),
// API level 27 (2), 3 GB of memory (1), single-threaded.
DeviceRating::Facts EightPoints()
{
    return {"OpenGL ES 3.2 V@415.0", 2048, false, 45, "Android OS 8.1.0 / API-27 (OPM1)", 3000};
}
// Multi-threaded, with a higher shader level, a newer Android and more memory than the device
// above. Eleven points alone still rate LowEnd, two short of the thirteen that give Medium.
DeviceRating::Facts ElevenPoints()
{
    return {"OpenGL ES 3.2 V@415.0", 2048, true, 50, "Android OS 10 / API-29 (QKQ1)", 4096};
}

void UseDevice(const DeviceRating::Facts& facts)
{
    engine::SystemInfo::SetGraphicsDevice({facts.graphicsDeviceVersion, "Test GPU", "Test",
                                           facts.graphicsMemorySize, facts.graphicsShaderLevel,
                                           facts.graphicsMultiThreaded});
    engine::SystemInfo::SetOperatingSystem(facts.operatingSystem);
    engine::SystemInfo::SetSystemMemorySize(facts.systemMemorySize);
}

// The game scene with one shadow-casting light; its build index starts the frame-rate test.
engine::Light* RegisterGameScene()
{
    // Static, so the captureless builder can write to it. It holds the light of the latest load,
    // and the return below relies on LoadScene having run the builder already.
    static engine::Light* light = nullptr;
    engine::SceneManager::Get().RegisterScene(
        1, "Game",
        [](engine::Scene&)
        {
            light = engine::GameObject::Create("Sun")->AddComponent<engine::Light>();
            // Soft is the authored value that shows whether a tier touched the light: LowEnd turns
            // it to None, Medium leaves it.
            light->SetShadows(engine::LightShadows::Soft);
        });
    engine::SceneManager::Get().LoadScene(1);
    return light;
}

PerformanceOptimization* Launch()
{
    return engine::GameObject::Create("Performance")->AddComponent<PerformanceOptimization>();
}

// The wait after a load, then the 201 frames of the test at `fps`.
void RunFrameRateTest(engine::TestWorld& world, float fps)
{
    world.Step(1);
    world.StepSeconds(0.5f);
    // Four frames more than the test needs, as a margin. The frame length simulates the rate: at
    // 20 fps a frame lasts 0.05 s.
    world.Step(205, 1.f / fps);
}
} // namespace

TEST(DeviceRating, ScoreTable)
{
    engine::TestWorld world;
    struct Case
    {
        const char* version;
        float api;
    };
    // A version is read only when the text starts with "OpenGL ES " and something follows the
    // number; the other forms give 0 instead of failing.
    for (const Case& c : {Case{"OpenGL ES 3.2 V@415.0", 3.2f},
                          {"OpenGL ES 3.1 build 1", 3.1f},
                          {"OpenGL ES 2.0 build 1", 2.0f},
                          {"OpenGL ES 3.2", 0.f},
                          {"OpenGLES-3.2 build 11", 0.f},
                          {"OpenGL 3.3 (Core Profile) Mesa", 0.f}})
        EXPECT_FLOAT_EQ(DeviceRating::GraphicsApiVersion(c.version), c.api) << c.version;

    EXPECT_EQ(DeviceRating::PlatformApiLevel("Android OS 10 / API-29 (QKQ1)"), 29);
    EXPECT_EQ(DeviceRating::PlatformApiLevel("Android OS / API-2"), 0);
    EXPECT_EQ(DeviceRating::PlatformApiLevel("Linux 6.1 Debian"), 0);

    struct Tier
    {
        DeviceRating::Facts facts;
        std::optional<int> fps;
        DevicePerformaceType tier;
    };
    DeviceRating::Facts tenPoints = ElevenPoints();
    tenPoints.graphicsDeviceVersion = "OpenGL ES 3.1 build 1";
    DeviceRating::Facts nothing{"", 0, false, 0, "", 0};
    // The sum of device points and frame-rate points decides: 8 + 2 = 10 and 10 + 2 = 12 are
    // LowEnd, while 8 + 5 = 13 and 11 + 2 = 13 are Medium. For eight points, having no test result
    // (nullopt) rates the same as zero points.
    const Tier tiers[] = {
        {EightPoints(), std::nullopt, DevicePerformaceType::VeryLowEnd},
        {EightPoints(), 0, DevicePerformaceType::VeryLowEnd},
        {EightPoints(), 2, DevicePerformaceType::LowEnd},
        {EightPoints(), 5, DevicePerformaceType::Medium},
        {tenPoints, std::nullopt, DevicePerformaceType::LowEnd},
        {tenPoints, 2, DevicePerformaceType::LowEnd},
        {ElevenPoints(), std::nullopt, DevicePerformaceType::LowEnd},
        {ElevenPoints(), 2, DevicePerformaceType::Medium},
        {nothing, 5, DevicePerformaceType::VeryLowEnd},
    };
    for (const Tier& t : tiers)
        EXPECT_EQ(DeviceRating::Rate(t.facts, t.fps), t.tier)
            << t.facts.graphicsDeviceVersion << " " << t.fps.value_or(-1);

    // The ratings above logged similar lines, so the log is emptied first. The lines carry a
    // running total, not the points of one fact: single-threaded graphics leave it at 4, and two
    // frame-rate points lift 8 to 10.
    world.Log().Clear();
    DeviceRating::Rate(EightPoints(), 2);
    for (const char* line : {"SystemInfo.graphicsDeviceVersion = 2", "SystemInfo.graphicsMemorySize = 4",
                             "SystemInfo.graphicsMultiThreaded = 4", "SystemInfo.graphicsShaderLevel = 5",
                             "SystemInfo.operatingSystem = 7", "SystemInfo.systemMemorySize = 8",
                             "FPS Points = 10", "Selected type = LowEnd"})
        EXPECT_TRUE(world.Log().Contains(line)) << line;
}

TEST(PerformanceOptimization, FastTestLiftsElevenPointsToMediumForGood)
{
    engine::TestWorld world;
    UseDevice(ElevenPoints());
    std::vector<PerformaceSettings> applied;
    // Added before Launch, so that the settings applied during start-up are counted too. The event
    // is static and the lambda refers to a local vector, hence the removal at the end of the test.
    const int token = PerformanceOptimizationEvents::OnApplySettings.Add(
        [&applied](const PerformaceSettings& settings) { applied.push_back(settings); });

    PerformanceOptimization* tiers = Launch();
    EXPECT_EQ(tiers->CurrentSettings(), PerformaceSettings::ForTier(DevicePerformaceType::LowEnd));
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 2);
    ASSERT_EQ(applied.size(), 1u);

    engine::Light* sun = RegisterGameScene();
    RunFrameRateTest(world, 60.f);
    // The default of -1 tells a missing key from a stored score of 0.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("DEVICE_FPS_POINTS_KEY", -1), 5);
    EXPECT_NEAR(tiers->AverageFPS(), 60.f, 0.5f);
    EXPECT_EQ(tiers->CurrentSettings().DeviceType, DevicePerformaceType::Medium);
    EXPECT_EQ(applied.back(), PerformaceSettings::ForTier(DevicePerformaceType::Medium));
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 1);
    EXPECT_EQ(sun->Shadows(), engine::LightShadows::None); // taken at the load, while still LowEnd

    // Later loads re-apply Medium, which leaves lights as authored, and never test again.
    world.Log().Clear();
    // A second test at 20 fps would score 0 and drop the device to 11 points, LowEnd, so the slow
    // rate would expose a repeated test.
    engine::Light* next = RegisterGameScene();
    RunFrameRateTest(world, 20.f);
    EXPECT_EQ(next->Shadows(), engine::LightShadows::Soft);
    EXPECT_FALSE(world.Log().Contains("Start calculating average FPS"));
    EXPECT_EQ(PerformanceOptimization::FindDevicePerformaceType(), DevicePerformaceType::Medium);
    PerformanceOptimizationEvents::OnApplySettings.Remove(token);
}

TEST(PerformanceOptimization, TestPointsAndTheirTiers)
{
    struct Case
    {
        float fps;
        int points;
        DevicePerformaceType tier;
    };
    // On eight points the three rates land in three tiers: 30 fps gives 8 + 2 = 10, 20 fps gives 8
    // + 0 = 8, and 45 fps gives 8 + 5 = 13.
    for (const Case& c : {Case{30.f, 2, DevicePerformaceType::LowEnd},
                          {20.f, 0, DevicePerformaceType::VeryLowEnd},
                          {45.f, 5, DevicePerformaceType::Medium}})
    {
        // A new world for each case: the VeryLowEnd expected at launch needs a start without the
        // previous case's stored points.
        engine::TestWorld world;
        UseDevice(EightPoints());
        PerformanceOptimization* tiers = Launch();
        EXPECT_EQ(tiers->CurrentSettings().DeviceType, DevicePerformaceType::VeryLowEnd);
        RegisterGameScene();
        RunFrameRateTest(world, c.fps);
        EXPECT_EQ(engine::PlayerPrefs::GetInt("DEVICE_FPS_POINTS_KEY", -1), c.points) << c.fps;
        EXPECT_EQ(tiers->CurrentSettings().DeviceType, c.tier) << c.fps;
    }
}

TEST(PerformanceOptimization, SecondCopyDestroysItselfAndOtherScenesDoNotTest)
{
    engine::TestWorld world;
    UseDevice(ElevenPoints());
    PerformanceOptimization* first = Launch();
    int applied = 0;
    // Counting starts after the first launch, so a copy that applied settings before destroying
    // itself would show up as 1.
    const int token = PerformanceOptimizationEvents::OnApplySettings.Add([&applied](const PerformaceSettings&)
                                                                         { ++applied; });
    // A Ref turns false once its object is destroyed, where a raw pointer would be left dangling.
    engine::Ref<PerformanceOptimization> second = Launch();
    world.Step(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(applied, 0);
    EXPECT_EQ(PerformanceOptimization::Instance(), first);

    engine::SceneManager::Get().RegisterScene(2, "Salon", [](engine::Scene&) {});
    engine::SceneManager::Get().LoadScene(2);
    // As many frames as a full test takes, so the missing key below means that no test ran, not
    // that it was still running.
    RunFrameRateTest(world, 60.f);
    EXPECT_EQ(applied, 1); // once, a frame after the load
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("DEVICE_FPS_POINTS_KEY"));
    PerformanceOptimizationEvents::OnApplySettings.Remove(token);
}
