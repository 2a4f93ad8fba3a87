// The salon app: a window when a display exists, or headless runs for tests and reviews.
#include "app/AppOptions.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/EventsRecord.h"
#include "engine/log/Debug.h"
#include "engine/math/Random.h"
#include "engine/platform/Platform.h"
#include "engine/platform/RendererDemoScene.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/platform/ScreenRenderBackend.h"
#include "engine/storage/StoragePaths.h"
#include "engine/time/Time.h"
#include "game/content/DeveloperPanels.h"
#include "game/content/review/ReviewScene.h"
#include "game/services/HapticFeedback.h"
#include "game/services/SdlHapticBackend.h"

#include <algorithm>
#include <chrono>
#include <iostream>
#include <nlohmann/json.hpp>
#include <thread>

namespace
{
constexpr float kHeadlessFrameTime = 1.f / 30.f;
constexpr int kUncappedFrameRate = 60; // "as fast as the display allows" without vsync

void RunWindowed(engine::Engine& engine, int frames)
{
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    for (int frame = 0; (frames < 0 || frame < frames) && !engine.QuitRequested(); ++frame)
    {
        const int rate = engine::Application::TargetFrameRate() > 0 ? engine::Application::TargetFrameRate()
                                                                     : kUncappedFrameRate;
        const auto due = last + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate));
        std::this_thread::sleep_until(due);
        const auto now = Clock::now();
        const float elapsed = std::chrono::duration<float>(now - last).count();
        last = now;
        engine.Tick(std::clamp(elapsed, 1e-4f, engine::Time::MaximumDeltaTime()));
    }
}

void RunHeadless(engine::Engine& engine, int frames)
{
    for (int frame = 0; frame < frames && !engine.QuitRequested(); ++frame)
        engine.Tick(kHeadlessFrameTime);
}
} // namespace

int main(int argc, char** argv)
{
    AppOptions options;
    std::string error;
    if (!AppOptions::Parse(argc, argv, options, error))
    {
        std::cerr << "salon: " << error << '\n' << AppOptions::kUsage << '\n';
        return 2;
    }
    if (!options.dataDir.empty())
        engine::StoragePaths::SetDataFolder(options.dataDir);
    if (options.seed)
        engine::Random::InitState(*options.seed);
    engine::Application::SetDevelopmentBuild(options.developer);

    if (!options.eventsFile.empty() && !engine::EventsRecord::Open(options.eventsFile))
    {
        std::cerr << "salon: cannot write the events file " << options.eventsFile << '\n';
        return 1;
    }
    engine::Engine engine;
    engine::Platform& platform = engine::Platform::Get();
    bool windowed = false;
    if (!options.headless && options.nullRenderer)
        engine::Debug::Log("salon: the null renderer runs headless");
    if (!options.headless && !options.nullRenderer)
    {
        windowed = platform.StartWindow();
        if (!windowed)
            engine::Debug::LogWarning("salon: no window could be opened; running headless");
        else
            HapticFeedback::SetBackend(SdlHapticBackend::Open()); // null without a rumble device
    }
    if (!windowed)
        platform.StartHeadless(!options.nullRenderer);
    const engine::ScreenRenderBackend* backend = platform.ScreenBackend();
    engine::EventsRecord::Write("start", {{"mode", windowed ? "window" : "headless"},
                                          {"renderer", backend ? backend->Description() : "none"},
                                          {"seed", options.seed ? nlohmann::json(*options.seed) : nlohmann::json()}});

    // Until the game's scenes exist the app shows the renderer's demo scene, or the review aid.
    if (options.review)
        ReviewScene::Build(options.reviewOptions);
    else
        engine::RendererDemoScene::Build();
    if (options.developer)
        BuildDeveloperPanels();

    if (windowed)
        RunWindowed(engine, options.frames);
    else
        RunHeadless(engine, options.frames >= 0 ? options.frames : AppOptions::kDefaultHeadlessFrames);

    int status = 0;
    if (!options.captureFile.empty())
    {
        if (engine::ScreenCapture::CaptureScreenshot(options.captureFile))
            engine::Debug::Log("salon: captured " + options.captureFile);
        else
            status = 1;
    }
    HapticFeedback::SetBackend(nullptr);
    engine::EventsRecord::Write("end", {{"frames", engine::Time::FrameCount()}, {"capture", options.captureFile}});
    engine::EventsRecord::Close();
    return status;
}
