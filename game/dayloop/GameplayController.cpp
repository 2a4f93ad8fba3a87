/*
 * Runs one customer's level as a sequence of tools: it builds the customer from the chosen look,
 * loads her level art, shows the level's tools one after another and ends the level after the
 * last. SetUpCharacter must come before LoadGame, because the loading steps work on the current
 * customer it stores, and StartGame then shows the first tool. A tool's completion, or the Next
 * button, leads to ShowNextTool, which advances currentToolIndex and either schedules the next
 * ShowTool or moves to the level's end. The isToolComplete flag is held during that hand-over, so
 * repeated completions and resets are ignored until the next tool appears. Progress reports pass
 * through here to the HUD, the level's progress record and the report events.
 */
#include "game/dayloop/GameplayController.h"

#include "engine/core/EventsRecord.h"
#include "engine/log/Debug.h"
#include "engine/math/Random.h"
#include "engine/object/Instantiate.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/character/CharacterControls.h"
#include "game/character/camera/CameraController.h"
#include "game/character/beard/CharacterBeard.h"
#include "game/character/MaleCharacterControls.h"
#include "game/character/face/CharacterEyebrow.h"
#include "game/character/face/CharacterEyesControls.h"
#include "game/character/face/CharacterFaceSkin.h"
#include "game/character/face/CharacterHeadControls.h"
#include "game/core/assets/EyebrowLevelsRefs.h"
#include "game/core/GameConst.h"
#include "game/core/HapticsController.h"
#include "game/core/SoundsController.h"
#include "game/core/TweenExt.h"
#include "game/core/Utils.h"
#include "game/dayloop/EventsManager.h"
#include "game/dayloop/GameManager.h"
#include "game/dayloop/GameplayWorldRefs.h"
#include "game/dayloop/progress/LevelProgress.h"
#include "game/dayloop/progress/LevelProgressHandlerV2.h"
#include "game/dayloop/ui/GameplayView.h"
#include "game/dayloop/ui/ParticleController.h"
#include "game/salon/accessories/AccessoriesView.h"
#include "game/services/ads/QuorvelKitAds.h"
#include "game/services/analytics/AnalyticsCaller.h"
#include "game/tools/eyemakeup/DiyEyeMakeUp.h"
#include "game/tools/blackheads/CharacterBlackheads.h"
#include "game/tools/framework/AbstractProcedure.h"
#include "game/tools/framework/AbstractTool.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>

namespace
{
constexpr float kFirstToolDelay = 0.5f;
constexpr float kNextToolDelay = 1.5f;
constexpr float kToolSlideSeconds = 0.2f;
constexpr float kHideRise = 10.f;
// Used both for the upward move and for the timer that puts the tool away, so the tool disappears
// as it reaches the top.
constexpr float kHideSeconds = 0.5f;
constexpr float kResetMoveSeconds = 1.f;
constexpr float kLevelCompletedDelay = 1.f;
// The blackheads of a level: 5 to 19 small ones, 2 to 4 large ones (upper ends included).
constexpr int kSmallBlackheadsMin = 5, kSmallBlackheadsMax = 19;
// Both bounds are inclusive, so LoadLevel adds 1 to the upper one when it draws from the integer
// Range, whose upper end is exclusive.
constexpr int kMajorBlackheadsMin = 2, kMajorBlackheadsMax = 4;

// Accepts a null component, so callers can pass a reference's Get() without checking it first.
void SetActive(engine::Component* component, bool active)
{
    if (component && component->GetGameObject())
        component->GetGameObject()->SetActive(active);
}
} // namespace

// Prepares the procedures and the HUD once the scene references are set; without them it logs and
// leaves everything untouched. The order matters: the Tool2 slot gets its final occupant before
// the loop at the end initialises whatever the slots hold.
void GameplayController::Initialize()
{
    GameplayWorldRefs* world = m_GameplayWorldRefs.Get();
    if (!world)
    {
        engine::Debug::LogError("GameplayController: no scene references to initialise the tools with");
        return;
    }
    // Runs before the Tool2 slot is refilled, so the procedure that gives up its place is hidden
    // as well; after the swap the loop over the slots would no longer reach it.
    HideAllTools();
    if (GameConst::DiyMakeUpEnabled)
    {
        if (m_GameplayView)
            m_GameplayView->UpdateDiyMakeupState(true);
        // The DIY make-up takes over the Tool2 slot, so level loading, showing and resetting reach
        // it like any other procedure. The size check keeps a shorter tool list from being indexed
        // past its end.
        if (world->m_Tools.size() > size_t(ToolType::Tool2) && world->m_DiyEyeMakeUp)
            world->m_Tools[size_t(ToolType::Tool2)] = world->m_DiyEyeMakeUp;
    }
    else
    {
        if (m_GameplayView)
            m_GameplayView->UpdateDiyMakeupState(false);
        SetActive(world->m_DiyEyeMakeUp.Get(), false);
    }
    BindHud();
    for (const engine::Ref<AbstractProcedure>& procedure : world->m_Tools)
        if (AbstractProcedure* live = procedure.Get())
            live->Initialize();
}

