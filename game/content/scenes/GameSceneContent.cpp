/*
 * Assembles the game scene and connects its parts. Build creates the start-up root switched off,
 * has the other builders make the customers, camera rig, salon, screens and tool skins, and then
 * fills in the references between managers, views and world objects. BuildGameplay does the same
 * for the in-level controller, its particle bursts and the photo studio, and Build reads some of
 * those references back afterwards. Only when the wiring is done are the screens' root and then
 * the game root switched on, so components start with their references set.
 */
#include "game/content/scenes/GameSceneContent.h"

#include "engine/math/QuaternionMath.h"
#include "engine/object/GameObject.h"
#include "engine/platform/BuiltinShaders.h"
#include "engine/render3d/Camera.h"
#include "engine/render3d/Material.h"
#include "engine/render3d/Renderer.h"
#include "engine/render3d/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "game/character/camera/CameraController.h"
#include "game/content/SceneParts.h"
#include "game/content/SoundAssets.h"
#include "game/content/MeshBuilder.h"
#include "game/content/camera/CameraRig.h"
#include "game/content/character/CustomerLayout.h"
#include "game/content/character/CustomerTemplates.h"
#include "game/content/levelart/DataAssets.h"
#include "game/content/levelart/LevelArt.h"
#include "engine/ui/RectTransform.h"
#include "game/content/progression/ProgressionContent.h"
#include "game/content/scenes/GameScreens.h"
#include "game/content/salon/SalonDecoration.h"
#include "game/content/scenes/SalonSet.h"
#include "game/content/tools/PaintKits.h"
#include "game/content/tools/ToolScene.h"
#include "game/content/tools/ToolSkinCatalogue.h"
#include "game/core/GameDataController.h"
#include "game/core/InputManager.h"
#include "game/core/SoundsController.h"
#include "game/dayloop/GameManager.h"
#include "game/dayloop/GameplayController.h"
#include "game/dayloop/GameplayWorldRefs.h"
#include "game/dayloop/photos/RenderCharacterImage.h"
#include "game/dayloop/photos/ScreenshotHandler.h"
#include "game/dayloop/startup/GameStart.h"
#include "game/dayloop/ui/CashAnimation.h"
#include "game/dayloop/ui/DayCompletedView.h"
#include "game/dayloop/ui/GameplayView.h"
#include "game/dayloop/ui/LevelEndRefs.h"
#include "game/dayloop/ui/LevelEndView.h"
#include "game/dayloop/ui/ParticleController.h"
#include "game/tools/framework/NormalProcedure.h"
#include "game/tools/framework/TrimmerProcedure.h"
#include "game/salon/SaloonView.h"
#include "game/salon/settings/SettingsView.h"
#include "game/salon/ToolSkinView.h"
#include "engine/render3d/SpriteRenderer.h"
#include "game/salon/decor/SaloonWorldViewRefs.h"
#include "game/salon/gifts/GiftPackView.h"
#include "game/salon/lobby/MainMenuRefs.h"
#include "game/salon/lobby/MainMenuView.h"
#include "game/salon/menus/LevelsMenu.h"
#include "game/salon/menus/RateUsView.h"
#include "game/salon/unlocks/ToolsUnlockView.h"
#include "game/dayloop/photos/GalleryView.h"
#include "game/services/ui/RewardView.h"

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using SceneParts::Child;

