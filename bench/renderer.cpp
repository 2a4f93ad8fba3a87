// One frame of the renderer demo scene at 1080 x 1920, headless through OpenGL (llvmpipe on
// a machine without a GPU). Target: at most 16 ms.
#include "engine/core/Screen.h"
#include "engine/platform/Platform.h"
#include "engine/platform/RendererDemoScene.h"
#include "engine/platform/ScreenRenderBackend.h"
#include "engine/testing/TestWorld.h"

#include <benchmark/benchmark.h>

namespace
{
void BM_DemoFrame1080x1920(benchmark::State& state)
{
    engine::TestWorld world;
    if (!engine::Platform::Get().StartHeadless())
    {
        state.SkipWithError("no headless OpenGL (EGL surfaceless) on this machine");
        return;
    }
    engine::Screen::SetResolution(1080, 1920);
    engine::RendererDemoScene::Build();
    world.Step(30); // caches warm, particles in flight
    for (auto _ : state)
    {
        world.Step();
        // The frame is only done once the GPU finished it: wait as a capture would.
        engine::Platform::Get().ScreenBackend()->Finish();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DemoFrame1080x1920)->Unit(benchmark::kMillisecond)->MinTime(3.0);
} // namespace

BENCHMARK_MAIN();
