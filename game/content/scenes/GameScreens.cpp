/*
 * Builds the game scene's whole interface in code and hands the caller pointers to its parts.
 * Build makes an inactive root canvas and a second canvas above it, then calls one builder per
 * screen with the same root and shapes. Most builders return a view that goes into Parts; the
 * word-game help request and the cross-promo dialogue instead leave a refs component in the tree.
 * Those two also get an animator whose clips find their targets by object name and whose states
 * carry names defined by the view classes, so names, paths and states have to change together.
 */
#include "game/content/scenes/GameScreens.h"

#include "engine/object/GameObject.h"
#include "engine/render3d/AnimationClip.h"
#include "engine/render3d/Animator.h"
#include "engine/render3d/AnimatorController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/lobby/LobbyScreens.h"
#include "game/content/screens/DayLoopScreens.h"
#include "game/content/screens/ScreenKit.h"
#include "game/core/config/CrossPromoDataConfigs.h"
#include "game/core/ui/UIBuild.h"
#include "game/core/ui/UIManager.h"
#include "game/salon/SaloonView.h"
#include "game/salon/settings/SettingsView.h"
#include "game/salon/decor/SaloonViewRefs.h"
#include "game/salon/gifts/GiftPackView.h"
#include "game/salon/lobby/MainMenuRefs.h"
#include "game/salon/lobby/MainMenuView.h"
#include "game/salon/menus/LevelsMenu.h"
#include "game/salon/menus/RateUsView.h"
#include "game/salon/unlocks/ToolsUnlockView.h"
#include "game/services/crosspromo/RingmoorCrossPromoView.h"
#include "game/services/crosspromo/RingmoorCrossPromoViewRefs.h"
#include "game/services/ui/RewardViewRefs.h"
#include "game/services/ui/RewardView.h"
#include "game/wordgame/host/WordGameTutorialView.h"
#include "game/wordgame/host/WordGameTutorialViewRefs.h"

#include <string>

using namespace engine;

using namespace ScreenKit;
using namespace DayLoopScreens;

