/*
 * Times storing one integer in a store of 300 other keys, once with a value that differs on every
 * call and once with the value already stored.
 */
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/StoragePaths.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>
#include <unistd.h>

using engine::PlayerPrefs;

namespace
{
// A store in a private folder, filled with as many keys as a played-through game holds.
class BenchStore
{
public:
    BenchStore()
        : m_Folder(std::filesystem::temp_directory_path() / ("salon-bench-prefs-" + std::to_string(::getpid())))
    {
        // Clears what an aborted run with the same process id may have left, before the store is
        // pointed at the folder and filled.
        std::filesystem::remove_all(m_Folder);
        engine::StoragePaths::SetDataFolder(m_Folder);
        for (int i = 0; i < 300; ++i)
            PlayerPrefs::SetInt("SKIN_KEY_" + std::to_string(i), i);
    }
    ~BenchStore()
    {
        // The store is pointed away from the folder before the folder is deleted.
        engine::StoragePaths::SetDataFolder({});
        std::filesystem::remove_all(m_Folder);
    }

private:
    std::filesystem::path m_Folder;
};

void SetIntChanged(benchmark::State& state)
{
    BenchStore store;
    int value = 0;
    for (auto _ : state)
        PlayerPrefs::SetInt("GameLevelNumber", ++value);
}

void SetIntUnchanged(benchmark::State& state)
{
    BenchStore store;
    // Stored once untimed, so that even the first timed call finds the same value.
    PlayerPrefs::SetInt("GameLevelNumber", 7);
    for (auto _ : state)
        PlayerPrefs::SetInt("GameLevelNumber", 7);
}
} // namespace

// Targets: changed <= 30 us, unchanged <= 1 us (medians).
BENCHMARK(SetIntChanged)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(SetIntUnchanged)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
