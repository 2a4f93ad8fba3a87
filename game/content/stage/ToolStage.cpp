/*
 * Sets up a scene in which tools can be played without the full game around them, and runs it.
 * Build() creates and wires the objects, then starts a level or the nail step. Gameplay reports
 * come back through the On... handlers, which record events, swap the scripted player for each
 * tool and mark the end. Each Update() lets the player queue finger moves, feeds them out as
 * touches and, if asked to, quits a little after the end.
 */
#include "game/content/stage/ToolStage.h"

#include "engine/core/Application.h"
#include "engine/core/EventsRecord.h"
#include "engine/log/Debug.h"
#include "engine/math/QuaternionMath.h"
#include "engine/math/Random.h"
#include "engine/object/Find.h"
#include "engine/object/GameObject.h"
#include "engine/render3d/Camera.h"
#include "engine/render3d/Light.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/EventSystem.h"
#include "game/character/CharacterControls.h"
#include "game/character/camera/CameraController.h"
#include "game/content/SceneParts.h"
#include "game/content/SoundAssets.h"
#include "game/content/camera/CameraRig.h"
#include "game/content/character/CustomerLayout.h"
#include "game/content/character/CustomerTemplates.h"
#include "game/content/character/FaceTextures.h"
#include "game/content/levelart/LevelArt.h"
#include "game/content/review/RigReview.h"
#include "game/content/salon/SalonDecoration.h"
#include "game/content/stage/StagePlayers.h"
#include "game/content/stage/players/NailsPlayer.h"
#include "game/content/tools/NailKit.h"
#include "game/content/tools/PaintKits.h"
#include "game/content/tools/ToolScene.h"
#include "game/content/tools/ToolSkinCatalogue.h"
#include "game/core/GameConst.h"
#include "game/core/GameDataController.h"
#include "game/core/HapticsController.h"
#include "game/core/InputManager.h"
#include "game/core/PerformaceSettings.h"
#include "game/core/PerformanceOptimizationEvents.h"
#include "game/core/SoundsController.h"
#include "game/core/assets/NailLevelsRefs.h"
#include "game/core/ui/UIBuild.h"
#include "game/dayloop/GameLevelGenerator.h"
#include "game/dayloop/GameManager.h"
#include "game/salon/SaloonView.h"
#include "game/salon/decor/SaloonWorldViewRefs.h"
#include "game/dayloop/GameplayController.h"
#include "game/dayloop/GameplayWorldRefs.h"
#include "game/dayloop/ui/ParticleController.h"
#include "game/salon/ToolSkinView.h"
#include "game/tools/facefix/FaceFixCharacterController.h"
#include "game/tools/framework/AbstractProcedure.h"
#include "game/tools/nails/NailCutter.h"

using engine::Vector3;

namespace
{
// Counted from the frame of OnLevelDone(): done in frame 500 means quitting from frame 530 on.
constexpr int kQuitFramesAfterDone = 30;
} // namespace

// The list is taken by value because it is sorted in place, and the sorting comes first so that
// the level is generated from tools already in play order.
LevelDataPtr ToolStage::MakeLevel(std::vector<ToolType> tools)
{
    GameLevelGenerator::SortByPlayOrder(tools);
    auto level = std::make_shared<LevelData>(GameLevelGenerator::GenerateLevel(tools));
    level->m_LevelNumber = 6;
    // The stage shows the trimmer's whole chain: extra hair to trim and stray hairs to pluck.
    if (level->HasTool(ToolType::Tool1))
        level->rawEyebrow = level->tweezerEyebrows = 1;
    return level;
}

