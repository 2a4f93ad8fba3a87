// The day loop's screens: the post's photograph of the seated customer (OpenGL, headless), the
// gallery saver's frame (PNG encode and atomic write), the gallery's sixteen decodes, and one
// play frame with the HUD, a pop-up and a coin flight on the null renderer.
#include "engine/core/Screen.h"
#include "engine/math/Random.h"
#include "engine/object/Find.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/render3d/Texture2D.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/content/screens/DayLoopScreens.h"
#include "game/core/ToolType.h"
#include "engine/testing/TestWorld.h"
#include "game/content/GameScenes.h"
#include "game/content/ServiceObjects.h"
#include "game/content/scenes/GameSceneContent.h"
#include "game/dayloop/GameManager.h"
#include "game/dayloop/GameplayController.h"
#include "game/dayloop/GameplayWorldRefs.h"
#include "game/dayloop/photos/RenderCharacterImage.h"
#include "game/dayloop/photos/ScreenshotHandler.h"
#include "game/dayloop/ui/CashAnimation.h"
#include "game/dayloop/ui/GameplayView.h"
#include "game/salon/lobby/MainMenuRefs.h"
#include "game/salon/lobby/MainMenuView.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace
{
// The game scene with its first customer seated, as the loading scene leaves it.
GameManager* SeatFirstCustomer(engine::TestWorld& world)
{
    engine::Screen::SetResolution(1080, 1920);
    RegisterGameScenes();
    BuildServiceObjects();
    engine::SceneManager::Get().LoadScene(GameSceneContent::kBuildIndex);
    world.Step(4);
    GameManager* manager = engine::FindObjectOfType<GameManager>();
    return manager && manager->m_Character ? manager : nullptr;
}

// A 1024 x 1024 picture with a portrait's kind of detail: smooth shading, edges and grain.
std::shared_ptr<engine::Texture2D> PortraitLikePicture()
{
    constexpr int size = 1024;
    auto picture = std::make_shared<engine::Texture2D>(size, size);
    std::vector<engine::Color32> pixels(size_t(size) * size);
    engine::Random::InitState(5);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
        {
            const float dx = float(x - size / 2) / 300.f, dy = float(y - size / 2) / 380.f;
            const bool face = dx * dx + dy * dy < 1.f;
            const float shade = face ? 0.75f + 0.2f * std::cos(dx * 2.f) : 0.55f + 0.3f * float(y) / size;
            const int grain = engine::Random::Range(-6, 7);
            auto channel = [&](float base) { return std::uint8_t(std::clamp(int(base * shade * 255.f) + grain, 0, 255)); };
            pixels[size_t(y) * size + size_t(x)] = face ? engine::Color32(channel(1.f), channel(0.8f), channel(0.7f), 255)
                                                        : engine::Color32(channel(0.95f), channel(0.85f), channel(0.9f), 255);
        }
    picture->SetPixels32(pixels);
    picture->Apply(false);
    return picture;
}

// The saver with a VIP level just ended, so every waiting picture is written.
ScreenshotHandler* SaverAtAVipsEnd()
{
    auto* manager = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    manager->isLevelEnd = manager->isVIPLevel = true;
    return engine::GameObject::Create("ScreenshotHandler")->AddComponent<ScreenshotHandler>();
}

// Frames stepped under the timer; a pop-up and a coin flight are started, untimed, every
// second, before the last ones end.
void StepWithPopUpsAndCoins(benchmark::State& state, engine::TestWorld& world, GameplayView& hud, CashAnimation& counters,
                            const engine::GameObject* origin)
{
    int amount = 1000, frame = 0;
    for (auto _ : state)
    {
        if (frame++ % 60 == 0)
        {
            state.PauseTiming();
            hud.TimerToShowText(true);
            counters.AnimateCoins(origin, amount += 100);
            state.ResumeTiming();
        }
        world.Step();
    }
}

void BM_CharacterPicture(benchmark::State& state)
{
    engine::TestWorld world;
    if (!engine::Platform::Get().StartHeadless())
    {
        state.SkipWithError("no headless OpenGL here");
        return;
    }
    GameManager* manager = SeatFirstCustomer(world);
    RenderCharacterImage* studio =
        manager ? manager->m_Gameplay->m_GameplayWorldRefs->initCharacterRenderTexture.Get() : nullptr;
    if (!studio)
    {
        state.SkipWithError("the game scene seated no customer in a studio");
        return;
    }
    studio->textureDimensions = 1024;
    for (auto _ : state)
        benchmark::DoNotOptimize(studio->GetCharacterPicture());
}
BENCHMARK(BM_CharacterPicture)->Unit(benchmark::kMillisecond)->UseRealTime();

// The saver's frame at a VIP level's end: the waiting picture encoded and written to its slot.
void BM_GallerySaverFrame(benchmark::State& state)
{
    engine::TestWorld world;
    ScreenshotHandler* saver = SaverAtAVipsEnd();
    const auto picture = PortraitLikePicture();
    for (auto _ : state)
    {
        saver->TakeScreenshot(picture);
        saver->LateUpdate();
        if (saver->canTakeScreenshot)
        {
            state.SkipWithError("the picture was not saved");
            break;
        }
    }
    state.counters["PNG bytes"] = double(std::filesystem::file_size(ScreenshotHandler::SlotPath(0)));
}
BENCHMARK(BM_GallerySaverFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// The gallery's load of a full ring: sixteen 1024 x 1024 PNG files decoded into sprites.
void BM_GallerySixteenDecodes(benchmark::State& state)
{
    engine::TestWorld world;
    ScreenshotHandler* saver = SaverAtAVipsEnd();
    const auto picture = PortraitLikePicture();
    for (int slot = 0; slot < 16; ++slot)
    {
        saver->TakeScreenshot(picture);
        saver->LateUpdate();
    }
    for (auto _ : state)
        for (int slot = 0; slot < 16; ++slot)
            if (!ScreenshotHandler::LoadSprite(ScreenshotHandler::SlotPath(slot)))
            {
                state.SkipWithError("a slot did not decode");
                return;
            }
}
BENCHMARK(BM_GallerySixteenDecodes)->Unit(benchmark::kMillisecond)->UseRealTime();

// A frame of play with the first tool in hand, a pop-up on screen and coins flying to the
// counter. Everything the game scene runs in play is in it: the customer, the tools, the salon
// and the screens.
void BM_PlayFrameWithHudPopUpAndCoins(benchmark::State& state)
{
    engine::TestWorld world;
    GameManager* manager = SeatFirstCustomer(world);
    if (!manager)
    {
        state.SkipWithError("the game scene seated no customer");
        return;
    }
    manager->StartGame();
    world.StepSeconds(3.f);
    GameplayView* hud = manager->m_GamePlayView.Get();
    CashAnimation* counters = manager->m_CashAnimation.Get();
    const engine::GameObject* origin = manager->m_MainMenuView->Refs->m_StartButton->GetGameObject();
    if (!hud || !counters || !manager->m_Gameplay->isGameStarted)
    {
        state.SkipWithError("play did not start");
        return;
    }
    StepWithPopUpsAndCoins(state, world, *hud, *counters, origin);
}
BENCHMARK(BM_PlayFrameWithHudPopUpAndCoins)->Unit(benchmark::kMicrosecond);

// The HUD and the counters on their own: a frame with the wax strip's panel up, a pop-up on
// screen and coins flying to the counter. The game scene's whole play frame is beside it.
void BM_HudFrameWithPopUpAndCoins(benchmark::State& state)
{
    engine::TestWorld world;
    engine::Screen::SetResolution(1080, 1920);
    const ScreenKit::Shapes shapes;
    engine::Canvas* canvas = UIBuild::OverlayCanvas("UI", 0);
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    canvas->GetGameObject()->SetActive(false);
    auto* root = static_cast<engine::RectTransform*>(canvas->GetTransform());
    GameplayView* hud = DayLoopScreens::BuildHud(root, shapes);
    CashAnimation* counters = DayLoopScreens::BuildCurrency(root, shapes);
    hud->GetGameObject()->SetActive(true);
    canvas->GetGameObject()->SetActive(true);
    engine::GameObject* origin = engine::GameObject::Create("Origin", root);
    world.Step();
    hud->Display();
    hud->ShowTool(ToolType::Tool5);
    world.StepSeconds(1.f);
    StepWithPopUpsAndCoins(state, world, *hud, *counters, origin);
}
BENCHMARK(BM_HudFrameWithPopUpAndCoins)->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
