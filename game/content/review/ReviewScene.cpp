/*
 * Builds the scene the options ask for and leaves through the first branch that fits. The teeth,
 * the walker and the targets sheet stand alone and are made without a game manager. The other
 * views share one path: customer templates, a manager with its level, a controller with its world
 * refs, then a chair and a customer seated through the controller. After seating, the customer is
 * posed, and outside the looks sheet also gets the guide and the face-rig steps. The rig's views
 * take their cameras from the rig, while the others make a plain one.
 */
#include "game/content/review/ReviewScene.h"

#include "engine/log/Debug.h"
#include "engine/math/QuaternionMath.h"
#include "engine/object/GameObject.h"
#include "engine/render3d/Camera.h"
#include "engine/render3d/Light.h"
#include "engine/render3d/SkinnedMeshRenderer.h"
#include "game/character/CharacterControls.h"
#include "game/character/face/CharacterEyesControls.h"
#include "game/character/face/CharacterFaceSkin.h"
#include "game/content/character/CustomerChair.h"
#include "game/content/character/CustomerLayout.h"
#include "game/content/character/CustomerTemplates.h"
#include "game/content/camera/CameraRig.h"
#include "game/content/review/RigReview.h"
#include "game/character/camera/CameraController.h"
#include "game/content/salon/SalonDecoration.h"
#include "game/content/character/TeethModel.h"
#include "game/content/character/WalkerModel.h"
#include "game/character/teeth/CharacterTeeth.h"
#include "game/content/CustomerLooks.h"
#include "game/content/SceneParts.h"
#include "game/content/MeshBuilder.h"
#include "engine/platform/BuiltinShaders.h"
#include "game/content/review/FaceRigsReview.h"
#include "game/core/GameConst.h"
#include "game/core/GameDataController.h"
#include "game/dayloop/GameManager.h"
#include "game/dayloop/GameplayController.h"
#include "game/dayloop/GameplayWorldRefs.h"

#include <string>

using engine::Vector3;

