#include "engine/object/GameObject.h"
#include "engine/storage/Resources.h"
#include "engine/testing/TestWorld.h"
#include "game/content/CustomerLooks.h"
#include "game/core/GameDataController.h"
#include "game/core/MetaLoader.h"
#include "game/dayloop/GameManager.h"

#include <benchmark/benchmark.h>

namespace
{
// Target: at most 1 ms for the table the game reads at every launch.
void BM_ParsePackedTable(benchmark::State& state)
{
    const std::string text = engine::Resources::LoadText("Files/ControlMetaData").value_or("");
    for (auto _ : state)
    {
        MetaLoader loader;
        benchmark::DoNotOptimize(loader.LoadDataUsingCSV(text));
    }
}
BENCHMARK(BM_ParsePackedTable)->Unit(benchmark::kMicrosecond);

// Target: at most 10 ms for 10,000 level choices in a row (authored, generated and VIP levels,
// as the game manager walks them), with the packed table and the authored customer looks.
void BM_ChooseTenThousandLevels(benchmark::State& state)
{
    engine::TestWorld world;
    engine::GameObject* object = engine::GameObject::Create("GameManager");
    auto* manager = object->AddComponent<GameManager>();
    auto* data = object->AddComponent<GameDataController>();
    manager->m_GameData = data;
    manager->m_CharacterInfo = CustomerLooks::Normal();
    manager->m_VIPCharacterInfo = CustomerLooks::Vip();
    data->Initialize();

    for (auto _ : state)
    {
        // Male VIP customers log the face-fix shortfall; keep the capture from growing.
        world.Log().Clear();
        data->m_LevelNumber = 1;
        data->m_VIPLevelNumber = 1;
        for (int i = 0; i < 10000; ++i)
        {
            data->LoadLevelData();
            // Advance in memory only: the store's writes are not part of the choice.
            if (manager->isVIPLevel)
                ++data->m_VIPLevelNumber;
            else
                ++data->m_LevelNumber;
        }
        benchmark::DoNotOptimize(data->m_LevelData);
    }
}
BENCHMARK(BM_ChooseTenThousandLevels)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