// Everything is created and wired before manager->Initialize(), and the stage component comes
// after it. A new part that the manager or gameplay refers to belongs above that call.
ToolStage* ToolStage::Build(const ToolStageOptions& options)
{
    SoundAssets::Register();
    HapticsController::Initialize();
    engine::GameObject::Create("Sounds")->AddComponent<SoundsController>();
    const SalonRoom::Parts room = SalonDecoration::BuildRoom().room;
    const CameraRig::Parts rig = CameraRig::Build();
    RigReview::Frame(rig, "1"); // the face, as play begins
    // The low tier: no full-screen passes, so a stage frame costs what its tools cost.
    Brannock::GamePeformance::PerformanceOptimizationEvents::OnApplySettings.Invoke(
        Brannock::GamePeformance::PerformaceSettings::ForTier(Brannock::GamePeformance::DevicePerformaceType::LowEnd));
    engine::Camera* camera = rig.mainCamera;
    engine::GameObject* input = engine::GameObject::Create("Input");
    input->AddComponent<InputManager>();
    input->AddComponent<engine::EventSystem>();

    const CustomerTemplates::Set looks = CustomerTemplates::Build();
    engine::GameObject* managerObject = engine::GameObject::Create("GameManager");
    auto* manager = managerObject->AddComponent<GameManager>();
    auto* data = managerObject->AddComponent<GameDataController>();
    manager->m_GameData = data;
    manager->m_CharacterInfo = looks.normal;
    manager->m_VIPCharacterInfo = looks.vip;
    auto* skins = managerObject->AddComponent<ToolSkinView>();
    skins->toolSkinDataObject = ToolSkinCatalogue::Build();
    manager->m_toolSkinView = skins;
    engine::GameObject* gameplayObject = engine::GameObject::Create("Gameplay");
    auto* world = gameplayObject->AddComponent<GameplayWorldRefs>();
    auto* gameplay = gameplayObject->AddComponent<GameplayController>();
    auto* particles = gameplayObject->AddComponent<ParticleController>();
    particles->m_Confetti = SceneParts::AddBurst(SceneParts::Child(gameplayObject->GetTransform(), "Confetti"),
                                                 engine::Color(1.f, 0.55f, 0.75f), 40, 0.12f, FaceTextures::SoftDisc());
    particles->m_Dollars = SceneParts::AddBurst(SceneParts::Child(gameplayObject->GetTransform(), "Dollars"),
                                                engine::Color(0.35f, 0.8f, 0.4f), 20, 0.14f, FaceTextures::SoftDisc());
    gameplay->m_ParticleController = particles;
    gameplay->m_GameplayWorldRefs = world;
    gameplay->m_Camera = rig.controller;
    manager->m_Gameplay = gameplay;
    // The salon's chairs, as the game scene has them: the customer sits at the first one's seat.
    engine::GameObject* chairParent = engine::GameObject::Create("ChairParent");
    chairParent->GetTransform()->SetPosition(CustomerLayout::ChairPosition);
    engine::Transform* chairPivot = SceneParts::Child(chairParent->GetTransform(), "Chairs")->GetTransform();
    const SalonDecoration::Chairs chairs = SalonDecoration::BuildChairs(chairPivot);
    // Counts on at least one entry in the chairs' list. The seat is the fourth object of the first
    // chair; if it is absent, the chairs' common pivot is used instead.
    const auto& firstChair = chairs.objects->objectsList.front().objects;
    world->Chairs = firstChair.size() > 3 && firstChair[3] ? firstChair[3]->GetTransform() : chairPivot;
    world->m_CharactersContainer = chairs.charactersContainer;
    world->m_EyebrowLevelsRefs = LevelArt::Build().refs;
    // The hair spray's set-up hides the front table and turns the seat with the customer.
    auto* salonRefs = room.root->AddComponent<SaloonWorldViewRefs>();
    salonRefs->ChairParent = chairPivot;
    salonRefs->m_OutsideDecorations.emplace_back(chairs.objects);
    salonRefs->m_FrontTable = room.frontTable;
    auto* salonView = engine::GameObject::Create("SaloonView")->AddComponent<SaloonView>();
    salonView->m_WorldViewRefs = salonRefs;
    manager->m_SaloonView = salonView;
    manager->m_toolBurshObjectPool = PaintKits::BuildBrushPool(engine::GameObject::Create("Paint")->GetTransform());
    ToolScene::BuildProcedures(*world, engine::GameObject::Create("Tools")->GetTransform(), *skins->toolSkinDataObject);

    manager->Initialize();
    // Looks the face-fix tool up in world.m_Tools, so it has to come after the procedures are
    // built.
    BuildFaceFixTutorial(*world);

    ToolStage* stage = engine::GameObject::Create("ToolStage")->AddComponent<ToolStage>();
    stage->m_Options = options;
    stage->m_Gameplay = gameplay;
    stage->m_Manager = manager;
    stage->m_Camera = camera;
    // Must come before a level starts, or the report of the first tool could go by with nobody
    // listening and that tool would get no player.
    stage->Listen();
    // The nail step takes its own road and ignores options.tools.
    if (options.nails)
    {
        stage->StartNails();
        return stage;
    }
    LevelDataPtr level = MakeLevel(options.tools);
    // The stage's face fix takes the table's last row, which distorts every feature.
    if (level->HasTool(ToolType::Tool7) && !data->GetFaceFixLevelData().empty())
        level->faceIndexes = int(data->GetFaceFixLevelData().size()) - 1;
    stage->StartLevel(level);
    return stage;
}

