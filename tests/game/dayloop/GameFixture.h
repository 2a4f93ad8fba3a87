#pragma once
#include "engine/core/Screen.h"
#include "engine/input/InputInjector.h"
#include "engine/object/Find.h"
#include "engine/object/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/FileUtil.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/testing/TestWorld.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/content/GameScenes.h"
#include "game/dayloop/GameManager.h"
#include "game/dayloop/GameplayController.h"
#include "game/dayloop/GameplayWorldRefs.h"
#include "game/dayloop/loading/LoadingScene.h"
#include "game/dayloop/ui/LevelEndRefs.h"
#include "game/dayloop/ui/LevelEndView.h"
#include "game/salon/lobby/MainMenuRefs.h"
#include "game/salon/lobby/MainMenuView.h"
#include "game/salon/menus/RateUsView.h"
#include "game/salon/menus/RateUsViewRefs.h"
#include "game/salon/unlocks/ToolsUnlockRefs.h"
#include "game/salon/unlocks/ToolsUnlockView.h"
#include "game/services/mediation/LocalMediationSdk.h"
#include "game/services/settings/ServicesSettings.h"
#include "game/tools/framework/NormalProcedure.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// A tool that does nothing by itself: the test completes it when the treatment should end.
class CueTool : public AbstractTool
{
    ENGINE_COMPONENT(CueTool)
public:
    void Initialize() override {}
    void LoadLevel(const LevelData&) override {}
    void ResetTool() override { ++resets; }
    void OnToolStatusChanged(bool status) override { shown = status; }
    void Complete() { m_OnToolCompleted.Invoke(); }

    bool shown = false;
    int resets = 0;
};

// One procedure per tool kind, each a single cue tool with its moving part and rest point,
// under `parent`, at the index of its kind.
inline std::vector<engine::Ref<AbstractProcedure>> MakeCueProcedures(engine::Transform* parent)
{
    std::vector<engine::Ref<AbstractProcedure>> procedures;
    for (int i = 0; i < ToolTypeCount; ++i)
    {
        engine::GameObject* object = engine::GameObject::Create("Procedure" + std::to_string(i + 1), parent);
        auto* procedure = object->AddComponent<NormalProcedure>();
        procedure->m_ToolType = ToolType(i);
        engine::GameObject* toolObject = engine::GameObject::Create("Tool", object->GetTransform());
        auto* tool = toolObject->AddComponent<CueTool>();
        tool->m_Tool = engine::GameObject::Create("Part", toolObject->GetTransform())->GetTransform();
        tool->m_StartPoint = engine::GameObject::Create("Rest", toolObject->GetTransform())->GetTransform();
        procedure->m_Tool = tool;
        object->SetActive(false);
        procedures.emplace_back(procedure);
    }
    return procedures;
}

// The game's own two scenes in a fresh headless engine with a 1080 x 1920 screen, consent given
// (so no dialog covers the lobby) and half-second adverts.
class GameFixture : public ::testing::Test
{
protected:
    explicit GameFixture(unsigned seed = 12345) : m_Seed(seed), m_World(std::in_place, seed) { PrepareFolder(); }

    engine::TestWorld& TestWorld() { return *m_World; }

