// The tools' progression: a frame of the open cabinet with the trimmer family's two skin rows at
// 1080 x 1920 through the OpenGL renderer (waiting for the GPU), and the tool-unlock screen's
// start-up set-up of every cabinet slot with its shadow copies.
#include "engine/core/Screen.h"
#include "engine/object/Find.h"
#include "engine/platform/Platform.h"
#include "engine/platform/ScreenRenderBackend.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/testing/TestWorld.h"
#include "engine/time/Time.h"
#include "game/content/GameScenes.h"
#include "game/content/ServiceObjects.h"
#include "game/content/scenes/GameSceneContent.h"
#include "game/dayloop/GameManager.h"
#include "game/salon/ToolName.h"
#include "game/salon/ToolSkinView.h"
#include "game/salon/lobby/MainMenuView.h"
#include "game/salon/unlocks/ToolsUnlockView.h"

#include <benchmark/benchmark.h>

namespace
{
// Starts the game scene directly by its build index, with the level stored before anything loads
// so that start-up code can read it. The scenes must be registered before LoadScene. Three
// simulated seconds let the start-up run; the result is null when no game manager exists by then,
// so callers have to check it.
GameManager* LaunchAt(engine::TestWorld& world, int level)
{
    engine::Screen::SetResolution(1080, 1920);
    engine::PlayerPrefs::SetInt("GameLevelNumber", level);
    RegisterGameScenes();
    BuildServiceObjects();
    engine::SceneManager::Get().LoadScene(GameSceneContent::kBuildIndex);
    world.StepSeconds(3.f);
    return engine::FindObjectOfType<GameManager>();
}

void BM_CabinetSkinRowsFrame1080x1920(benchmark::State& state)
{
    engine::TestWorld world;
    // Set here as well as in LaunchAt, because the headless renderer starts before LaunchAt runs.
    engine::Screen::SetResolution(1080, 1920);
    if (!engine::Platform::Get().StartHeadless())
    {
        state.SkipWithError("no headless OpenGL here");
        return;
    }
    GameManager* manager = LaunchAt(world, 5);
    if (!manager || !manager->m_MainMenuView || !manager->m_toolSkinView)
    {
        state.SkipWithError("the game scene did not start");
        return;
    }
    manager->m_MainMenuView->ToolsButtonClicked();
    ToolSkinView* picker = manager->m_toolSkinView.Get();
    // The picker is shown by hand here: the unlock screen's tools are hidden, the skin panel is
    // switched on, and then both rows are filled for the same tool.
    if (manager->m_ToolsUnlock && manager->m_ToolsUnlock->tools)
        manager->m_ToolsUnlock->tools->SetActive(false);
    picker->toolSkins->SetActive(true);
    picker->PopulateToolSkins(ToolName::EyebrowTrimmer);
    picker->PopulateSubToolSkins(ToolName::EyebrowTrimmer);
    // Lets 1.5 simulated seconds pass, so the frames right after opening and filling the rows stay
    // out of the timing.
    world.StepSeconds(1.5f);
    for (auto _ : state)
    {
        world.Step();
        // Without this wait the timing could end with the drawing commands merely queued.
        engine::Platform::Get().ScreenBackend()->Finish();
    }
}
BENCHMARK(BM_CabinetSkinRowsFrame1080x1920)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// Runs the set-up repeatedly on one live view. The frame between two runs is needed to clear away
// the replaced models, which would otherwise pile up and change what the next run has to do, but
// it is not part of the measured cost.
void BM_ToolsUnlockViewInitialize(benchmark::State& state)
{
    engine::TestWorld world;
    GameManager* manager = LaunchAt(world, 12);
    ToolsUnlockView* view = manager ? manager->m_ToolsUnlock.Get() : nullptr;
    if (!view)
    {
        state.SkipWithError("the game scene did not start");
        return;
    }
    for (auto _ : state)
    {
        view->Initialize();
        state.PauseTiming();
        world.Step(); // the replaced models go at the frame's end
        state.ResumeTiming();
    }
    state.counters["slots"] = double(view->toolsPositions.size() + 1);
}
BENCHMARK(BM_ToolsUnlockViewInitialize)->Unit(benchmark::kMillisecond)->Iterations(40);
} // namespace

BENCHMARK_MAIN();