// Needs m_Gameplay to be set. Each handler added here has its counterpart in OnDestroy(); add and
// remove them in pairs, or gameplay would keep calling a stage that is gone.
void ToolStage::Listen()
{
    GameplayController& gameplay = Gameplay();
    gameplay.OnToolShownReport.Add(this, &ToolStage::OnToolShown);
    gameplay.OnProgressReport.Add(this, &ToolStage::OnProgress);
    gameplay.OnNextOfferedReport.Add(this, &ToolStage::OnNextOffered);
    gameplay.OnToolCompletedReport.Add(this, &ToolStage::OnToolCompleted);
    gameplay.OnLevelToolsCompletedReport.Add(this, &ToolStage::OnLevelDone);
}

void ToolStage::OnDestroy()
{
    // Gameplay may be destroyed before the stage when the scene is torn down, so the reference is
    // checked first instead of going through Gameplay().
    if (GameplayController* gameplay = m_Gameplay.Get())
    {
        gameplay->OnToolShownReport.Remove(this, &ToolStage::OnToolShown);
        gameplay->OnProgressReport.Remove(this, &ToolStage::OnProgress);
        gameplay->OnNextOfferedReport.Remove(this, &ToolStage::OnNextOffered);
        gameplay->OnToolCompletedReport.Remove(this, &ToolStage::OnToolCompleted);
        gameplay->OnLevelToolsCompletedReport.Remove(this, &ToolStage::OnLevelDone);
    }
}

void ToolStage::OnToolShown(ToolType tool)
{
    Record("tool_shown", tool);
    // Each tool gets a fresh player, so no phase or steering state carries over from the last one.
    // The player stays null when playing is off or the kind has none.
    m_Player = m_Options.play ? MakeStagePlayer(tool) : nullptr;
    // Emptied so that the new player's first phase is recorded even if it has the same name as the
    // last phase of the player before.
    m_LastPhase.clear();
}

void ToolStage::OnProgress(ToolType tool, float progress, bool complete)
{
    Record("progress", tool, progress, complete);
}

void ToolStage::OnNextOffered(ToolType tool)
{
    Record("next_offered", tool);
    // The nail step ends only by Next, which its player then presses.
    if (m_Options.nails)
        OnLevelDone();
}

void ToolStage::OnToolCompleted(ToolType tool)
{
    Record("tool_completed", tool);
    // The player goes first, so nothing queues further moves. Waiting moves are then dropped and a
    // finger that is still down is lifted; the release goes out through Feed() in Update(), which
    // runs without a player too.
    m_Player.reset();
    m_Finger.Clear();
    if (m_Finger.IsDown())
        m_Finger.Release();
}

void ToolStage::OnLevelDone()
{
    // The level's end faces the customer again, as the level-end road turns the rig back.
    if (CameraController* rig = m_Gameplay ? m_Gameplay->m_Camera.Get() : nullptr)
        rig->ResetCameraRotation();
    Record("stage_done", Gameplay().CurrentToolType());
    // Only marks the end. Update() does the quitting, and StartLevel() can take the mark back
    // before that.
    m_Done = true;
    m_DoneFrame = int(engine::Time::FrameCount());
}

// Can be called again for another level: it clears what the last one left, hands the new data to
// the manager, creates the customer and only then loads the level and its first tool.
void ToolStage::StartLevel(LevelDataPtr level)
{
    GameplayController& gameplay = Gameplay();
    GameManager& manager = Manager();
    // The level before may still have its first tool to show: that call goes with it.
    engine::Tweens::Kill(&gameplay);
    // Skipped on the first call, when there is no customer yet. The reset runs while the old
    // customer still exists, and the immediate destruction removes it before SetUpCharacter()
    // brings the next one in the same frame.
    if (m_Customer)
    {
        gameplay.ResetGame();
        engine::Object::DestroyImmediate(m_Customer.Get());
    }
    // Also calls off a pending quit if a new level starts within the wait after the last one.
    m_Done = false;
    manager.isVIPLevel = m_Options.vip;
    if (GameDataController* data = manager.m_GameData.Get())
    {
        data->m_LevelData = level;
        data->m_LevelNumber = level->m_LevelNumber;
    }
    // A negative customer option means no choice and falls back to the first avatar, 0.
    GameConst::m_PickAvatar = m_Options.customer >= 0 ? m_Options.customer : 0;
    gameplay.SetUpCharacter();
    // Remembers the object so that the next StartLevel() can remove it.
    if (const GameplayWorldRefs* world = gameplay.m_GameplayWorldRefs.Get(); world && world->currentCharacter)
        m_Customer = world->currentCharacter->GetGameObject();
    // Update() lets the player act only while this is false, so a value left from the last tool
    // would keep the new level from being played.
    gameplay.isToolComplete = false;
    gameplay.LoadGame();
    gameplay.LoadFirstTool();
}

