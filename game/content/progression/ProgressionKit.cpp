/*
 * Makes the pieces the progression screens have in common: a ray sprite painted by formula, a
 * video button, and an off-screen stage filmed into a UI picture. MakeStage joins the two worlds
 * by giving its camera and the picture's RawImage the same render texture, and by handing the
 * camera to a ModelStage on the picture. The caller then puts its model under the returned
 * container. The camera films just the "UI" layer, so a model on another layer leaves the picture
 * empty.
 */
#include "game/content/progression/ProgressionKit.h"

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
#include "game/content/SceneParts.h"
#include "game/content/TexturePainter.h"
#include "game/content/screens/ScreenKit.h"
#include "game/salon/screens/ModelStage.h"

#include <cmath>

using namespace engine;

namespace ProgressionKit
{
std::shared_ptr<Sprite> RaysSprite()
{
    // The static holds the one shared sprite for the rest of the run, so later calls skip the
    // painting.
    static std::shared_ptr<Sprite> rays;
    if (rays)
        return rays;
    constexpr int size = 256;
    auto texture = TexturePainter::Later("ProgressionRays", size, [] {
        TexturePainter painter(size, Color(1.f, 1.f, 1.f, 0.f));
        painter.Blend(Color(1.f, 0.92f, 0.6f, 1.f), [](float u, float v) {
            const float x = u - 0.5f, y = v - 0.5f;
            // Doubling the distance makes r reach 1 at the middle of each edge. The corners lie
            // beyond that and stay clear.
            const float r = std::sqrt(x * x + y * y) * 2.f;
            if (r > 1.f)
                return 0.f;
            // The cosine of twelve times the angle peaks twelve times a turn, giving twelve rays,
            // and cubing it below narrows them. Halfway out, a ray's centre gets 0.425 + 0.075 =
            // 0.5, while the gap between rays keeps just the 0.075 of glow.
            const float wedge = 0.5f + 0.5f * std::cos(std::atan2(y, x) * 12.f);
            return std::pow(wedge, 3.f) * (1.f - r) * 0.85f + (1.f - r) * (1.f - r) * 0.3f;
        });
        return painter;
    });
    rays = std::make_shared<Sprite>(texture, Rect(0.f, 0.f, float(size), float(size)), Vector2(0.5f));
    return rays;
}

Button* VideoButton(RectTransform* parent, const std::string& name, Vector2 position, Vector2 size, const std::string& text,
                    int fontSize)
{
    const ScreenKit::Shapes shapes;
    // White: the video buttons' enabled colour is opaque white and their disabled one a grey.
    Button* button = ScreenKit::MakeButton(parent, name, {0.5f, 0.f}, position, size, Color::white, "     " + text, fontSize,
                                           ScreenKit::kGreen, shapes.pill);
    TexturePainter play(64, Color(1.f, 1.f, 1.f, 0.f));
    play.SoftEllipse(Vector2(0.5f), Vector2(0.46f), ScreenKit::kGreen, 0.9f);
    play.Stroke({Vector2(0.4f, 0.3f), Vector2(0.4f, 0.7f), Vector2(0.7f, 0.5f)}, 0.1f, Color::white, true);
    // The mark is half the button's height: a button 170 high gets one of 85, centred 76.5 from
    // its left edge. The spaces put before the label keep the text clear of it.
    const float mark = size.y * 0.5f;
    RectTransform* rect = ScreenKit::Place(static_cast<RectTransform*>(button->GetTransform()), "VideoMark", {0.f, 0.5f},
                                           {mark * 0.9f, 0.f}, {mark, mark});
    auto* image = rect->GetGameObject()->AddComponent<Image>();
    image->SetSprite(std::make_shared<Sprite>(play.ToTexture(name + "Video"), Rect(0.f, 0.f, 64.f, 64.f), Vector2(0.5f)));
    // The mark lies over the button, so it must not catch the taps meant for it.
    image->SetRaycastTarget(false);
    return button;
}

Stage MakeStage(Transform* parent, const std::string& name, const Vector3& at, float distance, RectTransform* picture)
{
    Stage stage;
    stage.root = SceneParts::Child(parent, name, at);
    GameObject* cameraObject = SceneParts::Child(stage.root->GetTransform(), "Camera", Vector3(0.f, 0.f, -distance));
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->SetFieldOfView(30.f);
    camera->SetNearClipPlane(0.5f);
    // The clip range, the light's place and its range all scale with the distance. At 12 the far
    // plane is at 24 and the light reaches 30.
    camera->SetFarClipPlane(distance * 2.f);
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    // Zero alpha leaves the texture transparent round the model instead of filling it with a
    // colour.
    camera->SetBackgroundColor(Color(0.f, 0.f, 0.f, 0.f));
    camera->SetCullingMask(LayerMask::GetMask({"UI"}));
    camera->SetDepth(-10.f);
    auto texture = std::make_shared<RenderTexture>(768, 768, 24);
    camera->SetTargetTexture(texture);
    // The camera starts switched off; the ModelStage added below holds it from here on.
    camera->SetEnabled(false);
    GameObject* lightObject = SceneParts::Child(stage.root->GetTransform(), "Light", Vector3(-2.f, 3.f, -distance * 0.6f));
    auto* light = lightObject->AddComponent<Light>();
    light->SetType(LightType::Point);
    light->SetRange(distance * 2.5f);
    light->SetIntensity(1.6f);
    stage.container = SceneParts::Child(stage.root->GetTransform(), "Container")->GetTransform();
    auto* image = picture->GetGameObject()->AddComponent<RawImage>();
    image->SetTexture(texture);
    image->SetRaycastTarget(false);
    picture->GetGameObject()->AddComponent<ModelStage>()->stageCamera = camera;
    return stage;
}
} // namespace ProgressionKit
