// The salon app: a window when a display exists, or headless runs for tests and reviews.
#include "app/AppOptions.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/EventsRecord.h"
#include "engine/jobs/JobSystem.h"
#include "engine/log/Debug.h"
#include "engine/math/Random.h"
#include "engine/platform/Platform.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/platform/ScreenRenderBackend.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/DataFolderLock.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/StoragePaths.h"
#include "engine/time/Time.h"
#include "game/content/DeveloperPanels.h"
#include "game/content/GameScenes.h"
#include "game/content/autoplay/AutoplayBot.h"
#include "game/content/review/ReviewScene.h"
#include "game/content/review/WordGameReview.h"
#include "game/content/review/WordHelpReview.h"
#include "game/content/stage/ToolStage.h"
#include "game/services/HapticFeedback.h"
#include "game/services/SdlHapticBackend.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <limits>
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

// The folders this run would use, so the help names the real ones without creating them.
std::string HelpText(const AppOptions& options)
{
    namespace fs = std::filesystem;
    const fs::path data = options.dataDir.empty() ? engine::StoragePaths::DefaultDataFolder()
                                                  : fs::absolute(options.dataDir).lexically_normal();
    const fs::path cache = options.dataDir.empty() ? engine::StoragePaths::DefaultCacheFolder() : data / "cache";
    return AppOptions::Help(data.string(), cache.string());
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
        return AppOptions::kExitUsage;
    }
    if (options.help)
    {
        std::cout << HelpText(options);
        return AppOptions::kExitOk;
    }
    if (!options.dataDir.empty())
        engine::StoragePaths::SetDataFolder(options.dataDir);
    // Held to the end of main: a second game on this folder would write over this one's progress.
    std::string busy;
    const auto folderLock = engine::DataFolderLock::Acquire(engine::StoragePaths::DataFolder(), busy);
    if (!folderLock)
    {
        std::cerr << "salon: " << busy << '\n';
        return AppOptions::kExitFailed;
    }
    // Headless frames are of a fixed length; with a fixed seed too (0 unless --seed gives one),
    // a run repeats draw for draw.
    if (!options.seed && (options.headless || options.nullRenderer))
        options.seed = 0;
    if (options.seed)
        engine::Random::InitState(*options.seed);
    for (const auto& [key, value] : options.prefs)
        engine::PlayerPrefs::SetInt(key, value);
    engine::Application::SetDevelopmentBuild(options.developer);

    // A headless bot run plays for minutes of game time: it draws nothing unless asked to.
    if (options.autoplay > 0 && options.headless && !options.rendererChosen)
        options.nullRenderer = true;

    engine::Engine engine;
    engine::Platform& platform = engine::Platform::Get();
    const bool windowed = !options.headless && !options.nullRenderer;
    if (!options.headless && options.nullRenderer)
        engine::Debug::Log("salon: the null renderer runs headless");
    if (windowed)
    {
        if (!platform.StartWindow())
        {
            std::cerr << "no display: run with --headless\n";
            return AppOptions::kExitFailed;
        }
        HapticFeedback::SetBackend(SdlHapticBackend::Open()); // null without a rumble device
    }
    else
    {
        platform.StartHeadless(!options.nullRenderer);
        // Headless frames are of a fixed length: with every background result taken on the frame
        // that asks for it, a seeded run repeats frame for frame on any machine.
        engine::JobSystem::SetCompleteOnPoll(true);
    }
    if (!options.eventsFile.empty() && !engine::EventsRecord::Open(options.eventsFile))
    {
        std::cerr << "salon: cannot write the events file " << options.eventsFile << '\n';
        HapticFeedback::SetBackend(nullptr);
        return AppOptions::kExitFailed;
    }
    const engine::ScreenRenderBackend* backend = platform.ScreenBackend();
    engine::EventsRecord::Write("start", {{"mode", windowed ? "window" : "headless"},
                                          {"renderer", backend ? backend->Description() : "none"},
                                          {"seed", options.seed ? nlohmann::json(*options.seed) : nlohmann::json()}});

    // The game starts in its loading scene; the review aids build their own scenes instead.
    int frames = options.frames;
    if (options.stage)
    {
        ToolStageOptions stage = options.stageOptions;
        stage.quitWhenDone = stage.play && frames < 0;
        if (stage.quitWhenDone)
            frames = AppOptions::kStagePlayFrames;
        ToolStage::Build(stage);
    }
    else if (options.review)
        ReviewScene::Build(options.reviewOptions);
    else if (options.wordHelp || options.wordgame)
    {
        // Both play the word game from the game's own salon.
        RegisterGameScenes();
        engine::SceneManager::Get().LoadScene(0);
        if (options.wordHelp)
            WordHelpReview::Build(options.wordOptions);
        else
            WordGameReview::Build(options.wordOptions);
        if (frames < 0)
            frames = AppOptions::kWordGameHeadlessFrames;
    }
    else
    {
        RegisterGameScenes();
        engine::SceneManager::Get().LoadScene(0);
    }
    engine::Ref<AutoplayBot> bot;
    if (options.autoplay > 0)
    {
        AutoplayOptions autoplay;
        autoplay.customers = options.autoplay;
        autoplay.seed = options.seed.value_or(0);
        autoplay.windowed = windowed;
        autoplay.shotsFolder = options.shotsDir;
        autoplay.eventsFile = options.eventsFile;
        bot = AutoplayBot::Start(autoplay);
        // The bot ends the run; its watchdog ends one that sticks.
        frames = -1;
    }
    if (options.developer)
        BuildDeveloperPanels();

    if (windowed)
        RunWindowed(engine, frames);
    else
        RunHeadless(engine, frames >= 0 ? frames : bot ? std::numeric_limits<int>::max() : AppOptions::kDefaultHeadlessFrames);

    int status = bot ? bot->ExitCode() : AppOptions::kExitOk;
    if (!options.captureFile.empty())
    {
        if (engine::ScreenCapture::CaptureScreenshot(options.captureFile))
            engine::Debug::Log("salon: captured " + options.captureFile);
        else
        {
            std::cerr << "salon: cannot write the capture " << options.captureFile << '\n';
            status = AppOptions::kExitFailed;
        }
    }
    HapticFeedback::SetBackend(nullptr);
    nlohmann::json end{{"frames", engine::Time::FrameCount()}, {"capture", options.captureFile}};
    if (bot)
        end.update(bot->EndFields());
    engine::EventsRecord::Write("end", end);
    engine::EventsRecord::Close();
    return status;
}