// Does by hand what StartLevel() and OnToolShown() do for the other tools: it makes the level
// data, frames the camera, prepares hand and cutter, records the start and creates the player. No
// customer is created here.
void ToolStage::StartNails()
{
    GameplayController& gameplay = Gameplay();
    GameplayWorldRefs* world = gameplay.m_GameplayWorldRefs.Get();
    HandView* hand = world ? world->m_HandView.Get() : nullptr;
    // The search includes inactive objects, since the cutter's parent is only switched on further
    // down.
    NailCutter* cutter = engine::FindObjectOfType<NailCutter>(true);
    // Without a hand or a cutter the stage logs the error and stays idle: no level data is set and
    // no player is made.
    if (!hand || !cutter)
    {
        engine::Debug::LogError("ToolStage: the scene has no hand or nail cutter");
        return;
    }
    auto level = std::make_shared<LevelData>();
    level->m_LevelNumber = 6;
    level->nails = engine::Random::Range(1, 4);
    gameplay.m_LevelData = level;
    if (GameDataController* data = Manager().m_GameData.Get())
        data->m_LevelData = level;
    // The camera straight above the hand, as the nail step's turn of the camera would frame it.
    if (CameraController* rig = gameplay.m_Camera.Get())
        rig->SetEnabled(false);
    if (engine::Camera* camera = m_Camera.Get())
    {
        camera->GetTransform()->SetPositionAndRotation(NailKit::NailViewPoint, engine::QuaternionMath::Euler(90.f, 0.f, 0.f));
        camera->SetOrthographicSize(NailKit::NailViewSize);
    }
    // Nails are numbered from 1 in the level and from 0 in the models, so nails = 2 takes model 1.
    gameplay.SetupNails(hand->m_NailRefs->GetNailModel(level->nails - 1));
    gameplay.EnableHand();
    cutter->Initialize();
    cutter->LoadLevel(*level);
    // The cutter is shown last, once it has been initialized and has its level.
    cutter->GetTransform()->Parent()->GetGameObject()->SetActive(true);
    // Tool6 only fills the event's tool field; in nail mode Record() writes the name "Nails"
    // instead. A search with FrameOf() still has to ask for Tool6.
    Record("tool_shown", ToolType::Tool6);
    m_LastPhase.clear();
    if (m_Options.play)
        m_Player = std::make_unique<NailsPlayer>(*cutter, *hand);
}

void ToolStage::BuildFaceFixTutorial(GameplayWorldRefs& world)
{
    // The tool list is indexed by the enum's value, so its size is checked before the slot and the
    // slot before its tool. The cast gives null for another kind of tool, and then no tutorial is
    // built.
    auto* faceFix = world.m_Tools.size() > size_t(ToolType::Tool7) && world.m_Tools[size_t(ToolType::Tool7)]
                        ? dynamic_cast<FaceFixCharacterController*>(world.m_Tools[size_t(ToolType::Tool7)]->CurrentTool())
                        : nullptr;
    if (!faceFix)
        return;
    // Until the in-level screen comes, the stage's canvas carries the face-fix tutorial.
    engine::Canvas* canvas = UIBuild::OverlayCanvas("StageCanvas", 10);
    auto* root = static_cast<engine::RectTransform*>(canvas->GetTransform());
    // Anchored along the whole bottom edge with its pivot at the bottom, so the strip is as wide
    // as the canvas and spans 160 to 340 above the edge.
    engine::RectTransform* tutorial = UIBuild::Rect("FFTutorial", root, engine::Vector2(0.f, 0.f), engine::Vector2(1.f, 0.f),
                                                    engine::Vector2(0.5f, 0.f), engine::Vector2(0.f, 160.f), engine::Vector2(0.f, 180.f));
    engine::RectTransform* text = UIBuild::Stretch("FFTutorialText", tutorial);
    UIBuild::Label(text, "Drag to fix the face!", 72, engine::Color::white);
    tutorial->GetGameObject()->SetActive(false);
    faceFix->m_FFTutorial = tutorial->GetGameObject();
    faceFix->m_FFTutorialText = text;
}

