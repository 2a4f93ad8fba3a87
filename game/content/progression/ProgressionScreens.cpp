#include "game/content/progression/ProgressionScreens.h"

#include "engine/object/GameObject.h"
#include "engine/object/Layers.h"
#include "engine/render3d/Camera.h"
#include "engine/render3d/Light.h"
#include "engine/render3d/RenderTexture.h"
#include "engine/render3d/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/SceneParts.h"
#include "game/content/TexturePainter.h"
#include "game/core/ui/UIBuild.h"
#include "game/core/ui/UISprites.h"
#include "game/salon/screens/ModelStage.h"
#include "game/salon/unlocks/ToolsUnlockRefs.h"
#include "game/salon/unlocks/ToolsUnlockView.h"

#include <cmath>
#include <string>

using namespace engine;

namespace
{
const Color kShade(0.16f, 0.06f, 0.16f, 0.82f);
const Color kGold(0.99f, 0.8f, 0.3f, 1.f);
const Color kGreen(0.27f, 0.72f, 0.47f, 1.f);
const Color kCream(1.f, 0.97f, 0.975f, 1.f);

RectTransform* Place(RectTransform* parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size)
{
    return UIBuild::Rect(name, parent, anchor, anchor, Vector2(0.5f), position, size);
}

Text* Caption(RectTransform* parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size,
              const std::string& text, int fontSize, const Color& color)
{
    return UIBuild::Label(Place(parent, name, anchor, position, size), text, fontSize, color);
}

// A rounded button with a centred label; a video button shows a play mark before its label.
Button* PillButton(RectTransform* parent, const std::string& name, Vector2 position, Vector2 size, const Color& fill,
                   const std::string& text, const Color& ink, bool video)
{
    RectTransform* rect = Place(parent, name, {0.5f, 0.f}, position, size);
    Image* image = UIBuild::Rounded(rect, fill, UISprites::RoundedRect(96, 48.f));
    auto* button = rect->GetGameObject()->AddComponent<Button>();
    button->SetTargetGraphic(image);
    UIBuild::Label(UIBuild::Stretch("Label", rect, 10.f), text, 60, ink);
    if (video)
    {
        TexturePainter play(64, Color(1.f, 1.f, 1.f, 0.f));
        play.SoftEllipse(Vector2(0.5f), Vector2(0.46f), Color(1.f, 1.f, 1.f, 1.f), 0.9f);
        play.Stroke({Vector2(0.4f, 0.3f), Vector2(0.4f, 0.7f), Vector2(0.7f, 0.5f)}, 0.1f, fill, true);
        RectTransform* mark = Place(rect, "VideoMark", {0.f, 0.5f}, {70.f, 0.f}, {80.f, 80.f});
        auto* markImage = mark->GetGameObject()->AddComponent<Image>();
        markImage->SetSprite(std::make_shared<Sprite>(play.ToTexture(name + "Video"), Rect(0.f, 0.f, 64.f, 64.f), Vector2(0.5f)));
        markImage->SetRaycastTarget(false);
    }
    return button;
}

// Light rays: soft wedges round the centre fading out to the rim.
std::shared_ptr<Sprite> RaysSprite()
{
    static std::shared_ptr<Sprite> rays;
    if (rays)
        return rays;
    constexpr int size = 256;
    TexturePainter painter(size, Color(1.f, 1.f, 1.f, 0.f));
    painter.Blend(Color(1.f, 0.92f, 0.6f, 1.f), [](float u, float v) {
        const float x = u - 0.5f, y = v - 0.5f;
        const float r = std::sqrt(x * x + y * y) * 2.f;
        if (r > 1.f)
            return 0.f;
        const float wedge = 0.5f + 0.5f * std::cos(std::atan2(y, x) * 12.f);
        return std::pow(wedge, 3.f) * (1.f - r) * 0.85f + (1.f - r) * (1.f - r) * 0.3f;
    });
    rays = std::make_shared<Sprite>(painter.ToTexture("UnlockRays"), Rect(0.f, 0.f, float(size), float(size)), Vector2(0.5f));
    return rays;
}

// A spinner: a ring with one bright arc.
std::shared_ptr<Sprite> SpinnerSprite()
{
    TexturePainter painter(64, Color(1.f, 1.f, 1.f, 0.f));
    painter.Blend(Color::white, [](float u, float v) {
        const float x = u - 0.5f, y = v - 0.5f;
        const float r = std::sqrt(x * x + y * y) * 2.f;
        const float ring = r > 0.62f && r < 0.9f ? 1.f : 0.f;
        const float angle = std::atan2(y, x);
        return ring * (angle > 0.f ? 1.f : 0.35f);
    });
    return std::make_shared<Sprite>(painter.ToTexture("SkipSpinner"), Rect(0.f, 0.f, 64.f, 64.f), Vector2(0.5f));
}

struct Stage
{
    Transform* container = nullptr;
};

// A stage for a screen's model at `at`: a camera `distance` in front filming the "UI" layer
// into the picture `image`, a soft light of its own, and the container the model goes under.
Stage MakeStage(Transform* parent, const std::string& name, const Vector3& at, float distance, RectTransform* picture)
{
    Stage stage;
    GameObject* root = SceneParts::Child(parent, name, at);
    GameObject* cameraObject = SceneParts::Child(root->GetTransform(), "Camera", Vector3(0.f, 0.f, -distance));
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->SetFieldOfView(30.f);
    camera->SetNearClipPlane(0.5f);
    camera->SetFarClipPlane(distance * 2.f);
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Color(0.f, 0.f, 0.f, 0.f));
    camera->SetCullingMask(LayerMask::GetMask({"UI"}));
    camera->SetDepth(-10.f);
    auto texture = std::make_shared<RenderTexture>(768, 768, 24);
    camera->SetTargetTexture(texture);
    camera->SetEnabled(false);
    GameObject* lightObject = SceneParts::Child(root->GetTransform(), "Light", Vector3(-2.f, 3.f, -distance * 0.6f));
    auto* light = lightObject->AddComponent<Light>();
    light->SetType(LightType::Point);
    light->SetRange(distance * 2.5f);
    light->SetIntensity(1.6f);
    stage.container = SceneParts::Child(root->GetTransform(), "Container")->GetTransform();
    auto* image = picture->GetGameObject()->AddComponent<RawImage>();
    image->SetTexture(texture);
    image->SetRaycastTarget(false);
    picture->GetGameObject()->AddComponent<ModelStage>()->stageCamera = camera;
    return stage;
}
} // namespace