namespace
{
const Color kSky(0.85f, 0.94f, 0.97f, 1.f);

// A screen whose content its own issue builds: its component and an empty shown part.
template <class Screen> Screen* EmptyScreen(RectTransform* root, const char* name)
{
    // ScreenObject also hands back the new screen's rect. It is dropped here because nothing is
    // placed in the screen at this point; only the component goes back to the caller.
    RectTransform* screen = nullptr;
    return ScreenObject<Screen>(root, name, &screen);
}

// The dialogue's clips scale and move the speech bubble (and the welcome button with it): it pops
// up out of the customer's mouth, shrinks back after a yes, and shakes its head at a no.
std::shared_ptr<AnimatorController> CrossPromoAnimator()
{
    // The clip's name is used again as its state name when the controller is put together below,
    // so the view's state constants reach both from one place.
    const auto clip = [](const char* name, float seconds) {
        auto made = std::make_shared<AnimationClip>(name);
        made->SetLength(seconds);
        return made;
    };
    // Writes the same curve to both objects. The paths are relative to the object that carries the
    // Animator, so they must match the names BuildCrossPromoRefs gives to two direct children of
    // the dialogue. The button is no child of the bubble and would not follow its scale otherwise.
    const auto both = [](AnimationClip& clip, const char* property, const AnimationCurve& curve) {
        for (const char* path : {"Bubble", "WelcomeButton"})
            clip.SetCurve(path, AnimationBindingType::Transform, property, curve);
    };
    const auto scale = [&](AnimationClip& clip, const AnimationCurve& curve) {
        for (const char* axis : {"localScale.x", "localScale.y"})
            both(clip, axis, curve);
    };
    // The rest height repeats the y of 200 at which BuildCrossPromoRefs places the bubble. Change
    // one and the other has to follow, or the bubble moves to a different height once a clip
    // plays.
    constexpr float up = 200.f, down = 80.f; // the bubble's rest and start heights
    auto idle = clip("Idle", 0.4f);
    // Idle is the default state and holds the scale at zero, which keeps the bubble and the
    // welcome button out of sight until another state is played.
    scale(*idle, AnimationCurve::Constant(0.f, 0.4f, 0.f));
    auto open = clip(RingmoorCrossPromoView::OpenState, 0.4f);
    // Overshoots to 1.08 at 0.28 s and settles at 1 by 0.4 s, while the bubble climbs from 80 to
    // 200 and arrives at 0.3 s, just before the scale has settled.
    scale(*open, AnimationCurve({{0.f, 0.f}, {0.28f, 1.08f}, {0.4f, 1.f}}));
    open->SetCurve("Bubble", AnimationBindingType::Transform, "localPosition.y", AnimationCurve::EaseInOut(0.f, down, 0.3f, up));
    auto welcome = clip(RingmoorCrossPromoView::CloseWelcomeState, 0.25f);
    scale(*welcome, AnimationCurve::EaseInOut(0.f, 1.f, 0.25f, 0.f));
    // Leaves upwards: while the scale runs to zero the bubble rises by 60, from 200 to 260. The
    // welcome button only shrinks, because height curves are bound to the bubble alone.
    welcome->SetCurve("Bubble", AnimationBindingType::Transform, "localPosition.y", AnimationCurve::EaseInOut(0.f, up, 0.25f, up + 60.f));
    auto refuse = clip(RingmoorCrossPromoView::RefuseState, 0.45f);
    // Two phases share this clip. Up to 0.28 s the scale stays at 1 while the angle swings 6, -6,
    // 4 and back to 0 degrees; from 0.28 s to 0.45 s the scale falls to zero and the bubble sinks
    // from 200 to 80. The shake has to end upright before the shrink starts.
    both(*refuse, "localEulerAngles.z", AnimationCurve({{0.f, 0.f}, {0.07f, 6.f}, {0.14f, -6.f}, {0.21f, 4.f}, {0.28f, 0.f}}));
    scale(*refuse, AnimationCurve({{0.f, 1.f}, {0.28f, 1.f}, {0.45f, 0.f}}));
    refuse->SetCurve("Bubble", AnimationBindingType::Transform, "localPosition.y", AnimationCurve::EaseInOut(0.28f, up, 0.45f, down));

    // No transitions are added, so the states are not linked to each other here; apart from the
    // default one, each has to be started by its name.
    auto controller = std::make_shared<AnimatorController>("CrossPromoDialogue");
    for (const auto& state : {idle, open, welcome, refuse})
        controller->AddState(0, state->Name(), state->Length(), false, state);
    controller->SetDefaultState(0, "Idle");
    return controller;
}

void BuildCrossPromoRefs(RectTransform* root, const Shapes& shapes)
{
    const auto texts = BKKit::Configurations::CrossPromoDataConfigs::Default();
    RectTransform* dialogue = UIBuild::Stretch("RingmoorCrossPromoViewRefs", root);
    // Switched off before the refs component and the animator are added, and still off when this
    // function returns. Whoever shows the dialogue has to activate it.
    dialogue->GetGameObject()->SetActive(false);
    auto* refs = dialogue->GetGameObject()->AddComponent<RingmoorCrossPromoViewRefs>();
    // The customer's speech bubble, its tail pointing down at her.
    RectTransform* bubble = Place(dialogue, "Bubble", {0.5f, 0.5f}, {0.f, 200.f}, {860.f, 520.f});
    UIBuild::Rounded(bubble, kCream, shapes.card);
    RectTransform* tail = Place(bubble, "Tail", {0.5f, 0.f}, {-140.f, -18.f}, {80.f, 80.f});
    // A square turned by 45 degrees stands on its corner, and its lower corner makes the tail's
    // point. It takes no raycasts, so it cannot catch a tap meant for something behind it.
    tail->SetLocalEulerAngles(Vector3(0.f, 0.f, 45.f));
    UIBuild::Fill(tail, kCream)->SetRaycastTarget(false);
    refs->m_UiContainer = bubble;
    const auto rich = [](Text* text) {
        text->SetSupportRichText(true);
        return text;
    };
    refs->m_SpeechBubbleText =
        rich(Caption(bubble, "Speech", {0.5f, 1.f}, {0.f, -150.f}, {780.f, 220.f}, texts.m_DialogueText, 56, kInk));
    // MakeButton returns the button and passes its label out through the last argument. The labels
    // are kept as well, so that their wording can be changed later and rich text can be switched
    // on for them.
    Text* accept = nullptr;
    Text* decline = nullptr;
    refs->m_AcceptButton = MakeButton(bubble, "AcceptButton", {0.5f, 0.f}, {-200.f, 110.f}, {340.f, 140.f}, kSky,
                                      texts.m_DialogueAcceptButtonText, 56, kInk, shapes.pill, &accept);
    refs->m_NoThanksButton = MakeButton(bubble, "NoThanksButton", {0.5f, 0.f}, {200.f, 110.f}, {340.f, 140.f}, kSoft,
                                        texts.m_DialogueDeclineButtonText, 56, kPlum, shapes.pill, &decline);
    refs->m_AcceptButtonText = rich(accept);
    refs->m_DeclineButtonText = rich(decline);
    // Belongs to the dialogue and not to the bubble, which is why the clips above have to name it
    // separately.
    refs->m_WelcomeButton = MakeButton(dialogue, "WelcomeButton", {0.5f, 0.5f}, {0.f, -200.f}, {400.f, 120.f}, kAccent,
                                       "OK", 52, Color::white, shapes.pill);
    // The support buttons are the customer herself, either side of her face: tapping her asks again.
    refs->m_SupButton = MakeButton(dialogue, "SupButton", {0.f, 0.5f}, {150.f, -400.f}, {200.f, 200.f},
                                   Color(1.f, 1.f, 1.f, 0.f), "", 40, kPlum, shapes.pill);
    // Zero alpha and an empty label leave these buttons invisible while they still take taps. They
    // hang from the dialogue, outside the animated paths, so the clips never scale them away with
    // the bubble.
    refs->m_SupButton2 = MakeButton(dialogue, "SupButton2", {1.f, 0.5f}, {-150.f, -400.f}, {200.f, 200.f},
                                    Color(1.f, 1.f, 1.f, 0.f), "", 40, kPlum, shapes.pill);
    auto* animator = dialogue->GetGameObject()->AddComponent<Animator>();
    animator->SetController(CrossPromoAnimator());
    refs->m_UiAnimator = animator;
}

// The help request: the "sup" bubble with its two buttons, the consent panel with her speech and
// the answers, and the welcome panel; each panel grows and fades in and out with its animator state.
void BuildWordGameTutorialRefs(RectTransform* root, const Shapes& shapes)
{
    RectTransform* refsRect = UIBuild::Stretch("WordGameTutorialViewRefs", root);
    refsRect->GetGameObject()->SetActive(false);
    auto* refs = refsRect->GetGameObject()->AddComponent<WordGameTutorialViewRefs>();
    refs->m_UiContainer = UIBuild::Stretch("Container", refsRect);
    // The panels are placed under this container, which puts "Container/" in front of their names
    // in the clip paths further down.
    RectTransform* container = refs->m_UiContainer.Get();
    auto panel = [&](const char* name, Vector2 position, Vector2 size) {
        RectTransform* rect = Place(container, name, {0.5f, 0.5f}, position, size);
        UIBuild::Rounded(rect, kCream, shapes.card);
        // Zero scale and zero alpha are the hidden start pose. The Idle state of this animator has
        // no clip that would set them, unlike the one in the cross-promo dialogue.
        rect->SetLocalScale(Vector3(0.f));
        rect->GetGameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.f);
        return rect;
    };
    RectTransform* sup = panel("SupPanel", {180.f, 420.f}, {560.f, 330.f});
    Caption(sup, "Text", {0.5f, 1.f}, {0.f, -90.f}, {500.f, 120.f}, "Psst! Got a minute?", 48, kInk);
    refs->m_SupButton = MakeButton(sup, "SupButton", {0.5f, 0.f}, {-110.f, 80.f}, {250.f, 110.f}, kAccent, "SUP?", 46,
                                   Color::white, shapes.pill);
    refs->m_SupButton2 = MakeButton(sup, "SupButton2", {0.5f, 0.f}, {140.f, 80.f}, {200.f, 110.f}, kSoft, "?", 56, kPlum,
                                    shapes.pill);
    RectTransform* consent = panel("ConsentPanel", {0.f, 260.f}, {900.f, 520.f});
    refs->m_SpeechBubbleText = Caption(consent, "Speech", {0.5f, 1.f}, {0.f, -150.f}, {820.f, 240.f}, "", 48, kInk);
    refs->m_AcceptButton = MakeButton(consent, "AcceptButton", {0.5f, 0.f}, {-200.f, 100.f}, {340.f, 120.f}, kAccent,
                                      "SURE!", 52, Color::white, shapes.pill);
    refs->m_NoThanksButton = MakeButton(consent, "NoThanksButton", {0.5f, 0.f}, {200.f, 100.f}, {340.f, 120.f}, kSoft,
                                        "NO THANKS", 44, kPlum, shapes.pill);
    RectTransform* welcome = panel("WelcomePanel", {0.f, 260.f}, {820.f, 420.f});
    Caption(welcome, "Speech", {0.5f, 1.f}, {0.f, -130.f}, {760.f, 200.f}, "", 48, kInk);
    refs->m_WelcomeButton = MakeButton(welcome, "WelcomeButton", {0.5f, 0.f}, {0.f, 90.f}, {320.f, 120.f}, kAccent, "OK",
                                       52, Color::white, shapes.pill);