namespace
{
// Beyond every camera's far plane: the customer copies for the photographs. The copies take
// the customers' picture scale, which the studio's container brings back to life size.
constexpr Vector3 kStudioPosition{0.f, -1000.f, 0.f};
constexpr float kStudioScale = 0.1f;
constexpr float kStudioFieldOfView = 30.f;
// What the gallery picture has behind the customer (the post's pictures have the backdrop).
const Color kStudioClear(0.97f, 0.93f, 0.95f, 1.f);

// The quad is 24 units wide and high. Seen from the farthest studio camera, 13 units away, a 30
// degree view spans about 7 units, so the edges stay out of the picture.
std::shared_ptr<engine::Mesh> BackdropQuad()
{
    MeshBuilder builder;
    builder.AddBox(Vector3(0.f), Vector3(12.f, 12.f, 0.05f));
    return builder.Build("PhotoBackdrop");
}

// The salon room's own materials that the start-up recolours.
std::shared_ptr<engine::Material> RoomMaterial(const GameObject& room, std::string_view name)
{
    // The true takes in renderers on inactive objects as well, which matters because Build calls
    // this while the game root is still off. The first material with the name wins, and it is the
    // room's own shared instance, so recolouring it changes the room.
    for (const engine::Renderer* renderer : room.GetComponentsInChildren<engine::Renderer>(true))
        for (const std::shared_ptr<engine::Material>& material : renderer->SharedMaterials())
            if (material && material->Name() == name)
                return material;
    // A name that matches nothing gives null, and Build stores that without a check.
    return nullptr;
}

engine::ParticleSystem* Burst(engine::Transform* parent, const char* name, const Vector3& at, const Color& color,
                              int count)
{
    GameObject* object = Child(parent, name, at);
    return SceneParts::AddBurst(object, color, count, 0.35f, nullptr);
}

// The in-level controller with its references, bursts and photo studio.
GameplayController* BuildGameplay(engine::Transform* root, const SalonSet::Parts& salon, GameplayView* hud,
                                  const ToolSkinData& skins)
{
    // The world references, the controller and the particle controller share this one object. The
    // controller's camera is not set here, because the rig is not passed in; Build adds it after
    // the call.
    GameObject* object = Child(root, "Gameplay");
    auto* world = object->AddComponent<GameplayWorldRefs>();
    auto* gameplay = object->AddComponent<GameplayController>();
    auto* particles = object->AddComponent<ParticleController>();
    gameplay->m_GameplayWorldRefs = world;
    gameplay->m_GameplayView = hud;
    gameplay->m_ParticleController = particles;
    // The HUD and the controller must hold the same world references, or they would act on
    // different objects.
    hud->gameplayWorldRefs = world;

    world->m_CharactersContainer = salon.charactersContainer;
    world->Chairs = salon.chair;
    world->m_EyebrowLevelsRefs = LevelArt::Build().refs;
    world->imageBackgroundColor = DataAssets::PhotoBackgrounds();
    // The container has to exist before the next call, which takes it as the parent for the tool
    // procedures.
    world->m_ToolsContainer = Child(object->GetTransform(), "Tools")->GetTransform();
    ToolScene::BuildProcedures(*world, world->m_ToolsContainer.Get(), skins);

    const Vector3 face = CustomerLayout::FaceCentre;
    particles->m_Confetti = Burst(object->GetTransform(), "Confetti", face - Vector3(0.f, 0.f, 2.f),
                                  Color(0.95f, 0.45f, 0.65f, 1.f), 60);
    particles->m_Dollars = Burst(object->GetTransform(), "Dollars", face + Vector3(0.f, 1.f, -2.f),
                                 Color(0.45f, 0.8f, 0.5f, 1.f), 30);
    // These bursts are handed out as switched-off objects, unlike the confetti and dollars, which
    // are handed out as particle systems. With playOnAwake set, switching the object on is what
    // plays the burst, so no separate play call is needed.
    const auto walkOutBurst = [&](const char* name, const Color& color) {
        engine::ParticleSystem* burst = Burst(object->GetTransform(), name, face + Vector3(0.f, 1.5f, -1.f), color, 40);
        burst->Main().playOnAwake = true;
        burst->GetGameObject()->SetActive(false);
        return burst->GetGameObject();
    };
    world->m_LikeBurstParticle = walkOutBurst("LikeBurst", Color(0.98f, 0.35f, 0.45f, 1.f));
    world->m_VipBurstParticle = walkOutBurst("VipBurst", Color(0.98f, 0.8f, 0.3f, 1.f));
    world->m_VipDiamondParticle = walkOutBurst("VipDiamonds", Color(0.5f, 0.85f, 1.f, 1.f));

    // Everything in the studio is a child of this object and placed in local units: a camera at
    // local y = 4.9 stands at -995.1 in the world. Moving the studio therefore needs only
    // kStudioPosition.
    GameObject* studio = Child(object->GetTransform(), "PhotoStudio", kStudioPosition);
    auto* portraits = studio->AddComponent<RenderCharacterImage>();
    portraits->characterContainer = Child(studio->GetTransform(), "Characters")->GetTransform();
    portraits->characterContainer->SetLocalScale(Vector3(kStudioScale));
    // The copies face the studio's cameras, the backdrop behind them.
    portraits->characterContainer->SetLocalRotation(engine::QuaternionMath::Euler(0.f, 180.f, 0.f));
    // Head and shoulders for the post (and a VIP lady's gown in the gallery); the face for the gallery.
    // The word game's live picture: her copy stands 1.3 times as tall, so the camera rises to her face.
    portraits->camPos = {Vector3(0.f, 4.9f, -7.f), Vector3(0.f, 5.3f, -5.f), Vector3(0.f, 6.1f, -6.f)};
    // Reads camPos[0], so the positions above must be filled in before the first call. Both
    // cameras start from that framing, and their holders are off so that they render nothing until
    // a picture is wanted.
    const auto studioCamera = [&](const char* name) {
        GameObject* holder = Child(studio->GetTransform(), name, portraits->camPos[0]);
        auto* camera = holder->AddComponent<engine::Camera>();
        camera->SetFieldOfView(kStudioFieldOfView);
        camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(kStudioClear);
        // Reaches well past the backdrop, at most 13 units away, yet far short of the salon 1000
        // units above.
        camera->SetFarClipPlane(60.f);
        camera->SetDepth(-10.f);
        holder->SetActive(false);
        return camera;
    };
    portraits->pictureCam = studioCamera("PictureCamera");
    portraits->galleryCam = studioCamera("GalleryCamera");
    world->initCharacterRenderTexture = portraits;
    // One material is held by the world references and worn by the backdrop, so recolouring it
    // through the references changes what stands behind the customer. It must be created before
    // AddMesh uses it.
    world->imageBackgroundMaterial = SceneParts::NewMaterial(engine::BuiltinShaders::Unlit, "PhotoBackdrop");
    GameObject* backdrop = Child(studio->GetTransform(), "Backdrop", Vector3(0.f, 3.f, 6.f));
    SceneParts::AddMesh(backdrop, BackdropQuad(), {world->imageBackgroundMaterial});
    portraits->m_Background = backdrop;
    return gameplay;
}
} // namespace

