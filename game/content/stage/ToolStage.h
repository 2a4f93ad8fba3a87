#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/testing/TouchScript.h"
#include "game/content/stage/StagePlayer.h"
#include "game/content/stage/ToolStageOptions.h"
#include "game/core/LevelData.h"
#include "game/core/ToolType.h"

#include <memory>
#include <string>
#include <vector>

class CharacterControls;
class GameManager;
class GameplayController;
class GameplayWorldRefs;
namespace engine
{
class Camera;
}

// The in-level scene built by code, for the tool tests and the app's `--stage` review: the main
// camera with the rig, light, the chair, InputManager and the event system, the game manager
// with the game data and the skin picker, and the in-level controller with every procedure.
// It plays the day loop's part: Initialize once; per level the customer (instantiated, made
// GameConst::CurrentCharacter, dressed), LoadGame, the first tool 0.5 s later, each next one
// 1.5 s after a completion; Next and reset as the HUD's buttons would.
//
// With `play` each shown tool's StagePlayer plays it by touch through the input injection. What
// happens goes to the events record ("tool_shown", "progress", "next_offered",
// "tool_completed", "stage_done" and the players' phases) and to Events().
class ToolStage : public engine::Behaviour
{
    ENGINE_COMPONENT(ToolStage)

public:
    struct Event
    {
        int frame = 0;
        std::string name;
        ToolType tool = ToolType::Tool1;
        float progress = 0.f;
        bool complete = false;
    };

    ToolStage() = default;
    // A copy (Instantiate) plays nothing until it is given a level.
    ToolStage(const ToolStage& other) : engine::Behaviour(other), m_Options(other.m_Options) {}

    static ToolStage* Build(const ToolStageOptions& options);
    // The level of these tools in play order, with drawn variant numbers.
    static LevelDataPtr MakeLevel(std::vector<ToolType> tools);

    // A fresh customer for `level` and its first tool 0.5 s later (the previous customer goes).
    void StartLevel(LevelDataPtr level);
    // The nail step: the hand with a drawn nail model and the cutter, the camera above them.
    void StartNails();
    // The HUD's buttons.
    void PressNext();
    void PressReset();
    // The shown tool's player starts over (after a reset, as a person would look again); the
    // finger is lifted first.
    void RestartPlayer();
    // Players on or off from now on (off: the finger is the caller's, e.g. a test's).
    void SetPlaying(bool play);

    GameplayController& Gameplay() const;
    GameManager& Manager() const;
    CharacterControls* Customer() const;
    engine::Camera* MainCamera() const;
    StageView View() const;
    const std::vector<Event>& Events() const { return m_Events; }
    // The frame of the first event of that name (and tool), or -1.
    int FrameOf(const std::string& name, ToolType tool) const;
    bool Done() const { return m_Done; }
    engine::TouchScript& Finger() { return m_Finger; }

    void Update() override;
    void OnDestroy() override;
    void RemapReferences(const engine::ReferenceRemap& remap) override;

private:
    static void BuildFaceFixTutorial(GameplayWorldRefs& world);
    void Record(const std::string& name, ToolType tool, float progress = 0.f, bool complete = false);
    void Listen();
    void OnToolShown(ToolType tool);
    void OnProgress(ToolType tool, float progress, bool complete);
    void OnNextOffered(ToolType tool);
    void OnToolCompleted(ToolType tool);
    void OnLevelDone();

    ToolStageOptions m_Options;
    engine::Ref<GameplayController> m_Gameplay;
    engine::Ref<GameManager> m_Manager;
    engine::Ref<engine::Camera> m_Camera;
    engine::Ref<engine::GameObject> m_Customer;
    std::vector<Event> m_Events;
    std::unique_ptr<StagePlayer> m_Player;
    engine::TouchScript m_Finger{0};
    std::string m_LastPhase;
    bool m_Done = false;
    int m_DoneFrame = -1;
};
