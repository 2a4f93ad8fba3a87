// One frame of the renderer demo scene at 1080 x 1920, headless through OpenGL (llvmpipe on
// a machine without a GPU), target at most 16 ms; and one capture of that frame to a PNG file,
// target at most 60 ms.
#include "engine/core/Screen.h"
#include "engine/platform/Platform.h"
#include "engine/platform/RendererDemoScene.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/platform/ScreenRenderBackend.h"
#include "engine/testing/TestWorld.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace
{
// The demo scene drawn for a second at 1080 x 1920; false (and the benchmark skipped) without EGL.
bool StartDemo(benchmark::State& state, engine::TestWorld& world)
{
    if (!engine::Platform::Get().StartHeadless())
    {
        state.SkipWithError("no headless OpenGL (EGL surfaceless) on this machine");
        return false;
    }
    engine::Screen::SetResolution(1080, 1920);
    engine::RendererDemoScene::Build();
    world.Step(30); // caches warm, particles in flight
    return true;
}

void BM_DemoFrame1080x1920(benchmark::State& state)
{
    engine::TestWorld world;
    if (!StartDemo(state, world))
        return;
    for (auto _ : state)
    {
        world.Step();
        // The frame is only done once the GPU finished it: wait as a capture would.
        engine::Platform::Get().ScreenBackend()->Finish();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DemoFrame1080x1920)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// Reading the last frame back and writing it as a PNG file, as --capture does.
void BM_Capture1080x1920(benchmark::State& state)
{
    engine::TestWorld world;
    if (!StartDemo(state, world))
        return;
    engine::Platform::Get().ScreenBackend()->Finish();
    const std::filesystem::path file = world.DataFolder() / "capture.png";
    for (auto _ : state)
        if (!engine::ScreenCapture::CaptureScreenshot(file))
            state.SkipWithError("the capture failed");
    state.counters["png_KiB"] = double(std::filesystem::file_size(file)) / 1024.0;
}
BENCHMARK(BM_Capture1080x1920)->Unit(benchmark::kMillisecond)->MinTime(2.0);
} // namespace

BENCHMARK_MAIN();
