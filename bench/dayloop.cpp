// The game scene's start-up: building scene 1 with its first frame (the references and
// GameManager.Initialize), and GameManager.LoadGame seating one customer (level data, pick,
// instantiate and dress, the procedures' level load, the photo studio's posed copy).
#include "engine/core/Screen.h"
#include "engine/object/Find.h"
#include "engine/object/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/testing/TestWorld.h"
#include "game/content/GameScenes.h"
#include "game/content/ServiceObjects.h"
#include "game/content/scenes/GameSceneContent.h"
#include "game/core/GameDataController.h"
#include "game/dayloop/GameManager.h"
#include "game/dayloop/GameplayController.h"
#include "game/dayloop/GameplayWorldRefs.h"

#include <benchmark/benchmark.h>

namespace
{
// Scene 0's service objects in place, as the loading scene leaves them, then scene 1 built.
void LoadGameScene()
{
    RegisterGameScenes();
    BuildServiceObjects();
    engine::SceneManager::Get().LoadScene(GameSceneContent::kBuildIndex);
}

void BM_GameSceneBuildAndInitialize(benchmark::State& state)
{
    for (auto _ : state)
    {
        state.PauseTiming();
        {
            engine::TestWorld world;
            engine::Screen::SetResolution(1080, 1920);
            state.ResumeTiming();
            LoadGameScene();
            world.Step(); // the start-up's first frame: references, GameManager.Initialize
            state.PauseTiming();
            const GameManager* manager = engine::FindObjectOfType<GameManager>();
            if (!manager || manager->m_Character)
            {
                state.SkipWithError("the first frame did not stop before the customer's load");
                break;
            }
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_GameSceneBuildAndInitialize)->Unit(benchmark::kMillisecond)->Iterations(20);

// Level `state.range(0)`'s customer, each iteration seated anew after the last one left.
void BM_GameManagerLoadGame(benchmark::State& state)
{
    engine::TestWorld world;
    engine::Screen::SetResolution(1080, 1920);
    engine::PlayerPrefs::SetInt("GameLevelNumber", int(state.range(0)));
    LoadGameScene();
    world.Step(4);
    GameManager* manager = engine::FindObjectOfType<GameManager>();
    GameplayController* gameplay = manager ? manager->m_Gameplay.Get() : nullptr;
    GameplayWorldRefs* refs = gameplay ? gameplay->m_GameplayWorldRefs.Get() : nullptr;
    if (!refs || !manager->m_Character)
    {
        state.SkipWithError("the game scene seated no customer");
        return;
    }
    for (auto _ : state)
    {
        state.PauseTiming();
        engine::Object::Destroy(manager->m_Character.Get());
        gameplay->ResetGame();
        world.Step();
        state.ResumeTiming();
        manager->LoadGame();
    }
    state.counters["procedures"] = double(refs->m_Tools.size());
    state.counters["level tools"] = double(manager->m_GameData->m_LevelData->m_Tools.size());
}
BENCHMARK(BM_GameManagerLoadGame)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