namespace ProgressionScreens
{
void BuildToolsUnlock(ToolsUnlockView& view, Transform* stageParent)
{
    auto* screen = static_cast<RectTransform*>(view.m_UIObject.Get());
    auto* refs = view.GetGameObject()->AddComponent<ToolsUnlockRefs>();
    view.m_Refs = refs;
    refs->m_BgImage = UIBuild::Fill(UIBuild::Stretch("Backdrop", screen), kShade);

    RectTransform* top = Place(screen, "TopSection", {0.5f, 1.f}, {0.f, -330.f}, {1000.f, 300.f});
    refs->m_TopSection = top->GetGameObject();
    refs->m_NextItemUnlockText = Caption(top, "Headline", {0.5f, 0.5f}, {0.f, 0.f}, {1000.f, 200.f}, "NEW TOOL UNLOCKED", 84, kGold);

    RectTransform* mid = Place(screen, "MidSection", {0.5f, 0.5f}, {0.f, 80.f}, {1080.f, 1100.f});
    refs->m_MidSection = mid->GetGameObject();
    RectTransform* rays = Place(mid, "Rays", {0.5f, 0.5f}, {0.f, 40.f}, {1150.f, 1150.f});
    auto* raysImage = rays->GetGameObject()->AddComponent<Image>();
    raysImage->SetSprite(RaysSprite());
    raysImage->SetRaycastTarget(false);
    refs->m_Rays = rays;
    RectTransform* picture = Place(mid, "Model", {0.5f, 0.5f}, {0.f, 40.f}, {820.f, 820.f});
    const Stage stage = MakeStage(stageParent, "UnlockStage", Vector3(400.f, 0.f, -100.f), 12.f, picture);
    // The reveal's models are cabinet models x 400: this brings them to about 3 units.
    stage.container->SetLocalScale(Vector3(0.011f));
    stage.container->SetLocalPosition(Vector3(0.f, -1.6f, 0.f));
    refs->m_IconContainer = stage.container;
    Text* name = Caption(mid, "ToolName", {0.5f, 0.5f}, {0.f, -470.f}, {1000.f, 150.f}, "", 96, Color::white);
    refs->m_UnlockToolNameText = name;

    RectTransform* bottom = Place(screen, "BottomSection", {0.5f, 0.f}, {0.f, 300.f}, {1080.f, 600.f});
    refs->m_BottomSection = bottom->GetGameObject();
    refs->tapToContinue = Caption(bottom, "TapToContinue", {0.5f, 0.f}, {0.f, 480.f}, {800.f, 90.f}, "tap to continue", 54, kCream)
                              ->GetTransform();
    refs->tapToContinue->GetGameObject()->SetActive(false);
    refs->m_UnlockButton = PillButton(bottom, "UnlockButton", {0.f, 320.f}, {560.f, 170.f}, kGreen, "     UNLOCK", Color::white, true);
    Button* skip = PillButton(bottom, "SkipButton", {0.f, 130.f}, {320.f, 110.f}, Color(1.f, 1.f, 1.f, 0.f), "SKIP", kCream, false);
    refs->m_SkipButton = skip;
    refs->m_SkipButtonTranform = skip->GetGameObject();
    RectTransform* spinner = Place(bottom, "SkipWaitLoader", {0.5f, 0.f}, {0.f, 130.f}, {90.f, 90.f});
    auto* spinnerImage = spinner->GetGameObject()->AddComponent<Image>();
    spinnerImage->SetSprite(SpinnerSprite());
    spinnerImage->SetRaycastTarget(false);
    refs->m_SkipWaitLoader = spinner;
    spinner->GetGameObject()->SetActive(false);
}
} // namespace ProgressionScreens
