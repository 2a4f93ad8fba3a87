// The lobby: a headless 1080 x 1920 frame over the fully decorated salon through the OpenGL
// renderer, and building the levels menu at level 300 with its layout.
#include "engine/core/Screen.h"
#include "engine/object/Find.h"
#include "engine/platform/Platform.h"
#include "engine/platform/ScreenRenderBackend.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/FileUtil.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Canvas.h"
#include "game/content/GameScenes.h"
#include "game/core/GameDataController.h"
#include "game/dayloop/GameManager.h"
#include "game/dayloop/loading/LoadingScene.h"
#include "game/salon/lobby/MainMenuRefs.h"
#include "game/salon/lobby/MainMenuView.h"
#include "engine/ui/Button.h"
#include "game/salon/menus/LevelsMenu.h"
#include "game/services/settings/ServicesSettings.h"

#include <benchmark/benchmark.h>

namespace
{
// Both scenes from the start, consent given, until the lobby's start button is up.
bool OpenLobby(engine::TestWorld& world, int level)
{
    engine::Screen::SetResolution(1080, 1920);
    engine::FileUtil::WriteTextAtomic(world.DataFolder() / ServicesSettings::FileName,
                                      R"({"local_mediation": {"consent_state": 2}})");
    engine::PlayerPrefs::SetInt("GameLevelNumber", level);
    engine::PlayerPrefs::SetInt("Saloon_Station_Level", 5);
    engine::PlayerPrefs::SetInt("Saloon_Furniture_Level", 4);
    engine::PlayerPrefs::SetInt("Saloon_Decor_Level", 2);
    RegisterGameScenes();
    engine::SceneManager::Get().LoadScene(0);
    for (int frame = 0; frame < 2000; ++frame)
    {
        world.Step();
        const GameManager* manager = engine::FindObjectOfType<GameManager>();
        const MainMenuRefs* lobby = manager && manager->m_MainMenuView ? manager->m_MainMenuView->Refs.Get() : nullptr;
        if (lobby && lobby->m_StartButton && lobby->m_StartButton->GetGameObject()->ActiveInHierarchy() &&
            !engine::FindObjectOfType<LoadingScene>())
        {
            world.StepSeconds(1.f);
            return true;
        }
    }
    return false;
}

void BM_LobbyFrameDecoratedSalon1080x1920(benchmark::State& state)
{
    engine::TestWorld world;
    engine::Screen::SetResolution(1080, 1920);
    if (!engine::Platform::Get().StartHeadless())
    {
        state.SkipWithError("no headless OpenGL here");
        return;
    }
    if (!OpenLobby(world, 14))
    {
        state.SkipWithError("the lobby never opened");
        return;
    }
    for (auto _ : state)
    {
        world.Step();
        engine::Platform::Get().ScreenBackend()->Finish();
    }
}
BENCHMARK(BM_LobbyFrameDecoratedSalon1080x1920)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// The game manager's opening of the menu (played buttons, then the locked ones) and the canvas
// layout of the frame that shows it; closing it again is outside the timing.
void BM_LevelsMenuBuildAtLevel300(benchmark::State& state)
{
    engine::TestWorld world;
    if (!OpenLobby(world, 300))
    {
        state.SkipWithError("the lobby never opened");
        return;
    }
    GameManager* manager = engine::FindObjectOfType<GameManager>();
    LevelsMenu* menu = manager->m_LevelsMenu.Get();
    for (auto _ : state)
    {
        manager->ShowLevelScreen();
        engine::Canvas::ForceUpdateCanvases();
        state.PauseTiming();
        menu->HideLevelScreen();
        world.Step();
        state.ResumeTiming();
    }
    state.counters["buttons"] = double(manager->m_GameData->m_LevelNumber - 1 + manager->m_GameData->TotalLevels - 1);
}
BENCHMARK(BM_LevelsMenuBuildAtLevel300)->Unit(benchmark::kMillisecond)->Iterations(30);
} // namespace

BENCHMARK_MAIN();
