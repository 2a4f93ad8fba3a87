/*
 * Fills the tool-unlock screen with a backdrop and three sections: the headline at the top, the
 * model before its rays in the middle, the buttons at the bottom. The parts are recorded in a
 * ToolsUnlockRefs added to the view's own object, which is how the view reaches them. The model is
 * no child of the screen: it goes under the container of a stage beneath stageParent, and the
 * "Model" picture shows what that stage's camera films.
 */
#include "game/content/progression/ProgressionScreens.h"

#include "engine/object/GameObject.h"
#include "engine/render3d/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/SceneParts.h"
#include "game/content/TexturePainter.h"
#include "game/content/progression/ProgressionKit.h"
#include "game/content/screens/ScreenKit.h"
#include "game/core/ui/UIBuild.h"
#include "game/salon/unlocks/ToolsUnlockRefs.h"
#include "game/salon/unlocks/ToolsUnlockView.h"

#include <cmath>
#include <string>

using namespace engine;
using namespace ScreenKit;

namespace
{
// A spinner: a ring with one bright arc.
std::shared_ptr<Sprite> SpinnerSprite()
{
    TexturePainter painter(64, Color(1.f, 1.f, 1.f, 0.f));
    painter.Blend(Color::white, [](float u, float v) {
        const float x = u - 0.5f, y = v - 0.5f;
        const float r = std::sqrt(x * x + y * y) * 2.f;
        // The ring covers 0.62 to 0.9 of the half-width, about pixels 20 to 29 out from the centre
        // of the 64-pixel texture.
        const float ring = r > 0.62f && r < 0.9f ? 1.f : 0.f;
        // The half with a positive angle is opaque and the other is at 0.35, so a turn of the ring
        // can be seen.
        return ring * (std::atan2(y, x) > 0.f ? 1.f : 0.35f);
    });
    return std::make_shared<Sprite>(painter.ToTexture("SkipSpinner"), Rect(0.f, 0.f, 64.f, 64.f), Vector2(0.5f));
}
} // namespace

namespace ProgressionScreens
{
void BuildToolsUnlock(ToolsUnlockView& view, Transform* stageParent)
{
    // The cast is unchecked, so the view's UI object must already be set and its transform must be
    // a RectTransform.
    auto* screen = static_cast<RectTransform*>(view.m_UIObject.Get());
    auto* refs = view.GetGameObject()->AddComponent<ToolsUnlockRefs>();
    view.m_Refs = refs;
    refs->m_BgImage = UIBuild::Fill(UIBuild::Stretch("Backdrop", screen), ProgressionKit::kBackdrop);

    RectTransform* top = Place(screen, "TopSection", {0.5f, 1.f}, {0.f, -330.f}, {1000.f, 300.f});
    refs->m_TopSection = top->GetGameObject();
    refs->m_NextItemUnlockText = Caption(top, "Headline", {0.5f, 0.5f}, {0.f, 0.f}, {1000.f, 200.f}, "NEW TOOL UNLOCKED", 84, kGold);

    RectTransform* mid = Place(screen, "MidSection", {0.5f, 0.5f}, {0.f, 80.f}, {1080.f, 1100.f});
    refs->m_MidSection = mid->GetGameObject();
    // The rays share the model's centre but are 1150 across against its 820, so they show round
    // its picture.
    RectTransform* rays = Place(mid, "Rays", {0.5f, 0.5f}, {0.f, 40.f}, {1150.f, 1150.f});
    auto* raysImage = rays->GetGameObject()->AddComponent<Image>();
    raysImage->SetSprite(ProgressionKit::RaysSprite());
    raysImage->SetRaycastTarget(false);
    refs->m_Rays = rays;
    RectTransform* picture = Place(mid, "Model", {0.5f, 0.5f}, {0.f, 40.f}, {820.f, 820.f});
    const ProgressionKit::Stage stage = ProgressionKit::MakeStage(stageParent, "UnlockStage", Vector3(400.f, 0.f, -100.f), 12.f, picture);
    // The reveal's models are cabinet models x 400: this brings them to about 3 units.
    stage.container->SetLocalScale(Vector3(0.011f));
    // A model about 3 units tall with its origin at its base now spans roughly -1.6 to 1.4. That
    // is near the middle of the 6.4 units that the stage camera's 30 degrees take in at distance
    // 12.
    stage.container->SetLocalPosition(Vector3(0.f, -1.6f, 0.f));
    refs->m_IconContainer = stage.container;
    Text* name = Caption(mid, "ToolName", {0.5f, 0.5f}, {0.f, -470.f}, {1000.f, 150.f}, "", 96, Color::white);
    refs->m_UnlockToolNameText = name;

    RectTransform* bottom = Place(screen, "BottomSection", {0.5f, 0.f}, {0.f, 300.f}, {1080.f, 600.f});
    refs->m_BottomSection = bottom->GetGameObject();
    refs->tapToContinue = Caption(bottom, "TapToContinue", {0.5f, 0.f}, {0.f, 480.f}, {800.f, 90.f}, "tap to continue", 54, kCream)
                              ->GetTransform();
    // The hint starts hidden, as does the skip loader below.
    refs->tapToContinue->GetGameObject()->SetActive(false);
    const Shapes shapes;
    refs->m_UnlockButton = ProgressionKit::VideoButton(bottom, "UnlockButton", {0.f, 320.f}, {560.f, 170.f}, "UNLOCK");
    // The pill's fill has zero alpha, so the label is what shows of this button.
    Button* skip = MakeButton(bottom, "SkipButton", {0.5f, 0.f}, {0.f, 130.f}, {320.f, 110.f}, Color(1.f, 1.f, 1.f, 0.f), "SKIP",
                              60, kCream, shapes.pill);
    refs->m_SkipButton = skip;
    refs->m_SkipButtonTranform = skip->GetGameObject();
    // The loader has the same anchor and position as the skip button, so either can stand in the
    // other's place without the layout moving.
    RectTransform* spinner = Place(bottom, "SkipWaitLoader", {0.5f, 0.f}, {0.f, 130.f}, {90.f, 90.f});
    auto* spinnerImage = spinner->GetGameObject()->AddComponent<Image>();
    spinnerImage->SetSprite(SpinnerSprite());
    spinnerImage->SetRaycastTarget(false);
    refs->m_SkipWaitLoader = spinner;
    spinner->GetGameObject()->SetActive(false);
}
} // namespace ProgressionScreens