// Creates the customer from the look picked in GameConst::m_PickAvatar, taken from the VIP looks
// on a VIP level and the ordinary ones otherwise. It stores her as the current character, decides
// on an accessory offer and then dresses her. If the manager, the looks or the template are
// missing, it logs and creates no one.
void GameplayController::SetUpCharacter()
{
    GameManager* manager = Singleton<GameManager>::Instance();
    GameplayWorldRefs* world = m_GameplayWorldRefs.Get();
    if (!manager || !world)
    {
        engine::Debug::LogError("GameplayController: no game manager or scene references to seat a customer with");
        return;
    }
    const auto& looks = manager->isVIPLevel ? manager->m_VIPCharacterInfo : manager->m_CharacterInfo;
    if (!looks || looks->characterTones.empty())
    {
        engine::Debug::LogError("GameplayController: no customer looks");
        return;
    }
    const int count = int(looks->characterTones.size());
    int pick = GameConst::m_PickAvatar;
    if (pick < 0 || pick >= count)
    {
        engine::Debug::LogError("GameplayController: customer " + std::to_string(pick) + " is not among the " +
                                std::to_string(count) + " looks; taking it modulo their count");
        // Wraps negative picks too, since % keeps the sign in C++. With 5 looks, 7 becomes 2, and
        // -1 becomes (-1 + 5) % 5 = 4. The count cannot be zero here because an empty list has
        // already returned.
        pick = ((pick % count) + count) % count;
    }
    const CharacterTone& tone = looks->characterTones[size_t(pick)];
    const engine::GameObject* templateObject = tone.character.Get();
    if (!templateObject)
    {
        engine::Debug::LogError("GameplayController: look " + std::to_string(pick) + " has no customer template");
        return;
    }

    engine::GameObject* customer = engine::Instantiate(*templateObject, world->m_CharactersContainer.Get());
    customer->GetTransform()->SetLocalPosition(engine::Vec3::zero);
    customer->GetTransform()->SetLocalRotation(engine::QuaternionIdentity);
    world->currentCharacter = customer->GetTransform();
    // Has to be set before DecideAccessory, which reads the gender from the current character on
    // VIP levels. The search includes inactive children.
    GameConst::CurrentCharacter = customer->GetComponentInChildren<CharacterControls>(true);

    const Accessory* accessory = nullptr;
    // Cleared first because DecideAccessory does not write it on every path: a VIP customer who
    // gets no offer leaves it as it was.
    canShowAccessoryView = false;
    DecideAccessory();
    if (canShowAccessoryView)
        if (AccessoriesView* offer = world->accessoriesView.Get(); offer && GameConst::CurrentCharacter)
        {
            accessory = offer->SetNextAccessory(GameConst::CurrentCharacter->hairsOverEarsIndexes);
            // No entry fits her: nothing is offered, as without the screen.
            canShowAccessoryView = accessory != nullptr;
        }
    // The accessory is null when nothing is offered, so the customer is set up with her look
    // alone.
    if (CharacterControls* controls = GameConst::CurrentCharacter.Get())
        controls->SetUpCharacter(tone, accessory);
    else
        engine::Debug::LogError("GameplayController: the customer template has no CharacterControls");
    // Taken from the digit that ends the object's name, so renaming a customer template changes
    // her avatar type.
    GameConst::m_PickAvatarType = AvatarTypeOf(customer->Name());
}

// Connects the HUD's events to this controller. Each handler is removed before it is added, so
// calling this again leaves one subscription per event and a single click does not skip two tools.
void GameplayController::BindHud()
{
    GameplayView* hud = m_GameplayView.Get();
    if (!hud)
        return;
    hud->m_ResetClicked.Remove(this, &GameplayController::ResetButtonClicked);
    hud->m_SetNextTool.Remove(this, &GameplayController::SetNextTool);
    hud->m_RetryClicked.Remove(this, &GameplayController::RetryClicked);
    hud->m_ToolMenuButtonClicked.Remove(this, &GameplayController::ToolMenuButtonClicked);
    hud->NextButtonClickedEvent.Remove(this, &GameplayController::NextButtonClicked);
    hud->m_ResetClicked.Add(this, &GameplayController::ResetButtonClicked);
    hud->m_SetNextTool.Add(this, &GameplayController::SetNextTool);
    hud->m_RetryClicked.Add(this, &GameplayController::RetryClicked);
    hud->m_ToolMenuButtonClicked.Add(this, &GameplayController::ToolMenuButtonClicked);
    hud->NextButtonClickedEvent.Add(this, &GameplayController::NextButtonClicked);
}

// Decides whether the accessories screen follows the last tool. VIP levels alternate through
// isVipAccessoryAvailable, while ordinary levels go by the level number.
void GameplayController::DecideAccessory()
{
    const GameManager* manager = Singleton<GameManager>::Instance();
    const GameDataController* data = manager ? manager->m_GameData.Get() : nullptr;
    const GameplayWorldRefs* world = m_GameplayWorldRefs.Get();
    // Without the offer screen in the scene no accessory is offered.
    const bool offerExists = world && world->accessoriesView;
    if (manager && manager->isVIPLevel)
    {
        const CharacterControls* hub = GameConst::CurrentCharacter.Get();
        const bool male = hub && hub->gender == CharacterGender::Male;
        // The flag is used up by an offer and restored by the next VIP customer, who gets none. A
        // male customer never uses it up: he leaves it set, so the offer waits for the next VIP
        // customer who is not male.
        if (isVipAccessoryAvailable && !male)
        {
            isVipAccessoryAvailable = false;
            canShowAccessoryView = offerExists;
        }
        else
        {
            isVipAccessoryAvailable = true;
        }
        return;
    }
    const int level = data ? data->m_LevelNumber : 0;
    const int every = GameConst::AccessoryAvailableAfterLevels;
    // With an interval of 4, level 6 gives 5 % 4 = 1 and gets the offer, then levels 10 and 14;
    // levels 1 to 5 never do. Checking every > 0 first avoids a division by zero. Without game
    // data the level counts as 0 and nothing is offered.
    canShowAccessoryView = offerExists && level > 5 && every > 0 && (level - 1) % every == 1;
}