    auto controller = std::make_shared<AnimatorController>("WordGameHelpRequest");
    // Added without a clip: it drives no property and serves as the resting state before the first
    // panel opens.
    controller->AddState(0, "Idle", 1.f, true);
    // Builds one clip for one panel. Opening runs from 0 to 1: the scale reaches 1 + 1 * 0.08 =
    // 1.08 at 0.2 s and returns to 1 at 0.3 s, and the alpha is already full at 0.2 s.
    const auto grow = [](const char* state, const std::string& path, float from, float to) {
        auto clip = std::make_shared<AnimationClip>(state);
        for (const char* axis : {"localScale.x", "localScale.y", "localScale.z"})
            clip->SetCurve(path, AnimationBindingType::Transform, axis,
                           AnimationCurve({{0.f, from}, {0.2f, to + (to - from) * 0.08f}, {0.3f, to}}));
        // Fading in ahead of the growth, out with the shrink.
        clip->SetCurve(path, AnimationBindingType::Component, "CanvasGroup.alpha",
                       AnimationCurve::Linear(0.f, from, to > from ? 0.2f : 0.3f, to));
        return clip;
    };
    // Each row pairs a panel with its open and close states. The path starts at the object holding
    // the Animator and must repeat the panel's name from above. The state length of 0.3 s equals
    // the last scale key in grow, so a change there belongs here too.
    for (auto [open, close, path] :
         {std::tuple{WordGameTutorialView::OpenSupState, WordGameTutorialView::CloseSupState, "Container/SupPanel"},
          std::tuple{WordGameTutorialView::OpenConsentState, WordGameTutorialView::CloseConsentState, "Container/ConsentPanel"},
          std::tuple{WordGameTutorialView::OpenWelcomeState, WordGameTutorialView::CloseWelcomeState, "Container/WelcomePanel"}})
    {
        controller->AddState(0, open, 0.3f, false, grow(open, path, 0.f, 1.f));
        controller->AddState(0, close, 0.3f, false, grow(close, path, 1.f, 0.f));
    }
    controller->SetDefaultState(0, "Idle");
    auto* animator = refsRect->GetGameObject()->AddComponent<Animator>();
    animator->SetController(controller);
    refs->m_UiAnimator = animator;
}

