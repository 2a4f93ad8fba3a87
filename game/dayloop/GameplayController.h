#pragma once
#include "engine/core/Routine.h"
#include "engine/events/Event.h"
#include "engine/math/MathTypes.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "game/core/LevelData.h"
#include "game/core/ToolType.h"

#include <memory>
#include <string>

class AbstractProcedure;
class GameDataController;
class GameManager;
class AbstractTool;
class CameraController;
class CharacterBeard;
class CharacterBlackheads;
class CharacterEyebrow;
class GameplayView;
class GameplayWorldRefs;
class LevelProgress;
class ParticleController;
struct NailModel;

// The in-level controller: it seats the customer of the chosen level, loads the level into
// every tool procedure and shows the level's tools one after another in list order, hearing
// each procedure's completion and moving on. The game manager reaches it as m_Gameplay; the
// tools call back into it for progress, the Next button and the camera.
//
// It drives the HUD (the tool menus, the Next button, the progress bar) and keeps the level's
// progress record; the report events below tell the tool stage and tests the same moments.
class GameplayController : public engine::Behaviour
{
    ENGINE_COMPONENT(GameplayController)

public:
    // Start-up, once: every procedure object deactivated, the DIY make-up procedure put into
    // the Tool2 slot when DIY make-up is on, then Initialize on every procedure in array order.
    void Initialize();
    // Instantiates the chosen look (GameConst::m_PickAvatar of the VIP or normal looks) under the
    // characters container, makes it GameConst::CurrentCharacter, dresses it and records its
    // head shape in GameConst::m_PickAvatarType. No accessory is offered yet.
    void SetUpCharacter();
    // The game data's current level into the face and every procedure.
    void LoadGame();
    void LoadLevel();
    // Play of the loaded level starts: the HUD, the first tool 0.5 s from now, the attempt
    // count and the level-started analytics. A level without tools finishes at once.
    void StartGame();
    // Play of the loaded level starts at its first tool, 0.5 s from now.
    void LoadFirstTool();
    // Shows or hides the customer in the chair.
    void SetCharacterDisplayState(bool state);
    // Clears the face's level art of the last load (eyebrows, blackheads), before a replay loads.
    void ClearLevelArt();
    // After the accessory offer: 0 completes the level at once, else after `delay` seconds.
    void ProceedToLevelEndScreen(float delay);
    void DebugLevelComplete() { LevelCompleted(); }
    // Trimmer 0.9, eye make-up, eyeliner and face mask 0.05 each; the face fix does not count.
    float CalculateLevelProgress() const;
    void PlayConfetti(const engine::Vector3& pos);

    // Showing and handing over.
    void ShowTool(int toolIndex);
    void ShowTool(ToolType toolType);
    void AnimateTool(AbstractTool& tool);
    void OnProcdureCompleted();
    // The current treatment's finishing step, once per treatment: celebrates, then hides the
    // tool and shows the next one 1.5 s later, or ends the level's tools after the last.
    void ShowNextTool();
    void HideTool(AbstractTool& tool);
    void HideAllTools();
    // The HUD's Next button and its set-next event.
    void NextButtonClicked();
    void SetNextTool();

    // The player's reset of the current treatment, and the reset before the next customer. A
    // reset during a hand-over or after the last tool has nothing to reset and is ignored.
    void ResetButtonClicked();
    void RetryClicked();
    void ResetView(ToolType toolType);
    void ResetGame();

    // The first procedure of the scene's m_Tools for the tool kind; throws "<kind> not found".
    AbstractProcedure* FindProcedureObject(ToolType tool) const;
    // The tool kind being shown; Tool1 before a level is loaded.
    ToolType CurrentToolType() const;
    AbstractProcedure* CurrentTool() const { return m_CurrentProcedure.Get(); }