// Needs no earlier set-up in the scene and leaves the parameter unused: objects are created
// directly and tied together by the pointers set here.
void GameSceneContent::Build(engine::Scene& /*scene*/)
{
    SoundAssets::Register();
    const CustomerTemplates::Set looks = CustomerTemplates::Build();
    const CameraRig::Parts rig = CameraRig::Build();

    GameObject* root = GameObject::Create("GameStart");
    // Off before any component is added: otherwise components would wake one by one during the
    // build and meet references that are still null. New objects that depend on this wiring belong
    // under this root.
    root->SetActive(false);
    auto* start = root->AddComponent<GameStart>();
    GameObject* managerObject = Child(root->GetTransform(), "GameManager");
    auto* manager = managerObject->AddComponent<GameManager>();
    auto* data = managerObject->AddComponent<GameDataController>();

    const SalonSet::Parts salon = SalonSet::Build(root->GetTransform());
    const GameScreens::Parts ui = GameScreens::Build();
    // Shared by three users: the procedures read it during BuildGameplay, while the skin view and
    // ProgressionContent receive the shared pointer. They all have to see the same catalogue for
    // skins to agree.
    const std::shared_ptr<ToolSkinData> catalogue = ToolSkinCatalogue::Build();
    GameplayController* gameplay = BuildGameplay(root->GetTransform(), salon, ui.hud, *catalogue);
    gameplay->m_Camera = rig.controller;

    GameObject* services = Child(root->GetTransform(), "Services");
    services->AddComponent<InputManager>();
    services->AddComponent<SoundsController>();
    services->AddComponent<ScreenshotHandler>();
    auto* skins = services->AddComponent<ToolSkinView>();
    skins->toolSkinDataObject = catalogue;
    manager->m_toolSkinView = skins;
    manager->m_toolBurshObjectPool = PaintKits::BuildBrushPool(Child(root->GetTransform(), "Paint")->GetTransform());

    start->m_GameManager = manager;
    start->m_MainCamera = rig.mainCamera;
    start->m_MainMenu = ui.lobby;
    start->m_Environment = salon.environment;
    start->m_Flash = ui.flash;
    start->m_BackgroundColors = DataAssets::StartUpBackgrounds();
    // The names are given in SalonRoom's Shell: wall 0 is the back wall. The other three walls are
    // not passed to the start-up.
    start->m_WallColorMaterial = RoomMaterial(*salon.environment, "SalonWall0");
    start->m_FloorMaterial = RoomMaterial(*salon.environment, "SalonFloor");

    manager->m_Gameplay = gameplay;
    manager->m_GameData = data;
    manager->m_MainMenuView = ui.lobby;
    manager->m_LevelsMenu = ui.levels;
    manager->m_LevelEnd = ui.levelEnd;
    manager->m_DayCompletedView = ui.dayComplete;
    manager->m_SaloonView = ui.saloon;
    manager->m_ToolsUnlock = ui.toolsUnlock;
    manager->m_GiftPackView = ui.gift;
    manager->m_GamePlayView = ui.hud;
    manager->m_RateUsView = ui.rateUs;
    manager->m_GalleryView = ui.gallery;
    manager->m_RewardView = ui.reward;
    manager->m_GameStart = start;
    manager->m_CashAnimation = ui.cash;
    manager->cameraController = rig.controller;
    manager->m_CharacterInfo = looks.normal;
    manager->m_VIPCharacterInfo = looks.vip;
    // Read back from the controller, so this and the next line depend on BuildGameplay having set
    // both the world references and the picture renderer.
    GameplayWorldRefs* world = gameplay->m_GameplayWorldRefs.Get();
    // This is the container in the photo studio, scaled by 0.1, and not the one by the salon
    // chair.
    manager->m_InitialCharacterImgContainer = world->initCharacterRenderTexture->characterContainer;

    ui.lobby->Chairs = salon.chairPivot;
    ui.lobby->m_CameraController = rig.controller;
    ui.levelEnd->gameplayWorldRefs = world;
    LevelEndRefs* post = ui.levelEnd->refs.Get();
    post->m_GameData = data;
    post->m_ToolsUnlock = ui.toolsUnlock;
    post->m_GiftPackView = ui.gift;
    post->m_CashAnimation = ui.cash;
    ui.saloon->m_CamController = rig.controller;
    ui.saloon->m_mainMenuView = ui.lobby;
    ui.saloon->m_GameData = data;
    auto* salonRefs = salon.environment->AddComponent<SaloonWorldViewRefs>();
    // The salon hands out several chair handles that are not interchangeable: the parent goes
    // here, the pivot to the lobby and the chair itself to the gameplay references.
    salonRefs->ChairParent = salon.chairParent;
    // The chairs stand outside the room's root, so they are listed here apart from the decorations
    // inside it.
    salonRefs->m_OutsideDecorations.emplace_back(salon.chairs);
    salonRefs->m_FrontTable = salon.frontTable;
    salonRefs->m_FrontTableProps = salon.frontTableProps;
    salonRefs->m_GameplayBackground = salon.gameplayBackground;
    ui.saloon->m_WorldViewRefs = salonRefs;
    const SalonDecoration::Wallpapers& wallpapers = SalonDecoration::WallpaperTables();
    ui.saloon->groupUpgradeScriptables = SalonDecoration::UpgradeOrders();
    ui.saloon->patternTextures = wallpapers.patternTextures;
    ui.saloon->bgColors = wallpapers.bgColors;
    ui.saloon->floorColors = wallpapers.floorColors;
    ui.saloon->roofColors = wallpapers.roofColors;
    ui.lobby->m_SettingsView = ui.settings;
    ui.lobby->m_EnvUnlocks = salon.shopLevelObjects;
    // The lobby's references may be empty, in which case this block is skipped and the rest of the
    // wiring goes on.
    if (MainMenuRefs* lobbyRefs = ui.lobby->Refs.Get())
    {
        lobbyRefs->m_Shadow = salon.customerShadow;
        // The lobby and the gameplay references share one container, so the customer sits in the
        // same place in both. The placeholder below is that same transform.
        lobbyRefs->m_CharactersContainer = salon.charactersContainer;
        lobbyRefs->CharacterPlaceHolder = salon.charactersContainer;
        lobbyRefs->m_CashAnimation = ui.cash;
    }
    ui.toolsUnlock->m_GameData = data;
    ui.gift->m_GameData = data;
    // Comes after the wiring because it receives the views, the skins and the finished gameplay
    // controller, and before the roots are switched on so that its additions are in place too. The
    // arguments fill a struct by position, so their order matters. The static_cast is unchecked:
    // the screens' root must really carry a RectTransform.
    ProgressionContent::Build({root->GetTransform(), salon.environment, rig.salonCamera, ui.toolsUnlock, skins, catalogue, ui.gift,
                               gameplay, static_cast<engine::RectTransform*>(ui.root->GetTransform())});

    // The screens go first, so the views are already active when switching on the game root wakes
    // GameStart and the managers that refer to them.
    ui.root->SetActive(true);
    root->SetActive(true);
}
