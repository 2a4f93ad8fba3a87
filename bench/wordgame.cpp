/*
 * Measures the word game's data work and two UI costs with Google Benchmark: parsing level files,
 * turning a save into JSON, writing it to disk, stepping a frame of tweens and building a line
 * mesh. The level benchmarks draw on the catalogue through AllLevelFiles, and LargestLevel picks
 * from it the text that also fills the thirty-level save. Each benchmark makes a TestWorld first,
 * so the locals declared after it are destroyed before it, and prepares its input ahead of the
 * `for (auto _ : state)` loop, whose body alone is timed.
 */
#include "engine/object/GameObject.h"
#include "engine/storage/FileUtil.h"
#include "engine/storage/StoragePaths.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/RectTransform.h"
#include "game/content/WordGameCatalogue.h"
#include "game/wordgame/data/LevelData.h"
#include "game/wordgame/data/LevelSaveData.h"
#include "game/wordgame/framework/Utilities.h"
#include "game/wordgame/ui/UIAnimation.h"
#include "game/wordgame/ui/UILine.h"

#include <benchmark/benchmark.h>

#include <cmath>

// Targets: the largest level parses in 50 us and all 41 in 1 ms; 30 in-progress levels of the
// largest size serialise in 0.3 ms (the atomic write is reported beside it); a frame of 1,000
// running component tweens takes 0.3 ms; a line of 60 points smoothed to 120 builds its mesh in
// 40 us.
namespace
{
using Lexicrest::LevelData;
using Lexicrest::LevelSaveData;

// The returned shared pointers keep the texts alive after the catalogue, a local, is gone. The
// tutorial pack is held apart from packInfos, so it needs its own loop to be counted.
std::vector<std::shared_ptr<const Lexicrest::TextAsset>> AllLevelFiles()
{
    const WordGameCatalogue catalogue = WordGameCatalogue::Load();
    std::vector<std::shared_ptr<const Lexicrest::TextAsset>> files;
    for (const auto& pack : catalogue.packInfos)
        for (const auto& category : pack->categoryInfos)
            files.insert(files.end(), category->levelFiles.begin(), category->levelFiles.end());
    for (const auto& category : catalogue.tutorialPackInfo->categoryInfos)
        files.insert(files.end(), category->levelFiles.begin(), category->levelFiles.end());
    return files;
}

std::string LargestLevel()
{
    std::string largest;
    size_t cells = 0;
    for (const auto& file : AllLevelFiles())
    {
        LevelData level(file->text, file->name);
        // Size is board cells times words: a 10 by 8 board with 12 words scores 960 and beats a 12
        // by 10 board with 7, which scores 840.
        const size_t size = size_t(level.BoardRows() * level.BoardCols()) * level.Words().size();
        // Strictly greater, so the first of equal levels wins; with no level scoring above 0 the
        // result stays empty.
        if (size > cells)
        {
            cells = size;
            largest = file->text;
        }
    }
    return largest;
}

void BM_ParseLargestLevel(benchmark::State& state)
{
    engine::TestWorld world;
    const std::string text = LargestLevel();
    for (auto _ : state)
    {
        // A new LevelData per pass, so no pass can reuse what an earlier one parsed; making it is
        // part of the time.
        LevelData level(text);
        level.ParseLevelFile();
        benchmark::DoNotOptimize(level.Words().data());
    }
}
BENCHMARK(BM_ParseLargestLevel)->Unit(benchmark::kMicrosecond);

void BM_ParseAllLevels(benchmark::State& state)
{
    engine::TestWorld world;
    const auto files = AllLevelFiles();
    // One pass covers the whole set, so the reported time is for all levels together, not per
    // level.
    for (auto _ : state)
        for (const auto& file : files)
        {
            LevelData level(file->text, file->name);
            level.ParseLevelFile();
            benchmark::DoNotOptimize(level.Words().data());
        }
    state.counters["levels"] = double(files.size());
}
BENCHMARK(BM_ParseAllLevels)->Unit(benchmark::kMicrosecond);

// The controller's object with 30 levels half played, as the save manager writes it.
WordGame::SaveValue ThirtyLevelsInProgress()
{
    LevelData level(LargestLevel());
    WordGame::SaveValue::List levels;
    for (int i = 0; i < 30; ++i)
    {
        LevelSaveData progress(level);
        for (size_t w = 0; w < level.Words().size(); w += 2)
            progress.foundWords.push_back(level.Words()[w].Word);
        // Only cells still marked empty get a letter; other values stay as the constructor left
        // them, so the grid keeps its shape.
        for (auto& row : progress.characterGrid)
            for (char32_t& cell : row)
                if (cell == LevelSaveData::kEmptyCell)
                    cell = U'E';
        progress.hintIndicesUsed[0].value[0] = true;
        progress.extraWords = 3;
        levels.emplace_back(WordGame::SaveValue::Map{{"id", "level_" + std::to_string(i)}, {"data", progress.Save()}});
    }
    return WordGame::SaveValue::Map{
        {"save", WordGame::SaveValue::Map{{"version", 2}, {"levels", std::move(levels)}, {"coins", 500},
                                          {"game_points", 1234}, {"last_completed_level_number", 12}}}};
}

void BM_SerialiseThirtyLevels(benchmark::State& state)
{
    engine::TestWorld world;
    const WordGame::SaveValue file = ThirtyLevelsInProgress();
    size_t bytes = 0;
    for (auto _ : state)
    {
        const std::string text = Lexicrest::Utilities::ConvertToJsonString(file, false);
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_SerialiseThirtyLevels)->Unit(benchmark::kMicrosecond);

void BM_AtomicSaveWrite(benchmark::State& state)
{
    engine::TestWorld world;
    // The JSON is made ahead of the loop, so the disk write is timed alone. Each pass writes the
    // same path, so from the second pass on there is an earlier save to replace.
    const std::string text = Lexicrest::Utilities::ConvertToJsonString(ThirtyLevelsInProgress(), false);
    const auto path = world.DataFolder() / "save.json";
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::FileUtil::WriteTextAtomic(path, text));
}
BENCHMARK(BM_AtomicSaveWrite)->Unit(benchmark::kMicrosecond);

void BM_FrameOfThousandTweens(benchmark::State& state)
{
    engine::TestWorld world;
    for (int i = 0; i < 1000; ++i)
    {
        auto* rect = engine::RectTransform::From(
            engine::GameObject::Create<engine::RectTransform>("Tweened")->GetTransform());
        auto* tween = Lexicrest::UIAnimation::PositionX(rect, 0.f, 100.f, 1.f);
        // Looping keeps all 1,000 tweens running however many frames the benchmark asks for;
        // tweens that ended would leave idle components in the measurement.
        tween->loopType = Lexicrest::UIAnimation::LoopType::Reverse;
        tween->style = Lexicrest::UIAnimation::Style::EaseOut;
        tween->Play();
    }
    // Two frames pass untimed, so what the tweens do on starting stays out of the figures.
    world.Step(2);
    for (auto _ : state)
        world.Step();
}
BENCHMARK(BM_FrameOfThousandTweens)->Unit(benchmark::kMicrosecond);

void BM_LineMeshSixtyPointsSmoothed(benchmark::State& state)
{
    engine::TestWorld world;
    auto* line = engine::GameObject::Create<engine::RectTransform>("Line")->AddComponent<Lexicrest::UILine>();
    line->thickness = 12.f;
    line->lineRoundness = 8;
    line->cubicSpline = true;
    line->cubicSplinePoints = 120;
    std::vector<engine::Vector2> points;
    for (int i = 0; i < 60; ++i)
        points.push_back({std::cos(float(i) * 0.3f) * 200.f, std::sin(float(i) * 0.2f) * 300.f + float(i)});
    for (auto _ : state)
    {
        line->SetPoints(points);
        benchmark::DoNotOptimize(line->GetMesh().Vertices().data());
    }
}
BENCHMARK(BM_LineMeshSixtyPointsSmoothed)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