// Takes the level from the game data, gives the progress handler its tool list and starts a new
// progress record before the art is loaded. The customer must already be seated, because her
// brows, blackheads, beard and face material are all looked up through her.
void GameplayController::LoadGame()
{
    GameManager* manager = Singleton<GameManager>::Instance();
    GameDataController* data = manager ? manager->m_GameData.Get() : nullptr;
    if (!data || !data->m_LevelData)
    {
        engine::Debug::LogError("GameplayController: no level to load");
        return;
    }
    m_LevelData = data->m_LevelData;
    if (m_GameplayView && m_GameplayView->levelProgressHandler)
        m_GameplayView->levelProgressHandler->Initialize(m_LevelData->m_Tools);
    m_CurrentLevelProgress = std::make_shared<LevelProgress>(m_LevelData);
    LoadLevel();
    const CharacterControls* hub = GameConst::CurrentCharacter.Get();
    const CharacterFaceSkin* face = hub ? hub->m_Face.Get() : nullptr;
    const engine::SkinnedMeshRenderer* renderer = face ? face->m_FaceRenderer.Get() : nullptr;
    if (const std::shared_ptr<engine::Material> makeup = renderer ? Utils::FindMaterial(*renderer, "makeup") : nullptr)
    {
        // Both details are written as 0 or 1 on each load, so a value set for an earlier level
        // does not stay on the material when this level lacks Tool4 or Tool5.
        makeup->SetFloat("_PimplesDetail", m_LevelData->HasTool(ToolType::Tool4) ? 1.f : 0.f);
        makeup->SetFloat("_FaceHairDetail", m_LevelData->HasTool(ToolType::Tool5) ? 1.f : 0.f);
    }
}

// Builds the customer's level art and then hands the level to the procedures. The art comes first
// so that procedures find brows, blackheads and beard in place when their own LoadLevel runs.
void GameplayController::LoadLevel()
{
    GameplayWorldRefs* world = m_GameplayWorldRefs.Get();
    if (!world || !m_LevelData)
        return;
    const LevelData& level = *m_LevelData;
    LoadEyebrow();
    // Blackheads before the procedures, which read them.
    engine::Transform* customer = world->currentCharacter.Get();
    blackheads = customer ? customer->GetGameObject()->GetComponentInChildren<CharacterBlackheads>(true) : nullptr;
    if (CharacterBlackheads* live = blackheads.Get(); live && level.HasTool(ToolType::Tool6))
        live->GenerateLevel(engine::Random::Range(kSmallBlackheadsMin, kSmallBlackheadsMax + 1),
                            engine::Random::Range(kMajorBlackheadsMin, kMajorBlackheadsMax + 1));
    else if (live)
    {
        // A level without Tool6 still gets two empty containers, so the major and small references
        // point to objects of this level instead of to cleared ones.
        live->Clear();
        live->m_MajorBlackheads = CharacterBlackheads::CreateEmptyObject("Major", live->GetTransform())->GetTransform();
        live->m_SmallBlackheads = CharacterBlackheads::CreateEmptyObject("Minor", live->GetTransform())->GetTransform();
    }
    LoadBeard();
    for (size_t i = 0; i < world->m_Tools.size(); ++i)
        if (AbstractProcedure* procedure = world->m_Tools[i].Get())
        {
            // The slot number itself is read as the ToolType here, so the order of m_Tools has to
            // follow the enum. Each procedure is told whether the level uses it before it loads
            // the level.
            procedure->m_IsToolInUse(level.HasTool(ToolType(int(i))));
            procedure->LoadLevel(level);
        }
}

// Opens play: shows the HUD, hides the procedures and brings in the first tool after half a
// second. The attempt number is raised before the start is recorded, so the record already counts
// this attempt.
void GameplayController::StartGame()
{
    isGameStarted = true;
    if (m_GameplayView)
        m_GameplayView->Display();
    HideAllTools();
    currentToolIndex = 0;
    if (m_LevelData && m_LevelData->m_Tools.empty())
    {
        // Nothing to show: the level finishes as after its last tool.
        engine::Debug::LogWarning("GameplayController: level " + std::to_string(m_LevelData->m_LevelNumber) +
                                  " has no tools; it is completed at once");
        // With no tools, the index goes from 0 to 1, which is not below the count of 0, so
        // ShowNextTool takes its last-tool branch. The completion it reports carries Tool1, the
        // fallback of CurrentToolType.
        ShowNextTool();
    }
    else
    {
        StartRoutine(FirstToolAfter(kFirstToolDelay));
    }
    GameManager* manager = Singleton<GameManager>::Instance();
    if (GameDataController* data = manager ? manager->m_GameData.Get() : nullptr)
    {
        data->IncrementAttemptNumber();
        RecordLevelStart(*manager, *data);
    }
    AnalyticsCaller::LevelStarted();
}

// Writes the start of the level to the events record, with the tools by name in playing order. On
// a VIP level a served offer is written first. The level number comes from the loaded level, and
// from the game data only when none is loaded.
void GameplayController::RecordLevelStart(const GameManager& manager, const GameDataController& data) const
{
    nlohmann::json tools = nlohmann::json::array();
    if (m_LevelData)
        for (ToolType tool : m_LevelData->m_Tools)
            tools.push_back(ToolTypeName(tool));
    const int level = m_LevelData ? m_LevelData->m_LevelNumber : data.m_LevelNumber;
    if (manager.isVIPLevel)
        engine::EventsRecord::Write("vip_offer", {{"vip", data.m_VIPLevelNumber}, {"choice", "served"}});
    engine::EventsRecord::Write("level_start", {{"level", level},
                                                {"vip_number", data.m_VIPLevelNumber},
                                                {"vip", manager.isVIPLevel},
                                                {"replay", data.isReplay},
                                                {"customer", GameConst::m_PickAvatar},
                                                {"attempt", data.GetAttemptNumber()},
                                                {"tools", tools}});
}

// Reads currentToolIndex after the wait, not at the call, so the tool shown is the one current at
// that moment.
engine::Routine GameplayController::FirstToolAfter(float seconds)
{
    co_await engine::WaitSeconds(seconds);
    ShowTool(currentToolIndex);
}

