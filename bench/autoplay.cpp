// A headless game frame during play, the bot touching the tools (the test world's null
// renderer, so no drawing counts), over many frames of several tools: the median and the 99th
// percentile. And the peak resident set of a 50-customer run of the app.
#include "engine/core/Screen.h"
#include "engine/object/Find.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/FileUtil.h"
#include "engine/testing/TestWorld.h"
#include "engine/time/Time.h"
#include "game/content/GameScenes.h"
#include "game/content/autoplay/AutoplayBot.h"
#include "game/dayloop/GameManager.h"
#include "game/dayloop/GameplayController.h"
#include "game/services/settings/ServicesSettings.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace
{
void BM_AutoplayFrameDuringPlay(benchmark::State& state)
{
    engine::TestWorld world;
    engine::Screen::SetResolution(1080, 1920);
    engine::FileUtil::WriteTextAtomic(world.DataFolder() / ServicesSettings::FileName,
                                      R"({"local_mediation": {"consent_state": 2, "advert_seconds": 0.5}})");
    RegisterGameScenes();
    engine::SceneManager::Get().LoadScene(0);
    AutoplayOptions options;
    options.customers = 1000;
    options.seed = 7;
    AutoplayBot* bot = AutoplayBot::Start(options);
    std::vector<double> frames;
    std::map<std::string, int> tools;
    for (auto _ : state)
    {
        // Only frames with a tool in the bot's hand count; the others are stepped untimed.
        for (int guard = 0; !bot->Playing() && guard < 30 * 120; ++guard)
        {
            state.PauseTiming();
            world.Step();
            state.ResumeTiming();
        }
        const auto start = std::chrono::steady_clock::now();
        world.Step();
        frames.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        if (bot->Finished())
        {
            state.SkipWithError(("the bot stopped (exit " + std::to_string(bot->ExitCode()) + ") after " +
                                 std::to_string(frames.size()) + " frames of play")
                                    .c_str());
            break;
        }
    }
    std::sort(frames.begin(), frames.end());
    if (!frames.empty())
    {
        state.counters["median_ms"] = frames[frames.size() / 2]; // at most 1
        state.counters["p99_ms"] = frames[std::min(frames.size() - 1, frames.size() * 99 / 100)];
    }
    state.counters["customers"] = bot->Customers();
    state.counters["tools_shown"] = bot->ToolsShown();
}
// The first two customers' treatments (four tools) at 30 frames a second.
BENCHMARK(BM_AutoplayFrameDuringPlay)->Iterations(500)->Unit(benchmark::kMillisecond);

// The app's whole 50-customer run, in its own process; its peak resident set.
void BM_AutoplayPeakMemory(benchmark::State& state)
{
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "salon-bench-autoplay";
    std::filesystem::remove_all(data);
    std::vector<std::string> args = {SALON_APP, "--headless", "--autoplay", "50", "--seed", "7", "--data-dir",
                                     data.string()};
    double peak = -1.0;
    for (auto _ : state)
    {
        std::vector<char*> argv;
        for (std::string& arg : args)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        pid_t pid = 0;
        const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        int status = 0;
        rusage usage{};
        if (spawned == 0 && wait4(pid, &status, 0, &usage) == pid && WIFEXITED(status))
        {
            state.counters["exit"] = WEXITSTATUS(status);
            peak = double(usage.ru_maxrss) / 1024.0;
        }
    }
    std::filesystem::remove_all(data);
    if (peak < 0)
    {
        state.SkipWithError("the run failed");
        return;
    }
    state.counters["peak_MiB"] = peak; // at most 143 (150 MB)
}
BENCHMARK(BM_AutoplayPeakMemory)->Iterations(1)->Unit(benchmark::kSecond);
} // namespace

BENCHMARK_MAIN();