    // What tools report.
    void UpdateCurrentToolProgress(float progress, bool isComplete);
    void UpdateFinalEyebrowProgress(float progress);
    void EnableNextButton(bool animate);
    void DisableNextButton();
    void ToolMenuButtonClicked(int type, int index);
    // The HUD's menu of the current step goes away (the eyeliner's shape list once both eyes are done).
    void HideCurrentToolUI();

    // Camera forwarders of the tools: both orthographic zoom sizes, and a camera step in 0.5 s.
    void SetCameraZoom(float normal, float tool);
    void SetCameraPosition(int index);

    // Per level, before the procedures load: the customer's brows filled from the level art
    // (the final shape; the extra hairs and the stray hairs of a woman whose level has them, or
    // empty containers under her root), then the rig's Initialize.
    void LoadEyebrow();
    // Per level, after the brows: a beard on a man whose level has the trimmer.
    void LoadBeard();
    // A wrong move with the trimmer: the anger meter grows by |y| and the head tilts by y (y of 0
    // counts as 1); `value` has no effect.
    void WrongMove(float y, float value);
    void SetAngetMeter(float amount);

    // The nail-cutting hand: the model's meshes on every finger, convex nail colliders, and the
    // hand shown or hidden. CheckForNailCutter takes the level's tool at `toolIndex` being Tool6
    // as the nail step (the camera turns onto the hand), else turns back and hides the hand.
    // Nothing in the level flow calls SetupNails or CheckForNailCutter.
    void SetupNails(const NailModel& model);
    void UpdateMeshColliderState();
    void EnableHand();
    void DisableHand();
    void CheckForNailCutter(int toolIndex);

    // The head-shape digit a customer template's name ends in; 0 when it ends in none.
    static int AvatarTypeOf(std::string name);

    void RemapReferences(const engine::ReferenceRemap& remap) override;

    // The reports a HUD would show: the tool shown, each progress report (tool, progress,
    // complete), the Next button offered, a treatment finished and the level's tools done.
    engine::Event<ToolType> OnToolShownReport;
    engine::Event<ToolType, float, bool> OnProgressReport;
    engine::Event<ToolType> OnNextOfferedReport;
    engine::Event<ToolType> OnToolCompletedReport;
    engine::Event<> OnLevelToolsCompletedReport;
    engine::Event<ToolType> OnToolMenuHiddenReport;

    engine::Ref<GameplayWorldRefs> m_GameplayWorldRefs;
    engine::Ref<GameplayView> m_GameplayView;
    engine::Ref<CameraController> m_Camera;
    engine::Ref<ParticleController> m_ParticleController;
    // Index into the level's tool list of the treatment being shown.
    int currentToolIndex = 0;
    engine::Ref<AbstractProcedure> m_CurrentProcedure;
    engine::Ref<CharacterEyebrow> eyebrow;
    engine::Ref<CharacterBeard> beard;
    engine::Ref<CharacterBlackheads> blackheads;
    // From a treatment's end until the next one is shown: guards the finishing step.
    bool isToolComplete = false;
    float AngarMeter = 0.5f;
    LevelDataPtr m_LevelData;
    // An accessory will be offered after the last tool of this level.
    bool canShowAccessoryView = false;
    // The Next button is offered (shown) for the current treatment.
    bool isNextOffered = false;
    std::shared_ptr<LevelProgress> m_CurrentLevelProgress;
    // From play start until the day-complete screen closes.
    bool isGameStarted = false;
    // Every second female VIP customer of a run gets the accessory offer.
    bool isVipAccessoryAvailable = false;

private:
    void EnableGuide(ToolType toolType);
    void LevelCompleted();
    void DecideAccessory();
    // The current man's grown beard goes; false when the customer has none to grow.
    bool RemoveBeard();
    void BindHud();
    void RecordLevelStart(const GameManager& manager, const GameDataController& data) const;
    engine::Routine FirstToolAfter(float seconds);

    // A completion raised while ShowTool runs (a chain with nothing to do) waits for ShowTool to
    // finish, so the finishing step acts on the procedure just shown.
    bool m_InShowTool = false;
    bool m_CompletionWhileShowing = false;
};