namespace
{
const engine::Color kBackdrop{0.93f, 0.85f, 0.83f, 1.f};
// An orthographic size is half the visible height, so the face view takes in 4.4 units.
constexpr float kFaceCameraSize = 2.2f;
constexpr int kSheetColumns = 4;
constexpr float kSheetCellWidth = 6.f;
constexpr float kSheetCellHeight = 11.f;

engine::Camera* MakeCamera(const Vector3& lookAt, float size)
{
    engine::GameObject* object = engine::GameObject::Create("Main Camera");
    object->SetTag("MainCamera");
    // The camera stands 20 units back along z, well inside its 0.3 to 100 clip range. Being
    // orthographic, it shows things at the same size whatever that distance.
    object->GetTransform()->SetPosition(lookAt - Vector3(0.f, 0.f, 20.f));
    auto* camera = object->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(size);
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(kBackdrop);
    camera->SetNearClipPlane(0.3f);
    camera->SetFarClipPlane(100.f);
    return camera;
}

void MakeLight()
{
    engine::GameObject* object = engine::GameObject::Create("Directional Light");
    // The light slants 28 degrees downwards and 18 to the side, so the face gets some shading
    // instead of being lit flat.
    object->GetTransform()->SetRotation(engine::QuaternionMath::Euler(28.f, 18.f, 0.f));
    auto* light = object->AddComponent<engine::Light>();
    light->SetType(engine::LightType::Directional);
    light->SetIntensity(0.75f);
    light->SetColor(engine::Color(1.f, 0.97f, 0.93f));
}

// The game manager and its game data, set to the level the customer is dressed for.
GameManager* MakeGameManager(const CustomerTemplates::Set& looks, int level)
{
    engine::GameObject* object = engine::GameObject::Create("GameManager");
    auto* manager = object->AddComponent<GameManager>();
    auto* data = object->AddComponent<GameDataController>();
    // The data is loaded and the level number set before the level is looked up or generated from
    // it.
    data->LoadMetaData();
    data->m_LevelNumber = level;
    const auto& levels = data->GetLevelsData();
    // Levels count from 1 and the list from 0, so level 3 takes entry 2. A number outside the list
    // gets a generated level instead.
    data->m_LevelData = level >= 1 && level <= int(levels.size()) ? levels[size_t(level - 1)]
                                                                    : std::make_shared<LevelData>(data->GenerateLevel());
    manager->m_GameData = data;
    // Both sets of looks are handed over, as the VIP flag is chosen later, for each customer
    // seated.
    manager->m_CharacterInfo = looks.normal;
    manager->m_VIPCharacterInfo = looks.vip;
    return manager;
}

// Still poses: the eye loops stop, then the face takes the pose.
void Pose(CharacterControls& hub, const std::string& face)
{
    CharacterEyesControls* eyes = hub.m_Eyes.Get();
    CharacterFaceSkin* skin = hub.m_Face.Get();
    // Without eyes or a face skin the customer is left as seated.
    if (!eyes || !skin)
        return;
    // The looking and blinking loops would go on moving the eyes and spoil a still picture, so
    // they end before the pose is set.
    eyes->LookSequence.Kill();
    eyes->BlinkSequence.Kill();
    // Every pose starts from eyes looking straight ahead. "neutral", or a name the chain below
    // doesn't know, stops at this.
    eyes->Look(0.f, 0.f, 1.f, 0.f);
    engine::SkinnedMeshRenderer* renderer = skin->m_FaceRenderer.Get();
    // In the eye states below, 0 is a shut eye: both are 0 for "shut", and one of the two is 1 for
    // "wink".
    if (face == "smile")
        skin->Happy();
    else if (face == "sad")
        skin->Sad(1.f);
    else if (face == "shut")
        eyes->SetEyesState(0.f, 0.f);
    else if (face == "wink")
        eyes->SetEyesState(0.f, 1.f);
    else if (face == "gasp")
        skin->ApplyGaspFrame(CharacterFaceSkin::GaspFrames()[3]);
    else if (face == "botox")
    {
        skin->ApplyLipBotox(nullptr);
        // Jumps the sequence to its end, so the still shows the finished lips and not the first
        // moment of the change.
        skin->lipBotoxSeq.Complete();
    }
    else if (face == "facefix" && renderer && renderer->SharedMesh())
    {
        // Opposite shapes are raised together, each to 80, so one picture exercises the whole set
        // of face-fix shapes.
        for (const char* name : {"Jaw-Up", "Jaw-Down", "Jaw-Right", "Jaw-Left", "Nose-Up", "Nose-Down", "Nose-Right", "Nose-Left",
                                 "Cheek-Left", "CheekBlow-Left", "Cheek-Right", "CheekBlow-Right"})
            renderer->SetBlendShapeWeight(renderer->SharedMesh()->GetBlendShapeIndex(name), 80.f);
    }
    else if (face == "look-left")
        eyes->Look(1.f, 0.f, 1.f, 0.f);
    else if (face == "look-right")
        eyes->Look(-1.f, 0.f, 1.f, 0.f);
}

// At most one guide is turned on, and an empty or unknown name turns on none. The shape number
// matters to the eye make-up guide alone.
void ShowGuide(CharacterControls& hub, const ReviewOptions& options)
{
    if (options.guide == "eyemakeup")
        hub.SetEyemakeupGuide(true, options.guideShape);
    else if (options.guide == "eyeliner")
        hub.SetEyelinerGuide(true);
    else if (options.guide == "waxstrip")
        hub.SetWaxStripGuide(true);
    else if (options.guide == "nosestrip")
        hub.SetBlackheadStripGuide(true);
    else if (options.guide == "lipbotox")
        hub.SetLipBotoxGuide(true);
}

// A chair at `offset` from the customer's place, with its container handed to the controller.
void Seat(GameplayWorldRefs& world, const Vector3& offset)
{
    engine::GameObject* parent = engine::GameObject::Create("ChairParent");
    parent->GetTransform()->SetPosition(CustomerLayout::ChairPosition + offset);
    const CustomerChair::Parts chair = CustomerChair::Build(parent->GetTransform());
    // Each call replaces the chair and container in the world refs, so a customer must be seated
    // before the next chair is made.
    world.Chairs = chair.chair->GetTransform();
    world.m_CharactersContainer = chair.charactersContainer;
}

// The choice of customer reaches the controller through the manager's VIP flag and a global index,
// so both have to be set before SetUpCharacter. The result is read back from the global current
// character and may be null, which the callers check.
CharacterControls* SeatCustomer(GameManager& manager, GameplayController& gameplay, bool vip, int index)
{
    manager.isVIPLevel = vip;
    GameConst::m_PickAvatar = index;
    gameplay.SetUpCharacter();
    return GameConst::CurrentCharacter.Get();
}
// The teeth model alone, braces fully on over teeth half way to straight.
void BuildTeeth()
{
    MakeLight();
    // A size of 5 shows 10 units of height round the origin, where the model is placed.
    MakeCamera(Vector3(0.f, 0.f, 0.f), 5.f);
    CharacterTeeth* teeth = TeethModel::Build(nullptr, Vector3(0.f, 0.f, 0.f));
    teeth->SetTeethAlignment(0.5f, true);
}

// The first look walking in on a floor before a wall, seen from where she ends up facing.
void BuildWalker(const ReviewOptions& options)
{
    // The sun behind the camera, so she and the wall face it.
    engine::GameObject* sun = engine::GameObject::Create("Directional Light");
    sun->GetTransform()->SetRotation(engine::QuaternionMath::Euler(35.f, 200.f, 0.f));
    auto* light = sun->AddComponent<engine::Light>();
    light->SetType(engine::LightType::Directional);
    light->SetIntensity(0.8f);
    light->SetColor(engine::Color(1.f, 0.95f, 0.88f));
    // The floor and wall are made here because this view has no salon room; the wall takes the
    // backdrop's colour, so it runs on into the background.
    auto floor = SceneParts::NewMaterial(engine::BuiltinShaders::Standard, "WalkerFloor", engine::Color(0.74f, 0.56f, 0.42f));
    MeshBuilder ground;
    ground.AddBox(Vector3(0.f, -0.05f, 0.f), Vector3(6.f, 0.05f, 6.f));
    SceneParts::AddMesh(engine::GameObject::Create("Floor"), ground.Build("WalkerFloor"), {floor});
    auto wall = SceneParts::NewMaterial(engine::BuiltinShaders::Standard, "WalkerWall", kBackdrop);
    MeshBuilder back;
    back.AddBox(Vector3(0.f, 1.5f, -2.f), Vector3(6.f, 1.5f, 0.05f));
    SceneParts::AddMesh(engine::GameObject::Create("Wall"), back.Build("WalkerWall"), {wall});
    const auto& looks = options.vipCustomer ? CustomerLooks::VipLooks() : CustomerLooks::NormalLooks();
    // The index wraps round the list: customer 13 of 12 looks is look 1. The VIP and normal lists
    // are counted separately.
    WalkerModel::Build(looks[size_t(options.customer) % looks.size()], nullptr);
    engine::GameObject* object = engine::GameObject::Create("Main Camera");
    object->SetTag("MainCamera");
    object->GetTransform()->SetPosition(Vector3(0.f, 1.f, 4.8f));
    // The camera is a little higher than the point it looks at, 1 against 0.95, so the view is
    // almost level.
    object->GetTransform()->LookAt(Vector3(0.f, 0.95f, 0.f));
    auto* camera = object->AddComponent<engine::Camera>();
    camera->SetFieldOfView(40.f);
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(kBackdrop);
}
} // namespace