RewardView* BuildReward(RectTransform* root, const Shapes& shapes)
{
    RectTransform* screen = nullptr;
    auto* view = ScreenObject<RewardView>(root, "RewardView", &screen);
    RectTransform* card = Place(screen, "Card", {0.5f, 0.5f}, {0.f, 0.f}, {700.f, 600.f});
    UIBuild::Rounded(card, kCream, shapes.card);
    // The refs sit on the same object as the view. The card is recorded in both, once as the refs'
    // container and once as the view's own, and the two should stay the same object.
    auto* refs = screen->GetGameObject()->AddComponent<RewardViewRefs>();
    refs->m_UiContainer = card;
    RectTransform* coin = Place(card, "Coin", {0.5f, 0.5f}, {-150.f, 80.f}, {130.f, 130.f});
    UIBuild::Rounded(coin, kGold, shapes.pill)->SetRaycastTarget(false);
    Caption(coin, "Sign", {0.5f, 0.5f}, {0.f, 0.f}, {130.f, 130.f}, "$", 84, kPlum);
    refs->m_CashAmountText = Caption(card, "Amount", {0.5f, 0.5f}, {70.f, 80.f}, {300.f, 140.f}, "0", 96, kGreen);
    refs->m_CloseButton = MakeButton(card, "CloseButton", {0.5f, 0.f}, {0.f, 110.f}, {360.f, 130.f}, kAccent, "COLLECT", 56,
                                     Color::white, shapes.pill);
    view->m_Refs = refs;
    view->m_UIContainer = card;
    return view;
}

} // namespace

