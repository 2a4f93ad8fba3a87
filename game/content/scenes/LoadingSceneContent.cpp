/*
 * Fills the loading scene: it registers the configs, creates the injector and the service objects,
 * then builds the loading canvas and wires its group and bar into the LoadingScene component.
 */
#include "game/content/scenes/LoadingSceneContent.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/content/ConfigAssets.h"
#include "game/content/ServiceObjects.h"
#include "game/core/config/ConfigsInjector.h"
#include "game/core/ui/UIBuild.h"
#include "game/core/ui/UISprites.h"
#include "game/dayloop/loading/LoadingScene.h"

using namespace engine;

void LoadingSceneContent::Build(Scene& /*scene*/)
{
    // Comes first so that the config assets are already registered when the injector and the
    // service objects are created.
    RegisterConfigAssets();
    GameObject::Create("ConfigsInjector")->AddComponent<BKKit::Configurations::ConfigsInjector>();
    BuildServiceObjects();

    Canvas* canvas = UIBuild::OverlayCanvas("LoadingCanvas", kSortingOrder);
    GameObject* object = canvas->GetGameObject();
    // Kept off while LoadingScene is added and wired, so that it does not start running before its
    // canvas group and loading bar are set.
    object->SetActive(false);
    auto* root = static_cast<RectTransform*>(object->GetTransform());
    auto* loading = object->AddComponent<LoadingScene>();
    loading->m_LoadingCanvasGroup = object->AddComponent<CanvasGroup>();

    UIBuild::Fill(UIBuild::Stretch("Backdrop", root), Color(0.98f, 0.88f, 0.91f, 1.f));
    UIBuild::Label(UIBuild::Rect("Title", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 260.f}, {960.f, 220.f}),
                   "BEAUTY SALON", 120, Color(0.38f, 0.12f, 0.3f, 1.f));
    UIBuild::Label(UIBuild::Rect("Subtitle", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 110.f}, {900.f, 100.f}),
                   "Loading the salon...", 56, Color(0.55f, 0.3f, 0.45f, 1.f));
    // A radius of 32 is half of the 64 side, which makes the ends fully round. Track and bar share
    // the sprite.
    const std::shared_ptr<Sprite> pill = UISprites::RoundedRect(64, 32.f);
    RectTransform* track = UIBuild::Rect("BarTrack", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, -200.f},
                                         {820.f, 70.f});
    UIBuild::Rounded(track, Color(0.38f, 0.12f, 0.3f, 0.2f), pill);
    Image* bar = UIBuild::Rounded(UIBuild::Stretch("Bar", track, 8.f), Color(0.86f, 0.33f, 0.55f, 1.f), pill);
    // Progress is shown through the fill amount, from 0 (empty) to 1 (full), and not by resizing
    // the rect.
    bar->SetType(Image::Type::Filled);
    bar->SetFillMethod(Image::FillMethod::Horizontal);
    bar->SetFillAmount(0.f);
    loading->loadingBar = bar;
    object->SetActive(true);
}
