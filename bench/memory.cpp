// Peak resident memory of the headless app, each run in its own process: with the null renderer,
// with OpenGL against a bare program that opens the same headless EGL context and clears one
// frame (this binary run with --egl-baseline), and what a capture adds.
#include "engine/platform/EglContext.h"
#include "engine/platform/GL.h"
#include "engine/platform/GLRenderTarget.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace
{
constexpr double kKiBPerMiB = 1024.0;

// The bare program: the app's EGL context and a screen-sized framebuffer, cleared once.
int RunEglBaseline()
{
    auto context = engine::EglContext::Create();
    if (!context)
        return 1;
    engine::GLRenderTarget screen;
    if (!screen.Prepare(1080, 1920))
        return 1;
    screen.Bind();
    glClearColor(0.2f, 0.3f, 0.4f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glFinish();
    return 0;
}

// Runs the program to its end; its peak resident set in MiB, or -1 when it failed.
double PeakOnceMiB(std::vector<std::string> args)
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
    if (spawned != 0)
        return -1.0;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1.0;
    return double(usage.ru_maxrss) / kKiBPerMiB;
}

// The driver's threads make the peak vary by a few MiB from run to run: the median of five runs.
double PeakMiB(const std::vector<std::string>& args)
{
    std::vector<double> peaks;
    for (int run = 0; run < 5; ++run)
    {
        const double peak = PeakOnceMiB(args);
        if (peak < 0)
            return peak;
        peaks.push_back(peak);
    }
    std::sort(peaks.begin(), peaks.end());
    return peaks[peaks.size() / 2];
}

std::string g_Self;

void BM_HeadlessPeakMemory(benchmark::State& state)
{
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "salon-bench-memory";
    const std::filesystem::path capture = data / "capture.png";
    std::filesystem::create_directories(data);
    const std::vector<std::string> app = {SALON_APP, "--headless", "--frames", "300", "--data-dir", data.string()};
    auto with = [&](std::vector<std::string> extra) {
        std::vector<std::string> args = app;
        args.insert(args.end(), extra.begin(), extra.end());
        return args;
    };
    double baseline = 0, gl = 0, glCapture = 0, null = 0;
    for (auto _ : state)
    {
        baseline = PeakMiB({g_Self, "--egl-baseline"});
        gl = PeakMiB(app);
        glCapture = PeakMiB(with({"--capture", capture.string()}));
        null = PeakMiB(with({"--renderer", "null"}));
    }
    std::filesystem::remove_all(data);
    if (baseline < 0 || gl < 0 || glCapture < 0 || null < 0)
    {
        state.SkipWithError("a run failed (no EGL context here?)");
        return;
    }
    state.counters["egl_baseline_MiB"] = baseline;
    state.counters["gl_MiB"] = gl;
    state.counters["gl_over_baseline_MiB"] = gl - baseline; // at most 30
    state.counters["capture_adds_MiB"] = glCapture - gl;    // at most 10
    state.counters["null_MiB"] = null;                      // at most 40
}
BENCHMARK(BM_HeadlessPeakMemory)->Iterations(1)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::string(argv[1]) == "--egl-baseline")
        return RunEglBaseline();
    g_Self = std::filesystem::canonical("/proc/self/exe").string();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