void GameplayController::LoadFirstTool()
{
    currentToolIndex = 0;
    TweenExt::DOInvoke(this, kFirstToolDelay, [this] { ShowTool(currentToolIndex); });
}

void GameplayController::SetCharacterDisplayState(bool state)
{
    if (GameplayWorldRefs* world = m_GameplayWorldRefs.Get(); world && world->currentCharacter)
        world->currentCharacter->GetGameObject()->SetActive(state);
}

// Strips the level's brows, beard and blackheads from the customer but leaves her in the scene.
// Missing parts are skipped.
void GameplayController::ClearLevelArt()
{
    if (CharacterEyebrow* rig = eyebrow.Get())
        rig->Clear();
    RemoveBeard();
    if (CharacterBlackheads* live = blackheads.Get())
        live->Clear();
}

// Returns true when the current customer is male and has a beard on record, which tells ResetView
// to grow a new one. It returns true even if the container is already gone.
bool GameplayController::RemoveBeard()
{
    CharacterBeard* grown = beard.Get();
    if (!grown || !dynamic_cast<MaleCharacterControls*>(GameConst::CurrentCharacter.Get()))
        return false;
    if (engine::Transform* container = grown->m_BeardContainer.Get())
        engine::Object::DestroyImmediate(container->GetGameObject());
    // The container was destroyed at once and not at the end of the frame, because ResetView calls
    // LoadBeard straight after this returns.
    return true;
}

// Ends the level now or after a delay. A delay of 0 runs in the caller's own call, so
// LevelCompleted has finished when this returns. In both cases the current procedure is released
// only after LevelCompleted.
void GameplayController::ProceedToLevelEndScreen(float delay)
{
    if (delay == 0.f)
    {
        LevelCompleted();
        m_CurrentProcedure = nullptr;
        return;
    }
    TweenExt::DOInvoke(this, delay, [this] {
        LevelCompleted();
        m_CurrentProcedure = nullptr;
    });
}

float GameplayController::CalculateLevelProgress() const
{
    return m_CurrentLevelProgress ? m_CurrentLevelProgress->CalculateLevelProgress() : 0.f;
}

void GameplayController::PlayConfetti(const engine::Vector3& pos)
{
    if (ParticleController* particles = m_ParticleController.Get())
        particles->PlayConfetti(pos);
}

// Shows a tool by its position in the level's list and logs a position outside it.
void GameplayController::ShowTool(int toolIndex)
{
    if (!m_LevelData || toolIndex < 0 || toolIndex >= int(m_LevelData->m_Tools.size()))
    {
        engine::Debug::LogError("GameplayController: the level has no tool " + std::to_string(toolIndex));
        return;
    }
    ShowTool(m_LevelData->m_Tools[size_t(toolIndex)]);
    // Uses the argument and not currentToolIndex: a tool that completes while it is being shown
    // has already advanced the index, and the bar would jump one tile too far.
    if (m_GameplayView && m_GameplayView->levelProgressHandler)
        m_GameplayView->levelProgressHandler->SetPosition(toolIndex);
}

// Brings a tool into play: HUD, guide and completion listener first, then the procedure itself and
// its entry animation. FindProcedureObject throws when no slot holds the type, so the procedure is
// not null below.
void GameplayController::ShowTool(ToolType toolType)
{
    if (m_GameplayView)
        m_GameplayView->ShowTool(toolType);
    EnableGuide(toolType);
    AbstractProcedure* procedure = FindProcedureObject(toolType);
    // From here to the end of the set-up, a completion is only noted. Handled at once, it would
    // run ShowNextTool while m_CurrentProcedure still named the previous procedure.
    m_InShowTool = true;
    m_CompletionWhileShowing = false;
    isNextOffered = false;
    // Subscribed before the procedure is told it is active, so a completion raised from that call
    // is not lost. The listener is removed again in OnProcdureCompleted or ShowNextTool, which
    // keeps it to one per showing.
    procedure->OnProcedureCompleted().Add(this, &GameplayController::OnProcdureCompleted);
    procedure->OnToolStatusChanged(true);
    procedure->GetGameObject()->SetActive(true);
    m_CurrentProcedure = procedure;
    if (AbstractTool* tool = procedure->CurrentTool())
        AnimateTool(*tool);
    engine::PlayerPrefs::SetInt("ToolUnlocked" + std::to_string(int(toolType)), 1);
    EventsManager::OnToolSwitched.Invoke(procedure);
    OnToolShownReport.Invoke(toolType);
    m_InShowTool = false;
    // Replays a completion that arrived during the set-up, now that the flag is down and the
    // current procedure is the right one.
    if (m_CompletionWhileShowing)
    {
        m_CompletionWhileShowing = false;
        OnProcdureCompleted();
    }
}

// Slides the tool to its start point in 0.2 seconds and sets isAllSet when it arrives. A tool with
// no moving part or no start point has nothing to wait for and is ready at once.
void GameplayController::AnimateTool(AbstractTool& tool)
{
    engine::Tweens::Complete(&tool);
    tool.GetGameObject()->SetActive(true);
    SoundsController::PlaySound(SoundType::ToolIn);
    engine::Transform* moving = tool.m_Tool.Get();
    const engine::Transform* start = tool.m_StartPoint.Get();
    if (!moving || !start)
    {
        tool.isAllSet = true;
        return;
    }
    // The callback holds the tool weakly, so it does nothing if the tool is destroyed during the
    // slide.
    engine::Ref<AbstractTool> weak(&tool);
    engine::DOMove(*moving, start->Position(), kToolSlideSeconds)
        .SetEase(engine::Ease::OutQuad)
        .OnComplete(
            [weak]
            {
                if (AbstractTool* live = weak.Get())
                    live->isAllSet = true;
            });
}

