// The word game's shell: the first and a later opening from the salon, rebuilding the lists and
// a frame of the shell in motion.
#include "engine/core/Screen.h"
#include "engine/jobs/JobSystem.h"
#include "engine/object/Find.h"
#include "engine/object/GameObject.h"
#include "engine/render3d/Camera.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/EventSystem.h"
#include "game/content/wordgame/LexicrestPrefab.h"
#include "game/wordgame/controller/LC_GameController.h"
#include "engine/render3d/Animator.h"
#include "game/wordgame/host/WordGameWrapper.h"
#include "game/wordgame/phone/PhoneTransitionUI.h"
#include "game/wordgame/popups/LC_PopupManager.h"
#include "game/wordgame/screens/LC_ScreenManager.h"
#include "game/wordgame/ui/LC_UIController.h"

#include <benchmark/benchmark.h>

// Targets: the first opening's frame (the whole word game made, awake and started, catalogue
// numbered, save read, dictionary job scheduled) 30 ms, a later opening 1 ms; rebuilding the pack
// list (3 packs, 8 categories) or a level list (5 items with previews) from warm pools 1 ms; a
// shell frame with the phone animating, backgrounds drifting and a popup fading 0.3 ms.
namespace
{
using Lexicrest::LC_GameController;
using Lexicrest::LC_UIController;

// The salon screen that opens the word game and runs its creation.
class HostScreen : public engine::Behaviour
{
    ENGINE_COMPONENT(HostScreen)
};

engine::Behaviour* Host() { return engine::GameObject::Create("Host")->AddComponent<HostScreen>(); }

void BM_FirstOpeningFrame(benchmark::State& state)
{
    engine::TestWorld world;
    engine::Screen::SetResolution(1080, 1920);
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    LexicrestPrefab::Template(); // built once per run, as the packed resource is
    engine::Behaviour* host = Host();
    for (auto _ : state)
    {
        WordGameWrapper::Show(host, nullptr);
        world.Step(); // the frame the word game wakes and starts in
        state.PauseTiming();
        while (engine::JobSystem::RunOneQueued())
        {
        }
        engine::Object::DestroyImmediate(LC_GameController::Instance()->GetGameObject());
        world.Step();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstOpeningFrame)->Unit(benchmark::kMillisecond);

// A word game made and opened once, closed again, for the benchmarks of a standing shell.
struct Shell
{
    Shell()
    {
        engine::Screen::SetResolution(1080, 1920);
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        host = Host();
        WordGameWrapper::Show(host, nullptr);
        world.StepSeconds(1.5f);
        for (engine::Camera* camera : engine::FindObjectsOfType<engine::Camera>())
            camera->SetEnabled(false);
    }
    engine::TestWorld world;
    engine::Behaviour* host = nullptr;
};

void BM_LaterOpening(benchmark::State& state)
{
    Shell shell;
    LC_GameController::Instance()->HideGame();
    shell.world.StepSeconds(1.f);
    for (auto _ : state)
    {
        WordGameWrapper::Show(shell.host, nullptr);
        state.PauseTiming();
        LC_GameController::Instance()->HideGame();
        shell.world.Step(2);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LaterOpening)->Unit(benchmark::kMillisecond);

void BM_RebuildPackList(benchmark::State& state)
{
    Shell shell;
    LC_UIController& ui = *LC_UIController::Instance();
    ui.UpdateUI(); // warms the pools
    ui.selectedPackInfo = nullptr;
    ui.selectedCategoryInfo = nullptr;
    for (auto _ : state)
        ui.UpdateUI(); // the pack list, and an empty level list
}
BENCHMARK(BM_RebuildPackList)->Unit(benchmark::kMillisecond);

void BM_RebuildLevelList(benchmark::State& state)
{
    Shell shell;
    LC_UIController& ui = *LC_UIController::Instance();
    if (LC_GameController::Instance()->PackInfos().empty())
    {
        state.SkipWithError("no catalogue: run from the repository's root");
        return;
    }
    const auto& pack = LC_GameController::Instance()->PackInfos().front();
    ui.OnCategorySelected(pack, 0);
    state.counters["items"] = double(pack->categoryInfos.front()->LevelDatas.size());
    for (auto _ : state)
        ui.OnCategorySelected(pack, 0);
}
BENCHMARK(BM_RebuildLevelList)->Unit(benchmark::kMillisecond);

void BM_ShellFrame(benchmark::State& state)
{
    Shell shell;
    // The game open over its drifting backdrops, the phone playing its opening clip again (its
    // callbacks cleared) and a popup fading in.
    Lexicrest::PhoneTransitionUI& phone = *LC_UIController::Instance()->phoneTransitionUI;
    auto* popups = WrenfieldGames::LC_PopupManager::Instance();
    for (auto _ : state)
    {
        state.PauseTiming();
        phone.OnAnimationCompleted = nullptr;
        phone.GetGameObject()->SetActive(true);
        phone.animator->Play(Lexicrest::PhoneTransitionUI::OpenState, 0, 0.f);
        popups->Show("not_enough_coins");
        shell.world.Step();
        state.ResumeTiming();
        shell.world.Step();
        state.PauseTiming();
        popups->GetPopupById("not_enough_coins")->Hide(false);
        phone.GetGameObject()->SetActive(false);
        shell.world.StepSeconds(0.3f);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ShellFrame)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
