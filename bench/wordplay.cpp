// The word game in play: making it, its dictionary, a drag frame on the wheel and board setups.
#include "engine/core/Screen.h"
#include "engine/jobs/JobSystem.h"
#include "engine/object/Find.h"
#include "engine/object/GameObject.h"
#include "engine/object/Instantiate.h"
#include "engine/render3d/Camera.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/content/WordGameCatalogue.h"
#include "game/content/WordGameThemes.h"
#include "game/content/wordgame/LexicrestPrefab.h"
#include "game/wordgame/board/WordBoardGrid.h"
#include "game/wordgame/board/WordBoardList.h"
#include "game/wordgame/controller/LC_GameController.h"
#include "game/wordgame/controller/LoadExtraWordsWorker.h"
#include "game/wordgame/wheel/LetterUI.h"
#include "game/wordgame/wheel/LetterWheel.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

// Targets: making the word game with the shipped catalogue 5 ms on the main thread, numbering
// 5,000 levels 5 ms; the dictionary's main-thread share 3 ms, its parse 40 ms, the hand-over
// 0.05 ms, 10,000 look-ups 1 ms; a wheel drag frame with a letter joining 0.15 ms; the largest
// grid's setup from warm pools 1.5 ms and the 16-word list's 1 ms.
namespace
{
using Lexicrest::LC_GameController;

// No camera draws: the null renderer's clears are not the word game's.
void QuietCameras()
{
    for (engine::Camera* camera : engine::FindObjectsOfType<engine::Camera>())
        camera->SetEnabled(false);
}

// The controller alone on an object, made from `settings`: numbering, save read, job scheduled.
void MakeController(benchmark::State& state, const LC_GameController& settings)
{
    engine::GameObject* holder = engine::GameObject::Create("Holder");
    // Switched off before the source is made below it, so the source is inactive in the hierarchy
    // while its settings are filled in.
    holder->SetActive(false);
    engine::GameObject* source = engine::GameObject::Create("Source", holder->GetTransform());
    auto* controller = source->AddComponent<LC_GameController>();
    controller->packInfos = settings.packInfos;
    controller->wordFile = settings.wordFile;
    for (auto _ : state)
    {
        engine::GameObject* live = engine::Instantiate(*source);
        // Undoing the creation stays untimed. The copy is destroyed at once, so it does not
        // overlap with the next one, and running one queued job per copy keeps scheduled
        // dictionary jobs from piling up.
        state.PauseTiming();
        engine::Object::DestroyImmediate(live);
        engine::JobSystem::RunOneQueued();
        state.ResumeTiming();
    }
}

void BM_CreateWordGameController(benchmark::State& state)
{
    engine::TestWorld world;
    LC_GameController settings;
    const WordGameCatalogue catalogue = WordGameCatalogue::Load();
    settings.packInfos = catalogue.packInfos;
    settings.wordFile = WordGameCatalogue::LoadExtraWords();
    MakeController(state, settings);
}
BENCHMARK(BM_CreateWordGameController)->Unit(benchmark::kMillisecond);

void BM_CreateWholeWordGame(benchmark::State& state)
{
    engine::TestWorld world;
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    // The template is fetched ahead of the loop, so instantiating it is all that gets timed.
    engine::GameObject* prefab = LexicrestPrefab::Template();
    for (auto _ : state)
    {
        engine::GameObject* live = engine::Instantiate(*prefab);
        state.PauseTiming();
        engine::Object::DestroyImmediate(live);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CreateWholeWordGame)->Unit(benchmark::kMillisecond);

void BM_NumberFiveThousandLevels(benchmark::State& state)
{
    engine::TestWorld world;
    LC_GameController settings;
    const std::string level = R"({"id":"x","type":1,"letters":"ART","words":[{"word":"ART"}]})";
    // 10 packs of 10 categories with 50 files each make 5,000 levels. Each has its own TextAsset
    // but the same tiny text, so the number of levels and not their size sets the cost.
    for (int p = 0; p < 10; ++p)
    {
        auto pack = std::make_shared<Lexicrest::PackInfo>();
        for (int c = 0; c < 10; ++c)
        {
            auto category = std::make_shared<Lexicrest::CategoryInfo>();
            for (int l = 0; l < 50; ++l)
                category->levelFiles.push_back(std::make_shared<const Lexicrest::TextAsset>(Lexicrest::TextAsset{"x", level}));
            pack->categoryInfos.push_back(category);
        }
        settings.packInfos.push_back(pack);
    }
    settings.wordFile = std::make_shared<const Lexicrest::TextAsset>(Lexicrest::TextAsset{"w", ""});
    MakeController(state, settings);
}
BENCHMARK(BM_NumberFiveThousandLevels)->Unit(benchmark::kMillisecond);

void BM_DictionaryMainThreadShare(benchmark::State& state)
{
    engine::TestWorld world;
    for (auto _ : state)
    {
        auto file = WordGameCatalogue::LoadExtraWords();
        Lexicrest::LoadExtraWordsWorker worker(file->text);
        state.PauseTiming();
        // The benchmark thread runs the queued parse itself while the clock is paused, and goes on
        // until this worker is done, so its job does not reach into the next pass.
        while (!worker.IsCompleted())
            engine::JobSystem::RunOneQueued();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DictionaryMainThreadShare)->Unit(benchmark::kMillisecond);

void BM_DictionaryParse(benchmark::State& state)
{
    engine::TestWorld world;
    const std::string text = WordGameCatalogue::LoadExtraWords()->text;
    for (auto _ : state)
    {
        // An empty set per pass: in a reused one every word would already be present from the
        // second pass on, and inserting new words would no longer be measured.
        Lexicrest::WordSet words;
        Lexicrest::LoadExtraWordsWorker::ParseInto(text, words);
        benchmark::DoNotOptimize(words.size());
    }
}
BENCHMARK(BM_DictionaryParse)->Unit(benchmark::kMillisecond);

void BM_DictionaryHandOver(benchmark::State& state)
{
    engine::TestWorld world;
    const std::string text = WordGameCatalogue::LoadExtraWords()->text;
    for (auto _ : state)
    {
        state.PauseTiming();
        // The worker is made and its parse run to the end with the clock paused, so that TakeWords
        // is timed alone, on a finished set.
        Lexicrest::LoadExtraWordsWorker worker(text);
        while (!worker.IsCompleted())
            engine::JobSystem::RunOneQueued();
        state.ResumeTiming();
        std::unique_ptr<Lexicrest::WordSet> words = worker.TakeWords();
        benchmark::DoNotOptimize(words.get());
        state.PauseTiming();
        // The set belongs to this function once taken. Freeing a whole dictionary could swamp the
        // tiny hand-over, so it happens with the clock paused.
        words.reset();
        state.ResumeTiming();
    }
}
// Each hand-over needs a whole parse first, outside the timing: a few iterations tell enough.
BENCHMARK(BM_DictionaryHandOver)->Unit(benchmark::kMicrosecond)->Iterations(30);

void BM_DictionaryTenThousandLookUps(benchmark::State& state)
{
    engine::TestWorld world;
    Lexicrest::WordSet words;
    Lexicrest::LoadExtraWordsWorker::ParseInto(WordGameCatalogue::LoadExtraWords()->text, words);
    std::vector<std::string> probes;
    // Odd indices give the same word, even ones distinct strings such as qzx0 and qzx2, 5,000 of
    // each. They are built ahead so that making strings is not timed.
    for (int i = 0; i < 10000; ++i)
        probes.push_back(i % 2 ? "star" : "qzx" + std::to_string(i));
    for (auto _ : state)
    {
        int hits = 0;
        for (const std::string& probe : probes)
            hits += words.contains(probe);
        benchmark::DoNotOptimize(hits);
    }
}
BENCHMARK(BM_DictionaryTenThousandLookUps)->Unit(benchmark::kMillisecond);

// The shipped word game at one of its levels, with no camera drawing.
struct LiveGame
{
    explicit LiveGame(int level)
    {
        // The order matters: the screen size is set before the game is made, the cameras are
        // quieted after the prefab has brought them in, a frame passes for the game to wake and
        // start before StartLevel, and a second then lets the new level settle.
        engine::Screen::SetResolution(1080, 1920);
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        live = LexicrestPrefab::Instantiate();
        game = live->GetComponent<LC_GameController>();
        QuietCameras();
        world.Step();
        game->StartLevel(level);
        world.StepSeconds(1.f);
    }
    // As a member it exists before the constructor body runs, and being declared first it is
    // destroyed last. The two pointers below do not own what they point to.
    engine::TestWorld world;
    engine::GameObject* live = nullptr;
    LC_GameController* game = nullptr;
};

void BM_WheelDragFrameWithALetterJoining(benchmark::State& state)
{
    LiveGame play(29); // seven letters
    Lexicrest::LetterWheel& wheel = *play.game->letterWheel;
    const size_t letters = wheel.LetterUIs().size();
    size_t next = 0;
    for (auto _ : state)
    {
        // Each timed pass has to add one letter. Once all have joined, the selection is cleared
        // and half a second is stepped untimed; with seven letters that happens at passes 8, 15
        // and so on.
        if (next == letters)
        {
            state.PauseTiming();
            wheel.ClearSelectedLetters();
            play.world.StepSeconds(0.5f);
            next = 0;
            state.ResumeTiming();
        }
        // The pointer is put at the next letter's own position, so that letter is the one to join.
        // The frame step after it is part of the time.
        wheel.UpdateSelection(wheel.LetterUIs()[next++]->RectT()->AnchoredPosition());
        play.world.Step();
    }
    state.counters["letters"] = double(letters);
}
BENCHMARK(BM_WheelDragFrameWithALetterJoining)->Unit(benchmark::kMicrosecond);

void SetUpBoard(benchmark::State& state, int level, bool grid)
{
    LiveGame play(level);
    Lexicrest::ActiveLevel active = *play.game->CurrentActiveLevel();
    // The two boards are different classes, so each arm is cast to WordBoard to give the
    // conditional a single type.
    Lexicrest::WordBoard& board = grid ? static_cast<Lexicrest::WordBoard&>(*play.game->wordBoardGrid)
                                       : static_cast<Lexicrest::WordBoard&>(*play.game->wordBoardList);
    board.Setup(active); // warm pools
    for (auto _ : state)
    {
        board.Setup(active);
        engine::Canvas::ForceUpdateCanvases(); // one layout pass
    }
}

void BM_SetUpLargestGrid(benchmark::State& state)
{
    // The level number is fixed here, as is the 35 below: if the catalogue changes, both have to
    // be chosen again for the benchmark names to stay true.
    SetUpBoard(state, 40, true);
}
BENCHMARK(BM_SetUpLargestGrid)->Unit(benchmark::kMillisecond);

void BM_SetUpSixteenWordList(benchmark::State& state)
{
    SetUpBoard(state, 35, false);
}
BENCHMARK(BM_SetUpSixteenWordList)->Unit(benchmark::kMillisecond);

} // namespace

// Defines main, which reads the benchmark flags and runs what the BENCHMARK lines above
// registered.
BENCHMARK_MAIN();