void GameplayController::OnProcdureCompleted()
{
    if (m_InShowTool)
    {
        m_CompletionWhileShowing = true;
        return;
    }
    // Unsubscribes before moving on, so a procedure that raises its completion twice is heard
    // once.
    if (AbstractProcedure* procedure = m_CurrentProcedure.Get())
        procedure->OnProcedureCompleted().Remove(this, &GameplayController::OnProcdureCompleted);
    ShowNextTool();
}

// Finishes the current tool and moves on. It does nothing while a hand-over is running or no level
// is loaded. After the last tool isToolComplete stays set until ResetGame clears it, so late
// completions cannot end the level twice.
void GameplayController::ShowNextTool()
{
    if (isToolComplete || !m_LevelData)
        return;
    isToolComplete = true;
    // Read before the index is advanced; afterwards CurrentToolType would name the next tool, and
    // the completion would be reported for the wrong one.
    const ToolType finished = CurrentToolType();
    AbstractProcedure* procedure = m_CurrentProcedure.Get();
    // A tool skipped with Next may still complete later: it must not hand over the next tool.
    if (procedure)
        procedure->OnProcedureCompleted().Remove(this, &GameplayController::OnProcdureCompleted);
    HapticsController::HeavyHapticImpact();
    if (GameManager* manager = Singleton<GameManager>::Instance())
        manager->PlayConfetti();
    CharacterControls* hub = GameConst::CurrentCharacter.Get();
    if (hub && hub->gender == CharacterGender::Female)
        SoundsController::PlayHappySound();
    ++currentToolIndex;
    // Plays at the tool's position before HideTool starts to lift it away.
    if (AbstractTool* tool = procedure ? procedure->CurrentTool() : nullptr; tool && tool->m_Tool)
        PlayConfetti(tool->m_Tool->Position());
    if (hub && hub->m_Eyes)
        hub->m_Eyes->OpenEyes(true);
    DisableNextButton();
    SoundsController::PlaySound(SoundType::ToolComplete);
    OnToolCompletedReport.Invoke(finished);

    // With 3 tools, finishing the first makes the index 1 and schedules the second; finishing the
    // third makes it 3 and falls through to the level's end.
    if (currentToolIndex < int(m_LevelData->m_Tools.size()))
    {
        if (hub && hub->m_Face)
            hub->m_Face->TempSmile();
        if (AbstractTool* tool = procedure ? procedure->CurrentTool() : nullptr)
            HideTool(*tool);
        TweenExt::DOInvoke(this, kNextToolDelay,
                           [this]
                           {
                               // Cleared just before the tool is shown, not after, because a tool
                               // that completes during ShowTool calls ShowNextTool, which would
                               // otherwise return early and leave the level stuck.
                               isToolComplete = false;
                               ShowTool(currentToolIndex);
                           });
        return;
    }
    if (GameplayView* hud = m_GameplayView.Get())
    {
        hud->GetGameObject()->SetActive(false);
        hud->ShowFlash();
    }
    HideAllTools();
    if (canShowAccessoryView)
        if (GameplayWorldRefs* world = m_GameplayWorldRefs.Get(); world && world->accessoriesView)
        {
            world->accessoriesView->Display();
            if (CameraController* camera = m_Camera.Get())
                camera->ResetCameraRotation();
            // Returns without scheduling the level's end, so the accessories screen can stay open
            // for as long as needed. ProceedToLevelEndScreen performs the same closing steps.
            return;
        }
    TweenExt::DOInvoke(this, kLevelCompletedDelay,
                       [this]
                       {
                           LevelCompleted();
                           m_CurrentProcedure = nullptr;
                       });
}

// Tells the customer's face, the report listeners and then the manager that the level is over, and
// asks for the interstitial last. The manager is given a progress of 1, not the value of
// CalculateLevelProgress.
void GameplayController::LevelCompleted()
{
    if (CharacterControls* hub = GameConst::CurrentCharacter.Get(); hub && hub->m_Face)
        hub->m_Face->Happy();
    OnLevelToolsCompletedReport.Invoke();
    if (GameManager* manager = Singleton<GameManager>::Instance())
        manager->LevelCompleted(1.f);
    BK::SDKs::QuorvelKitAds::ShowInterstitial("LevelEnd", 0);
}

// Lifts the tool out of view, then puts it back in its resting place, inactive and ready for its
// next use.
void GameplayController::HideTool(AbstractTool& tool)
{
    engine::Tweens::Complete(&tool);
    // A tool without a moving part (the face fix works on the face itself) rises nowhere, but is
    // put away and told so all the same.
    engine::Vector3 rest(0.f);
    if (engine::Transform* moving = tool.m_Tool.Get())
    {
        moving->GetGameObject()->SetActive(true);
        const engine::Transform* start = tool.m_StartPoint.Get();
        // The resting place is the start point, or the present position without one. A tool at
        // height 3 with its start point at 2 rises to 13 and is then set back to 2.
        rest = start ? start->Position() : moving->Position();
        engine::DOMove(*moving, moving->Position() + engine::Vector3(0.f, kHideRise, 0.f), kHideSeconds).SetEase(engine::Ease::Linear);
    }
    engine::Ref<AbstractTool> weak(&tool);
    TweenExt::DOInvoke(this, kHideSeconds,
                       [weak, rest]
                       {
                           AbstractTool* live = weak.Get();
                           if (!live)
                               return;
                           if (engine::Transform* part = live->m_Tool.Get())
                           {
                               // The move and this timer both last 0.5 seconds, so the move may
                               // still have a step left. Killing it first keeps it from
                               // overwriting the restored position.
                               engine::Tweens::Kill(part);
                               part->SetPosition(rest);
                           }
                           live->GetGameObject()->SetActive(false);
                           live->OnToolStatusChanged(false);
                       });
}