// Picks one view and builds it. The order of the checks decides when options are combined: the
// teeth win over the walker, and both win over any sheet or rig option.
void ReviewScene::Build(const ReviewOptions& options)
{
    if (options.teeth)
    {
        BuildTeeth();
        return;
    }
    if (options.walker)
    {
        BuildWalker(options);
        return;
    }

    if (options.sheet == "targets")
    {
        MakeLight();
        // Both values are placeholders until the sheet is built, which is why the camera is made
        // after it.
        Vector3 lookAt(0.f);
        float size = 1.f;
        FaceRigsReview::BuildTargetsSheet(lookAt, size);
        MakeCamera(lookAt, size);
        return;
    }

    const CustomerTemplates::Set looks = CustomerTemplates::Build();
    const bool sheet = !options.sheet.empty();
    // A level given by option wins. Without one, a sheet uses 6 and a single customer uses 1.
    const int level = options.level > 0 ? options.level : sheet ? 6 : 1;
    GameManager* manager = MakeGameManager(looks, level);
    engine::GameObject* gameplayObject = engine::GameObject::Create("Gameplay");
    auto* world = gameplayObject->AddComponent<GameplayWorldRefs>();
    auto* gameplay = gameplayObject->AddComponent<GameplayController>();
    // The controller, its world refs and the manager are linked up before anyone is seated, since
    // seating runs through all three.
    gameplay->m_GameplayWorldRefs = world;
    manager->m_Gameplay = gameplay;
    if (options.UsesRig())
    {
        SalonDecoration::BuildRoom();
        const CameraRig::Parts rig = CameraRig::Build();
        // The rig's controller is handed over before the customer is seated, so the gameplay code
        // has its camera from the start.
        gameplay->m_Camera = rig.controller;
        Seat(*world, Vector3(0.f));
        // If no customer comes, the pose, guide and face steps are skipped but the rig's view is
        // still built.
        if (CharacterControls* hub = SeatCustomer(*manager, *gameplay, options.vipCustomer, options.customer))
        {
            Pose(*hub, options.face);
            ShowGuide(*hub, options);
            FaceRigsReview::Apply(options, *gameplay, *world, *hub);
        }
        RigReview::Build(options, rig);
        return;
    }
    // The plain light is added just for the views without the rig, whose branch has already
    // returned.
    MakeLight();

    if (options.sheet == "looks")
    {
        // Every look in a 4 x 4 grid, the normal customers first, each seated whole.
        const int normal = int(looks.normal->characterTones.size());
        // Normal and VIP looks share one running number, normal first. With 8 normal looks, number
        // 10 is VIP look 2.
        const int total = normal + int(looks.vip->characterTones.size());
        const int rows = (total + kSheetColumns - 1) / kSheetColumns;
        for (int i = 0; i < total; ++i)
        {
            const int column = i % kSheetColumns, row = i / kSheetColumns;
            // Four columns 6 apart stand at -9, -3, 3 and 9, so the grid is centred on the
            // customer's usual place. Rows go down 11 at a time.
            const Vector3 offset((float(column) - 1.5f) * kSheetCellWidth, -float(row) * kSheetCellHeight, 0.f);
            Seat(*world, offset);
            // A look that fails to seat leaves its cell with an empty chair, and the loop goes on.
            if (CharacterControls* hub = SeatCustomer(*manager, *gameplay, i >= normal, i >= normal ? i - normal : i))
                Pose(*hub, options.face);
        }
        const float middleRow = float(rows - 1) * 0.5f;
        // Aims 3.6 below the face so the whole seated figure fits its cell, then down to the
        // middle of the rows: for 4 rows that is 1.5 * 11 = 16.5 further.
        const Vector3 centre(0.f, CustomerLayout::FaceCentre.y - 3.6f - middleRow * kSheetCellHeight, CustomerLayout::FaceCentre.z);
        // Half the grid's height: 4 rows of 11 give a size of 22.
        MakeCamera(centre, kSheetCellHeight * float(rows) * 0.5f);
        return;
    }

    Seat(*world, Vector3(0.f));
    CharacterControls* hub = SeatCustomer(*manager, *gameplay, options.vipCustomer, options.customer);
    // Here the customer is the whole picture, so a failed seating is logged and the build ends
    // before a camera is made.
    if (!hub)
    {
        engine::Debug::LogError("review: the customer could not be seated");
        return;
    }
    Pose(*hub, options.face);
    ShowGuide(*hub, options);
    // The face-rig steps come after the pose, on a face whose eye loops have already been stopped.
    FaceRigsReview::Apply(options, *gameplay, *world, *hub);
    MakeCamera(CustomerLayout::FaceCentre, kFaceCameraSize);
}