void ToolStage::PressNext()
{
    Gameplay().NextButtonClicked();
}

void ToolStage::PressReset()
{
    Gameplay().ResetButtonClicked();
}

// Restarts in both directions: turning play off drops the player and lifts the finger, turning it
// on begins the current tool with a new player.
void ToolStage::SetPlaying(bool play)
{
    m_Options.play = play;
    RestartPlayer();
}

void ToolStage::RestartPlayer()
{
    // Moves queued by the old player are dropped. The frame of hold after the release keeps the
    // finger up long enough for the next press to count as a new touch.
    m_Finger.Clear();
    if (m_Finger.IsDown())
        m_Finger.Release().Hold(1);
    m_Player = m_Options.play ? MakeStagePlayer(Gameplay().CurrentToolType()) : nullptr;
    m_LastPhase.clear();
}

// Dereferences without a check, as Manager() does, so use it only while the object is known to
// exist; View() and OnDestroy() test the reference instead.
GameplayController& ToolStage::Gameplay() const
{
    return *m_Gameplay;
}

GameManager& ToolStage::Manager() const
{
    return *m_Manager;
}

// Comes from the game's global current character, whereas m_Customer is the object StartLevel()
// has to destroy.
CharacterControls* ToolStage::Customer() const
{
    return GameConst::CurrentCharacter.Get();
}

engine::Camera* ToolStage::MainCamera() const
{
    return m_Camera.Get();
}

// Gathered anew for each call. The pointers are raw, so a player should use the view within its
// frame and not keep it.
StageView ToolStage::View() const
{
    StageView view;
    view.camera = m_Camera.Get();
    view.gameplay = m_Gameplay.Get();
    view.customer = Customer();
    view.procedure = m_Gameplay ? m_Gameplay->CurrentTool() : nullptr;
    return view;
}

// Gives the first match only: for a progress event that is the frame of the earliest report, not
// the latest. -1 means that no such event was recorded for this tool.
int ToolStage::FrameOf(const std::string& name, ToolType tool) const
{
    for (const Event& event : m_Events)
        if (event.name == name && event.tool == tool)
            return event.frame;
    return -1;
}

// Keeps the event in m_Events for FrameOf() and writes it to the events record. The written fields
// include progress and complete only for "progress" events.
void ToolStage::Record(const std::string& name, ToolType tool, float progress, bool complete)
{
    m_Events.push_back({int(engine::Time::FrameCount()), name, tool, progress, complete});
    // The nail step has no tool kind of its own.
    nlohmann::json fields{{"tool", m_Options.nails ? std::string("Nails") : std::string(ToolTypeName(tool))}};
    if (name == "progress")
    {
        fields["progress"] = progress;
        fields["complete"] = complete;
    }
    engine::EventsRecord::Write(name, fields);
}

void ToolStage::Update()
{
    if (m_Player && m_Gameplay && !m_Gameplay->isToolComplete)
    {
        // Playing comes before Feed(), so what the player queues can go out in the same frame. The
        // phase is compared after playing, and a change is recorded once, not in every frame.
        m_Player->Play(View(), m_Finger);
        if (m_Player->Phase() != m_LastPhase)
        {
            m_LastPhase = m_Player->Phase();
            Record(m_LastPhase, m_Player->Tool());
        }
    }
    // Outside the check above, so that a lift queued when a tool ends is still sent.
    m_Finger.Feed();
    if (m_Done && m_Options.quitWhenDone && engine::Time::FrameCount() >= m_DoneFrame + kQuitFramesAfterDone)
        engine::Application::Quit();
}

// Passes on the references to other objects so they can be pointed at their new targets; a further
// reference of this kind would need its own line here.
void ToolStage::RemapReferences(const engine::ReferenceRemap& remap)
{
    remap(m_Gameplay);
    remap(m_Manager);
    remap(m_Camera);
    remap(m_Customer);
}