// Switches the HUD's tools and the procedures off at once, without the rise of HideTool and
// without telling the procedures of a status change.
void GameplayController::HideAllTools()
{
    if (m_GameplayView)
        m_GameplayView->HideAllTools();
    if (GameplayWorldRefs* world = m_GameplayWorldRefs.Get())
        for (const engine::Ref<AbstractProcedure>& procedure : world->m_Tools)
            SetActive(procedure.Get(), false);
}

void GameplayController::NextButtonClicked()
{
    ShowNextTool();
    // Also covers the click that ShowNextTool ignores: during a hand-over it returns before
    // reaching its own call to disable the button.
    DisableNextButton();
}

void GameplayController::SetNextTool()
{
    ShowNextTool();
    HapticsController::HeavyHapticImpact();
}

// Starts the current tool over: the meter returns to 0.5, the tool slides back to its start point
// and ResetView undoes its work. It is ignored during a hand-over, when CurrentToolType already
// names the next tool while m_CurrentProcedure is still the finished one.
void GameplayController::ResetButtonClicked()
{
    if (isToolComplete)
        return;
    AngarMeter = 0.5f;
    if (m_GameplayView)
        m_GameplayView->SetAngerMeter(AngarMeter);
    const ToolType tool = CurrentToolType();
    if (AbstractProcedure* procedure = m_CurrentProcedure.Get())
        if (AbstractTool* current = procedure->CurrentTool(); current && current->m_Tool && current->m_StartPoint)
            engine::DOMove(*current->m_Tool, current->m_StartPoint->Position(), kResetMoveSeconds).SetEase(engine::Ease::InBounce);
    ResetView(tool);
    HapticsController::HeavyHapticImpact();
}

// Undoes one tool's work on the customer, then resets the procedure. Tool6 and Tool1 have art on
// the customer to restore first; for other types resetting the procedure is enough. The HUD and
// the report listeners are then told of zero progress.
void GameplayController::ResetView(ToolType toolType)
{
    AbstractProcedure* procedure = m_CurrentProcedure.Get();
    if (toolType == ToolType::Tool6)
    {
        if (CharacterBlackheads* live = blackheads.Get())
            live->ResetBlackhead();
        if (procedure)
            procedure->ResetTool();
    }
    else if (toolType == ToolType::Tool1)
    {
        // The trimmer starts over as on a fresh level: the brows rebuilt, a man's beard grown
        // again, the procedure reset.
        if (CharacterEyebrow* rig = eyebrow.Get())
            rig->Clear();
        // Builds the brows from the level's data again. The number of tweezer hairs is drawn anew,
        // so it can differ from before the reset.
        LoadEyebrow();
        if (RemoveBeard())
            LoadBeard();
        if (CharacterEyebrow* rig = eyebrow.Get())
            rig->AnimateEyehair();
        if (procedure)
            procedure->ResetTool();
    }
    else if (procedure)
    {
        procedure->ResetTool();
    }
    if (m_GameplayView)
        m_GameplayView->SetToolProgress(0.f, toolType, false);
    OnProgressReport.Invoke(toolType, 0.f, false);
}

void GameplayController::RetryClicked()
{
    ResetButtonClicked();
}

// Resets the procedures and the progress bar between levels, and clears isToolComplete. Without
// that last step the flag left by the previous level's final tool would block ShowNextTool in the
// next one.
void GameplayController::ResetGame()
{
    if (GameplayWorldRefs* world = m_GameplayWorldRefs.Get())
        for (const engine::Ref<AbstractProcedure>& procedure : world->m_Tools)
            if (AbstractProcedure* live = procedure.Get())
                live->ResetTool();
    if (LevelProgress* progress = m_CurrentLevelProgress.get())
    {
        progress->m_TrimmerProgress = 0.f;
        progress->m_EyeMakeupProgress = 0.f;
        progress->m_EyeLinerProgress = 0.f;
        progress->m_FaceMaskProgress = 0.f;
    }
    if (m_GameplayView && m_GameplayView->levelProgressHandler)
        m_GameplayView->levelProgressHandler->EmptyList();
    isToolComplete = false;
}

// Searches by each procedure's own m_ToolType, not by slot, and returns the first match. It throws
// instead of returning null, so a tool that is missing from the scene stops the call.
AbstractProcedure* GameplayController::FindProcedureObject(ToolType tool) const
{
    if (const GameplayWorldRefs* world = m_GameplayWorldRefs.Get())
        for (const engine::Ref<AbstractProcedure>& procedure : world->m_Tools)
            if (procedure && procedure->m_ToolType == tool)
                return procedure.Get();
    throw std::runtime_error(std::string(ToolTypeName(tool)) + " not found");
}

// Gives a usable type even when the index is out of range: after the last of 3 tools the index is
// 3 and the third tool is returned. An empty or missing level gives Tool1.
ToolType GameplayController::CurrentToolType() const
{
    if (!m_LevelData || currentToolIndex < 0 || currentToolIndex >= int(m_LevelData->m_Tools.size()))
        return m_LevelData && !m_LevelData->m_Tools.empty() ? m_LevelData->m_Tools.back() : ToolType::Tool1;
    return m_LevelData->m_Tools[size_t(currentToolIndex)];
}