    // A new run of the game on the same stored progress: the engine is replaced, the data
    // folder's files carried over.
    void Relaunch()
    {
        namespace fs = std::filesystem;
        engine::PlayerPrefs::Close();
        const fs::path keep = fs::temp_directory_path() / ("salon-relaunch-" + std::to_string(::getpid()));
        fs::remove_all(keep);
        fs::copy(m_World->DataFolder(), keep, fs::copy_options::recursive);
        m_World.reset();
        m_World.emplace(m_Seed + 1);
        engine::PlayerPrefs::Close();
        fs::copy(keep, m_World->DataFolder(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        fs::remove_all(keep);
        engine::PlayerPrefs::Reopen();
        engine::Screen::SetResolution(1080, 1920);
    }

    void PrepareFolder()
    {
        engine::Screen::SetResolution(1080, 1920);
        engine::FileUtil::WriteTextAtomic(m_World->DataFolder() / ServicesSettings::FileName,
                                          R"({"local_mediation": {"consent_state": 2, "advert_seconds": 0.5}})");
    }

    // Loading scene to lobby; false when the lobby never opened.
    bool Launch()
    {
        RegisterGameScenes();
        engine::SceneManager::Get().LoadScene(0);
        return StepUntil([this] { return Manager() && StartButtonShown() && !engine::FindObjectOfType<LoadingScene>(); },
                         15.0);
    }

    GameManager* Manager() const { return engine::FindObjectOfType<GameManager>(); }
    GameplayController* Gameplay() const { return Manager()->m_Gameplay.Get(); }
    GameplayWorldRefs* World() const { return Gameplay()->m_GameplayWorldRefs.Get(); }
    MainMenuRefs* Lobby() const { return Manager()->m_MainMenuView->Refs.Get(); }
    LevelEndRefs* Post() const { return Manager()->m_LevelEnd->refs.Get(); }

    static bool Shown(const engine::Component* component)
    {
        return component && component->GetGameObject()->ActiveInHierarchy();
    }
    bool StartButtonShown() const { return Shown(Lobby()->m_StartButton.Get()); }
    bool AdvertOnScreen() const { return LocalMediationSdk::Current().IsAdvertOnScreen(); }

    // The scene's empty tool slots get cue procedures.
    void InstallCueProcedures() { World()->m_Tools = MakeCueProcedures(World()->m_ToolsContainer.Get()); }
    CueTool* CurrentCue() const
    {
        auto* procedure = dynamic_cast<NormalProcedure*>(Gameplay()->m_CurrentProcedure.Get());
        return procedure ? dynamic_cast<CueTool*>(procedure->m_Tool.Get()) : nullptr;
    }

    // Steps frames until `done` holds; false after `seconds` of game time without it.
    bool StepUntil(const std::function<bool()>& done, double seconds = 10.0)
    {
        const double end = engine::Time::SecondsAsDouble() + seconds;
        while (!done())
        {
            if (engine::Time::SecondsAsDouble() > end)
                return false;
            m_World->Step();
        }
        return true;
    }

    // A finger on the button's centre, lifted in the same frame.
    void Tap(const engine::Button* button)
    {
        ASSERT_TRUE(Shown(button));
        const auto corners = static_cast<const engine::RectTransform*>(button->GetTransform())->GetWorldCorners();
        const engine::Vector2 centre((corners[0].x + corners[2].x) / 2.f, (corners[0].y + corners[2].y) / 2.f);
        engine::InputInjector::TouchDown(0, centre);
        engine::InputInjector::TouchUp(0, centre);
        m_World->Step(2);
    }

    // Play by cues: each tool is completed once it has come out (`onTool` hears of it first),
    // until the post's done button is up with no advert over it.
    bool PlayToLevelEnd(const std::function<void()>& onTool = {})
    {
        return StepUntil([&] {
            if (CueTool* cue = CurrentCue(); cue && cue->shown && cue->isAllSet && !Gameplay()->isToolComplete)
            {
                if (onTool)
                    onTool();
                cue->Complete();
            }
            return Shown(Post()->m_DoneButton.Get()) && !AdvertOnScreen();
        }, 30.0);
    }

    // The rating prompt opens over the first level end: the player declines it as soon as the
    // prompt lets her. Nothing happens when it is not up.
    void DeclineRatingIfAsked()
    {
        RateUsView* rating = Manager()->m_RateUsView.Get();
        if (!rating || !rating->m_UIObject || !rating->m_UIObject->GetGameObject()->ActiveInHierarchy())
            return;
        const engine::Button* noThanks = rating->m_Refs ? rating->m_Refs->m_NoThanksButton.Get() : nullptr;
        ASSERT_TRUE(StepUntil([&] { return Shown(noThanks); }, RateUsView::NoThanksDelay + 1.0));
        Tap(noThanks);
        ASSERT_TRUE(StepUntil([&] { return !rating->m_UIObject->GetGameObject()->ActiveInHierarchy(); }, 1.0));
    }

    // One customer from the lobby's start button to the post's done button, played by cues.
    void ServeByCues(const std::function<void()>& onTool = {})
    {
        Tap(Lobby()->m_StartButton.Get());
        ASSERT_TRUE(PlayToLevelEnd(onTool));
        DeclineRatingIfAsked();
        Tap(Post()->m_DoneButton.Get());
    }

    // A finger on a button once it has come in; its guarded action runs after the press's punch.
    void Press(const engine::Button* button)
    {
        const auto settled = [button] { return !engine::Tweens::IsTweening(button->GetTransform()); };
        ASSERT_TRUE(StepUntil(settled, 5.0));
        Tap(button);
        ASSERT_TRUE(StepUntil(settled, 1.0));
        m_World->Step();
    }

    bool LobbyShown() const { return StartButtonShown() || Shown(Lobby()->m_StartVIPCustomerButton.Get()); }
    // After a level's done button: back to the lobby, passing a tool reveal by its Skip button;
    // false when the lobby is not back within `seconds`.
    bool BackToTheLobby(double seconds = 20.0)
    {
        const ToolsUnlockRefs* reveal = Manager()->m_ToolsUnlock->m_Refs.Get();
        const engine::Button* skip = reveal ? reveal->m_SkipButton.Get() : nullptr;
        return StepUntil([&] {
            if (Shown(skip) && !engine::Tweens::IsTweening(skip->GetTransform()))
                Tap(skip);
            return LobbyShown();
        }, seconds);
    }

    unsigned m_Seed;
    std::optional<engine::TestWorld> m_World;
};
