// Text from outside (strings tables, remote texts) must cost time in proportion to its length.
#include "engine/testing/TestWorld.h"
#include "engine/ui/RichText.h"
#include "game/core/localization/Strings.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace
{
using QuorvelStudios::Localization::Parameter;
using QuorvelStudios::Localization::Strings;

void BM_RichTextOfOpenBrackets(benchmark::State& state)
{
    const std::string text(size_t(state.range(0)), '<');
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::RichText::Parse(text, true));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_RichTextOfOpenBrackets)->RangeMultiplier(4)->Range(10 << 10, 640 << 10)->Complexity();

void BM_StringsWithManyPlaceholders(benchmark::State& state)
{
    engine::TestWorld world;
    // Ids stay in the table for the whole run: one id per size.
    const std::string id = "many" + std::to_string(state.range(0));
    std::string line = "id\tEnglish\n" + id + "\t";
    for (int i = 0; i < state.range(0); ++i)
        line += "{n} ";
    Strings::Instance().ParseStringsText("bench", line + "\n");
    const std::vector<Parameter> parameters{{"n", "Bo"}};
    for (auto _ : state)
        benchmark::DoNotOptimize(Strings::Get(id, parameters));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_StringsWithManyPlaceholders)->RangeMultiplier(4)->Range(10000, 160000)->Complexity();
} // namespace

BENCHMARK_MAIN();