void GameplayController::UpdateCurrentToolProgress(float progress, bool isComplete)
{
    // A tool that raises its completion before its last report (the face mask, the lipstick)
    // reports after the hand-over has moved on: until the next tool shows, a report is the
    // finished tool's, not the next one's. After the last tool, reports are ignored.
    const bool handingOver = isToolComplete && m_LevelData && currentToolIndex < int(m_LevelData->m_Tools.size());
    // With 3 tools, a late report from the first arrives when the index is already 1 and is
    // credited to 1 - 1 = 0. After the third the index is 3, no hand-over is pending, and the
    // range check below drops the report.
    const int index = handingOver ? currentToolIndex - 1 : currentToolIndex;
    if (!m_LevelData || index < 0 || index >= int(m_LevelData->m_Tools.size()))
        return;
    const ToolType tool = m_LevelData->m_Tools[size_t(index)];
    GameplayView* hud = m_GameplayView.Get();
    // Tool8 does not ask the HUD for its timed text, because the condition stops before the call.
    // For Tool6, a false answer leads to a second request further down, with true.
    const bool popped = hud && tool != ToolType::Tool8 && hud->TimerToShowText(false);
    if (LevelProgress* record = m_CurrentLevelProgress.get())
    {
        if (tool == ToolType::Tool2)
            record->m_EyeMakeupProgress = progress;
        else if (tool == ToolType::Tool3)
            record->m_EyeLinerProgress = progress;
        else if (tool == ToolType::Tool4)
            record->m_FaceMaskProgress = progress;
        else if (tool == ToolType::Tool7)
            record->m_FaceFixProgress = progress;
    }
    if (tool == ToolType::Tool6 && hud && !popped)
        hud->TimerToShowText(true);
    // The tile is filled only on a completing report; partial progress goes to the record and the
    // report listeners alone.
    if (isComplete && hud && hud->levelProgressHandler)
        hud->levelProgressHandler->SetCurrentTileProgress(progress);
    OnProgressReport.Invoke(tool, progress, isComplete);
}

void GameplayController::HideCurrentToolUI()
{
    if (m_GameplayView)
        m_GameplayView->HideCurrentToolUI();
    OnToolMenuHiddenReport.Invoke(CurrentToolType());
}

// Stores the trimmer's progress, which UpdateCurrentToolProgress does not record for Tool1.
void GameplayController::UpdateFinalEyebrowProgress(float progress)
{
    if (m_CurrentLevelProgress)
        m_CurrentLevelProgress->m_TrimmerProgress = progress;
}

// May be called repeatedly while a tool is in use: the HUD is told each time, but the offer is
// reported once until DisableNextButton or the next ShowTool clears isNextOffered.
void GameplayController::EnableNextButton(bool /*animate*/)
{
    if (m_GameplayView)
        m_GameplayView->EnableNextButton(false);
    if (isNextOffered)
        return;
    isNextOffered = true;
    OnNextOfferedReport.Invoke(CurrentToolType());
}

void GameplayController::DisableNextButton()
{
    if (m_GameplayView)
        m_GameplayView->DisableNextButton();
    isNextOffered = false;
}

// Passes a choice from the tool menu to the DIY make-up, and only while Tool2 is the current tool.
// Type 1 selects a brush and type 0 a make-up sprite; other types are ignored.
void GameplayController::ToolMenuButtonClicked(int type, int index)
{
    if (!GameConst::DiyMakeUpEnabled || CurrentToolType() != ToolType::Tool2)
        return;
    const GameplayWorldRefs* world = m_GameplayWorldRefs.Get();
    AbstractProcedure* procedure =
        world && world->m_Tools.size() > size_t(ToolType::Tool2) ? world->m_Tools[size_t(ToolType::Tool2)].Get() : nullptr;
    auto* diy = procedure ? dynamic_cast<DiyEyeMakeUp*>(procedure->CurrentTool()) : nullptr;
    if (!diy)
    {
        engine::Debug::LogWarning("GameplayController: the Tool2 slot holds no DIY make-up for the tool menu");
        return;
    }
    if (type == 1)
        diy->SetMakeupBrush(index);
    else if (type == 0)
        diy->SetMakeUpSprite(index);
}

void GameplayController::EnableGuide(ToolType toolType)
{
    CharacterControls* hub = GameConst::CurrentCharacter.Get();
    if (!hub)
        return;
    // All off first: turning a guide off stops the one guide scroll the hub keeps.
    hub->SetWaxStripGuide(false);
    hub->SetBlackheadStripGuide(false);
    hub->SetLipBotoxGuide(false);
    if (toolType == ToolType::Tool5)
        hub->SetWaxStripGuide(true);
    else if (toolType == ToolType::Tool6)
        hub->SetBlackheadStripGuide(true);
    else if (toolType == ToolType::Tool10)
        hub->SetLipBotoxGuide(true);
}

// Returns the last digit of the name once the clone suffix and trailing spaces are removed, or 0
// if it does not end in a digit. "Look12 (Clone)" becomes "Look12" and gives 2, so only the final
// digit counts.
int GameplayController::AvatarTypeOf(std::string name)
{
    if (const size_t clone = name.find("(Clone)"); clone != std::string::npos)
        name.erase(clone, 7);
    // The cast matters because isspace and isdigit are undefined for negative values, which a
    // plain char can hold for characters outside ASCII.
    while (!name.empty() && std::isspace(static_cast<unsigned char>(name.back())))
        name.pop_back();
    return !name.empty() && std::isdigit(static_cast<unsigned char>(name.back())) ? name.back() - '0' : 0;
}

void GameplayController::SetCameraZoom(float normal, float tool)
{
    if (CameraController* camera = m_Camera.Get())
        camera->SetZoom(normal, tool);
}

void GameplayController::SetCameraPosition(int index)
{
    if (CameraController* camera = m_Camera.Get())
        camera->SetCameraPosition(index, 0.5f);
}