GameScreens::Parts GameScreens::Build()
{
    // One set of shapes is passed by reference to all the builders, so the screens draw their
    // cards and pills from the same objects.
    const Shapes shapes;
    Parts parts;
    // Created only when none is current, so an event system that already exists stays the only
    // one.
    if (!EventSystem::Current())
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    Canvas* canvas = UIBuild::OverlayCanvas("UI", kSortingOrder);
    parts.root = canvas->GetGameObject();
    // Turned off before UIManager and the screens are added, and not turned on again here: the
    // caller must activate it after wiring the parts.
    parts.root->SetActive(false);
    parts.uiManager = parts.root->AddComponent<UIManager>();
    // An unchecked cast: it relies on OverlayCanvas giving its object a RectTransform.
    auto* root = static_cast<RectTransform*>(parts.root->GetTransform());

    // Above every screen of the interface: the no-video message.
    Canvas* top = UIBuild::OverlayCanvas("TopOverlay", LobbyScreens::kTopOverlayOrder);
    // This canvas stands outside the UI root, so switching the root off does not hide it. It is
    // not part of Parts either; only the lobby builder receives it.
    auto* topRoot = static_cast<RectTransform*>(top->GetTransform());

    parts.lobby = LobbyScreens::BuildLobby(root, topRoot, shapes);
    parts.hud = BuildHud(root, shapes);
    parts.levelEnd = BuildLevelEnd(root, shapes);
    parts.dayComplete = BuildDayComplete(root, shapes);
    parts.saloon = LobbyScreens::BuildDecoration(root, shapes);
    parts.settings = LobbyScreens::BuildSettings(root, shapes);
    parts.toolsUnlock = EmptyScreen<ToolsUnlockView>(root, "ToolsUnlockView");
    parts.gift = EmptyScreen<GiftPackView>(root, "GiftPackView");
    parts.rateUs = LobbyScreens::BuildRateUs(root, shapes);
    parts.levels = LobbyScreens::BuildLevelsMenu(root, shapes);
    parts.gallery = BuildGallery(root, shapes);
    // This builder and the next return nothing, so Parts has no pointer to their refs. They have
    // to be looked up in the tree, where both start inactive.
    BuildWordGameTutorialRefs(root, shapes);
    BuildCrossPromoRefs(root, shapes);
    parts.reward = BuildReward(root, shapes);
    parts.cash = BuildCurrency(root, shapes);
    // Added to the root after all the screens. It ignores raycasts, so taps are not blocked while
    // the flash is showing, and it stays inactive until someone plays it.
    RectTransform* flash = UIBuild::Stretch("Flash", root);
    parts.flash = UIBuild::Fill(flash, Color::white);
    parts.flash->SetRaycastTarget(false);
    flash->GetGameObject()->SetActive(false);
    return parts;
}