// Gives the customer's brow rig its three containers for this level: final, extra and tweezer
// brows. A container the level does not use, or whose art is missing, is filled by an empty
// object, so the rig does not start with a missing one.
void GameplayController::LoadEyebrow()
{
    CharacterControls* customer = GameConst::CurrentCharacter.Get();
    const GameplayWorldRefs* world = m_GameplayWorldRefs.Get();
    const LevelData* level = m_LevelData.get();
    eyebrow = customer ? customer->m_Eyebrows.Get() : nullptr;
    CharacterEyebrow* rig = eyebrow.Get();
    if (!rig || !world || !world->m_EyebrowLevelsRefs || !level)
    {
        engine::Debug::LogError("GameplayController: no customer brows, level art or level to load the brows of");
        return;
    }
    const EyebrowLevelsRefs& art = *world->m_EyebrowLevelsRefs;
    // Brow numbers in the level data start at 1: brow 3 is entry 2, and 0 gives -1, which the
    // lookup logs and answers with null.
    const int index = level->finalEyebrow - 1;
    auto entry = [&](const EyebrowLevelsRefs::Templates& list, const char* name) -> const engine::GameObject* {
        if (index >= 0 && index < int(list.size()) && list[size_t(index)])
            return list[size_t(index)].Get();
        engine::Debug::LogError(std::string("GameplayController: no ") + name + " " + std::to_string(level->finalEyebrow));
        return nullptr;
    };
    // The empty stand-ins go under the customer's root: the rig's Clear leaves them, and they
    // leave with her.
    engine::Transform* customerRoot = world->currentCharacter.Get();
    auto placeholder = [customerRoot](const char* name) {
        return engine::GameObject::Create(name, customerRoot)->GetTransform();
    };

    const engine::GameObject* final = entry(art.FinalEyebrows, "final eyebrow");
    rig->m_FinalEyebrowsContainer = final ? engine::Instantiate(*final, rig->GetTransform())->GetTransform()
                                          : placeholder("Final Eyebrows");
    const bool female = customer->gender == CharacterGender::Female;
    // Raw brows are for female customers only. For a male customer the same rawEyebrow number
    // selects his beard in LoadBeard.
    const engine::GameObject* raw = female && level->rawEyebrow > 0 ? entry(art.RawEyebrows, "raw eyebrow") : nullptr;
    rig->m_ExtraEyebrowsContainer = raw ? engine::Instantiate(*raw, rig->GetTransform())->GetTransform()
                                        : placeholder("Extra Eyebrows");
    if (female && level->tweezerEyebrows > 0)
        rig->GenerateTweezerEyebrowLevelV2(engine::Random::Range(2, 7));
    else
        rig->m_TweezerEyebrowsContainer = placeholder("Tweezer Eyebrows");
    // Comes last, once the containers are assigned.
    rig->Initialize();
}

// Grows a beard only for a male customer on a level that includes Tool1, and keeps it in the beard
// member so that RemoveBeard can find it.
void GameplayController::LoadBeard()
{
    auto* customer = dynamic_cast<MaleCharacterControls*>(GameConst::CurrentCharacter.Get());
    const LevelData* level = m_LevelData.get();
    if (!customer || !level || !level->HasTool(ToolType::Tool1))
        return;
    customer->LoadBeard(level->rawEyebrow);
    beard = customer->m_Beard;
}

// Reacts to a slip of the tool: the meter rises by the size of the move and the head tilts with
// its sign. For y = -0.3 the meter gains 0.3 and the tilt is -0.3. A move of exactly 0 counts as
// 1, so the customer still reacts.
void GameplayController::WrongMove(float y, float /*value*/)
{
    if (y == 0.f)
        y = 1.f;
    SetAngetMeter(std::abs(y));
    CharacterControls* customer = GameConst::CurrentCharacter.Get();
    if (CharacterHeadControls* head = customer ? customer->m_HeadControls.Get() : nullptr)
        head->HeadTilt(y);
}

void GameplayController::SetAngetMeter(float amount)
{
    AngarMeter += amount;
    if (m_GameplayView)
        m_GameplayView->SetAngerMeter(AngarMeter);
}

void GameplayController::SetupNails(const NailModel& model)
{
    if (HandView* hand = m_GameplayWorldRefs ? m_GameplayWorldRefs->m_HandView.Get() : nullptr)
        hand->SetNailMesh(model);
}

void GameplayController::UpdateMeshColliderState()
{
    if (HandView* hand = m_GameplayWorldRefs ? m_GameplayWorldRefs->m_HandView.Get() : nullptr)
        hand->UpdateMeshColliderState(true);
}

void GameplayController::EnableHand()
{
    if (HandView* hand = m_GameplayWorldRefs ? m_GameplayWorldRefs->m_HandView.Get() : nullptr)
        hand->GetGameObject()->SetActive(true);
}

void GameplayController::DisableHand()
{
    if (HandView* hand = m_GameplayWorldRefs ? m_GameplayWorldRefs->m_HandView.Get() : nullptr)
        hand->GetGameObject()->SetActive(false);
}

// Sets the view for the tool at the given position. For Tool6 the hand is shown with its mesh
// collider updated beforehand, and the camera turns to 90 degrees in state 3. For other tools, and
// for positions outside the level, the hand is hidden and the camera goes back to 0 degrees in
// state 1.
void GameplayController::CheckForNailCutter(int toolIndex)
{
    constexpr float kTurnSeconds = 0.5f;
    const bool nails = m_LevelData && toolIndex >= 0 && toolIndex < int(m_LevelData->m_Tools.size()) &&
                       m_LevelData->m_Tools[size_t(toolIndex)] == ToolType::Tool6;
    if (nails)
        UpdateMeshColliderState();
    if (CameraController* camera = m_Camera.Get())
    {
        camera->SetCameraRotation(nails ? 90.f : 0.f);
        camera->SetCameraState(nails ? 3 : 1, kTurnSeconds);
    }
    if (nails)
        EnableHand();
    else
        DisableHand();
}

// Passes the object references held by this controller to the remap. A new Ref member has to be
// added here to take part; the level data and the progress record are shared pointers and are not
// passed.
void GameplayController::RemapReferences(const engine::ReferenceRemap& remap)
{
    remap(m_GameplayWorldRefs);
    remap(m_GameplayView);
    remap(m_Camera);
    remap(m_ParticleController);
    remap(m_CurrentProcedure);
    remap(eyebrow);
    remap(beard);
    remap(blackheads);
}
