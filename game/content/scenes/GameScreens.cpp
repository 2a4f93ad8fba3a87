#include "game/content/scenes/GameScreens.h"

#include "engine/object/GameObject.h"
#include "engine/render3d/Animator.h"
#include "engine/render3d/AnimationClip.h"
#include "engine/render3d/AnimatorController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/lobby/LobbyScreens.h"
#include "game/content/scenes/ToolIcons.h"
#include "game/core/ToolType.h"
#include "game/core/ui/UIBuild.h"
#include "game/core/ui/UIManager.h"
#include "game/core/ui/UISprites.h"
#include "game/dayloop/photos/GalleryView.h"
#include "game/dayloop/progress/LevelProgressHandlerV2.h"
#include "game/dayloop/progress/ProgressCellV2.h"
#include "game/core/config/CrossPromoDataConfigs.h"
#include "game/dayloop/ui/CashAnimation.h"
#include "game/dayloop/ui/DayCompletedView.h"
#include "game/dayloop/ui/GameplayView.h"
#include "game/dayloop/ui/LevelEndRefs.h"
#include "game/dayloop/ui/LevelEndView.h"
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

namespace
{
const Color kPlum(0.38f, 0.12f, 0.3f, 1.f);
const Color kInk(0.2f, 0.17f, 0.22f, 1.f);
const Color kAccent(0.86f, 0.33f, 0.55f, 1.f);
const Color kCream(1.f, 0.97f, 0.975f, 1.f);
const Color kSoft(0.97f, 0.87f, 0.92f, 1.f);
const Color kGold(0.98f, 0.76f, 0.28f, 1.f);
const Color kGreen(0.27f, 0.7f, 0.47f, 1.f);
const Color kSky(0.85f, 0.94f, 0.97f, 1.f);
const Color kShade(0.12f, 0.07f, 0.13f, 0.6f);
const Color kTrack(0.2f, 0.16f, 0.22f, 0.35f);

struct Shapes
{
    std::shared_ptr<Sprite> pill = UISprites::RoundedRect(96, 48.f);
    std::shared_ptr<Sprite> card = UISprites::RoundedRect(96, 36.f);
};

// A rect anchored at `anchor` of its parent, its centre `position` from there.
RectTransform* Place(RectTransform* parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size)
{
    return UIBuild::Rect(name, parent, anchor, anchor, Vector2(0.5f), position, size);
}

Text* Caption(RectTransform* parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size,
              const std::string& text, int fontSize, const Color& color)
{
    return UIBuild::Label(Place(parent, name, anchor, position, size), text, fontSize, color);
}

// A rounded button with a centred label.
Button* MakeButton(RectTransform* parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size,
                   const Color& fill, const std::string& text, int fontSize, const Color& ink,
                   const std::shared_ptr<Sprite>& shape, Text** label = nullptr)
{
    RectTransform* rect = Place(parent, name, anchor, position, size);
    Image* image = UIBuild::Rounded(rect, fill, shape);
    auto* button = rect->GetGameObject()->AddComponent<Button>();
    button->SetTargetGraphic(image);
    Text* caption = UIBuild::Label(UIBuild::Stretch("Label", rect, 10.f), text, fontSize, ink);
    if (label)
        *label = caption;
    return button;
}

// A screen's component on an object that stays active, with its shown part as a child.
template <class Screen> Screen* ScreenObject(RectTransform* root, const char* name, RectTransform** shown)
{
    RectTransform* holder = UIBuild::Stretch(name, root);
    auto* screen = holder->GetGameObject()->AddComponent<Screen>();
    *shown = UIBuild::Stretch("Screen", holder);
    (*shown)->GetGameObject()->SetActive(false);
    screen->m_UIObject = *shown;
    return screen;
}

// The cell the bar copies once per tool: background, the highlight of the current cell, the
// tool's icon and the tick of a finished one.
GameObject* BuildProgressCell(RectTransform* parent, const Shapes& shapes)
{
    RectTransform* rect = Place(parent, "Cell", {0.5f, 0.5f}, {0.f, 0.f}, {50.f, 50.f});
    GameObject* object = rect->GetGameObject();
    auto* layout = object->AddComponent<LayoutElement>();
    layout->SetMinWidth(50.f);
    layout->SetMinHeight(50.f);
    auto* cell = object->AddComponent<ProgressCellV2>();
    Image* background = UIBuild::Rounded(UIBuild::Stretch("BG", rect), Color::white, shapes.pill);
    Image* highlight = UIBuild::Rounded(UIBuild::Stretch("Highlight", rect, -10.f), kAccent, shapes.pill);
    highlight->GetTransform()->SetAsFirstSibling();
    cell->BGs = {background, highlight};
    cell->Icon = UIBuild::Fill(UIBuild::Stretch("Icon", rect, 4.f), Color::white);
    RectTransform* tick = UIBuild::Stretch("Tick", rect, -4.f);
    UIBuild::Rounded(tick, kGreen, shapes.pill);
    Caption(tick, "Check", {0.5f, 0.5f}, {0.f, 0.f}, {90.f, 90.f}, "\u2713", 44, Color::white);
    cell->tick = tick->GetGameObject()->GetComponent<Image>();
    tick->GetGameObject()->SetActive(false);
    for (Component* graphic : object->GetComponentsInChildren<Graphic>(true))
        static_cast<Graphic*>(graphic)->SetRaycastTarget(false);
    object->SetActive(false);
    return object;
}

LevelProgressHandlerV2* BuildProgressBar(RectTransform* parent, const Shapes& shapes)
{
    RectTransform* bar = Place(parent, "LevelProgress", {0.5f, 1.f}, {0.f, -300.f}, {940.f, 130.f});
    auto* handler = bar->GetGameObject()->AddComponent<LevelProgressHandlerV2>();
    RectTransform* line = Place(bar, "Line", {0.5f, 0.5f}, {0.f, 0.f}, {900.f, 10.f});
    UIBuild::Fill(line, kTrack)->SetRaycastTarget(false);
    RectTransform* cells = UIBuild::Stretch("Cells", bar);
    auto* row = cells->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
    row->SetSpacing(46.f);
    row->SetChildAlignment(TextAnchor::MiddleCenter);
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(false);
    row->SetChildControlWidth(false);
    row->SetChildControlHeight(false);
    handler->line = line;
    handler->progressCellsContainer = cells;
    handler->Cell = BuildProgressCell(bar, shapes);
    const ToolIcons::Set& icons = ToolIcons::Get();
    handler->toolsEmptyIcons = icons.empty;
    handler->toolsFillIcons = icons.filled;
    return handler;
}

const char* ToolMenuName(ToolType tool)
{
    static const char* const names[] = {"TRIMMER",   "EYE SHADOW", "EYELINER",   "FACE MASK", "WAX STRIP", "BLACKHEADS",
                                        "FACE FIX",  "LIPSTICK",   "HAIR COLOR", "LIP BOTOX", "PIERCING"};
    return names[int(tool)];
}

GameplayView* BuildHud(RectTransform* root, const Shapes& shapes)
{
    RectTransform* screen = UIBuild::Stretch("GameplayView", root);
    GameObject* object = screen->GetGameObject();
    auto* hud = object->AddComponent<GameplayView>();
    hud->m_UIObject = screen;
    hud->m_UIContainer = screen;
    hud->m_LevelText = Caption(screen, "LevelText", {0.5f, 1.f}, {0.f, -170.f}, {700.f, 110.f}, "LEVEL 1", 74, kPlum);
    hud->levelProgressHandler = BuildProgressBar(screen, shapes);

    RectTransform* anger = Place(screen, "Anger", {0.f, 1.f}, {230.f, -440.f}, {320.f, 44.f});
    UIBuild::Rounded(anger, kTrack, shapes.pill)->SetRaycastTarget(false);
    Image* filler = UIBuild::Fill(UIBuild::Stretch("Filler", anger, 6.f), Color(0.93f, 0.3f, 0.25f, 1.f));
    filler->SetType(Image::Type::Filled);
    filler->SetFillMethod(Image::FillMethod::Horizontal);
    filler->SetRaycastTarget(false);
    hud->AngerFiller = filler;

    hud->m_ResetButton = MakeButton(screen, "ResetButton", {0.f, 0.f}, {150.f, 290.f}, {200.f, 130.f}, kCream, "RESET",
                                    44, kPlum, shapes.pill);
    Text* next = nullptr;
    Button* nextButton = MakeButton(screen, "NextButton", {1.f, 0.f}, {-190.f, 290.f}, {300.f, 140.f}, kAccent, "NEXT", 64,
                                    Color::white, shapes.pill, &next);
    nextButton->GetGameObject()->SetActive(false);
    hud->m_NextButton = nextButton;
    hud->m_NextButtonText = next;

    for (int i = 0; i < ToolTypeCount; ++i)
    {
        RectTransform* panel = UIBuild::Rect(std::string("Menu") + ToolMenuName(ToolType(i)), screen, {0.f, 0.f}, {1.f, 0.f},
                                             {0.5f, 0.f}, {0.f, 400.f}, {-360.f, 140.f});
        UIBuild::Rounded(panel, Color(kCream.r, kCream.g, kCream.b, 0.85f), shapes.card)->SetRaycastTarget(false);
        Caption(panel, "Title", {0.5f, 0.5f}, {0.f, 0.f}, {600.f, 90.f}, ToolMenuName(ToolType(i)), 50, kPlum);
        panel->GetGameObject()->SetActive(false);
        hud->m_ToolsMenu.emplace_back(panel);
    }
    RectTransform* flash = UIBuild::Stretch("Flash", screen);
    hud->m_Flash = UIBuild::Fill(flash, Color::white);
    hud->m_Flash->SetRaycastTarget(false);
    flash->GetGameObject()->SetActive(false);
    object->SetActive(false);
    return hud;
}

RawImage* Photo(RectTransform* post, const char* name, float x, const char* label)
{
    RectTransform* frame = Place(post, name, {0.5f, 0.5f}, {x, 60.f}, {400.f, 480.f});
    UIBuild::Fill(frame, Color(0.9f, 0.86f, 0.88f, 1.f));
    Caption(frame, "Label", {0.5f, 0.f}, {0.f, 40.f}, {380.f, 60.f}, label, 40, kPlum);
    auto* image = UIBuild::Stretch("Picture", frame, 12.f)->GetGameObject()->AddComponent<RawImage>();
    image->SetColor(Color(1.f, 1.f, 1.f, 0.f)); // no picture yet: the frame shows through
    return image;
}

LevelEndView* BuildLevelEnd(RectTransform* root, const Shapes& shapes)
{
    RectTransform* screen = nullptr;
    auto* levelEnd = ScreenObject<LevelEndView>(root, "LevelEndView", &screen);
    auto* refs = levelEnd->GetGameObject()->AddComponent<LevelEndRefs>();
    levelEnd->refs = refs;

    RectTransform* plain = UIBuild::Stretch("NonBlurScreen", screen);
    UIBuild::Fill(plain, kShade);
    plain->GetGameObject()->SetActive(false);
    refs->m_NonBlurScreen = plain->GetGameObject();
    RectTransform* blurred = UIBuild::Stretch("BlurScreen", screen);
    UIBuild::Fill(blurred, kShade);
    blurred->GetGameObject()->SetActive(false);
    refs->m_BlurScreen = blurred->GetGameObject();

    RectTransform* container = UIBuild::Stretch("Container", screen);
    levelEnd->m_UIContainer = container;
    refs->m_DayText = Caption(container, "DayText", {0.5f, 1.f}, {0.f, -190.f}, {700.f, 100.f}, "DAY 1", 70, Color::white);

    RectTransform* post = Place(container, "InstaPost", {0.5f, 0.5f}, {0.f, 120.f}, {920.f, 1000.f});
    UIBuild::Rounded(post, kCream, shapes.card);
    refs->m_InstaPost = post->GetGameObject();
    UIBuild::Rounded(Place(post, "Avatar", {0.f, 1.f}, {90.f, -80.f}, {90.f, 90.f}), kAccent, shapes.pill);
    refs->m_InstaName = Caption(post, "Name", {0.f, 1.f}, {360.f, -80.f}, {440.f, 70.f}, "", 48, kInk);
    refs->m_InstaName->SetAlignment(TextAnchor::MiddleLeft);
    refs->initialImage = Photo(post, "Before", -220.f, "BEFORE");
    refs->finalImage = Photo(post, "After", 220.f, "AFTER");
    refs->m_TotalLikes = Caption(post, "Likes", {0.f, 0.f}, {250.f, 200.f}, {420.f, 60.f}, "0", 44, kAccent);
    refs->m_InstaComment = Caption(post, "Comment", {0.5f, 0.f}, {0.f, 110.f}, {820.f, 110.f}, "", 40, kInk);

    RectTransform* tag = Place(container, "CashTag", {0.5f, 0.5f}, {300.f, -420.f}, {280.f, 120.f});
    UIBuild::Rounded(tag, kGreen, shapes.pill);
    refs->m_EarneCashText = Caption(tag, "Cash", {0.5f, 0.5f}, {0.f, 0.f}, {260.f, 100.f}, "$0", 60, Color::white);
    tag->GetGameObject()->SetActive(false);
    refs->m_CashTag = tag->GetGameObject();
    RectTransform* vipTag = Place(container, "VIPCashTag", {0.5f, 0.5f}, {300.f, -420.f}, {280.f, 120.f});
    UIBuild::Rounded(vipTag, kGold, shapes.pill);
    refs->m_VIPEarnedCashText = Caption(vipTag, "Cash", {0.5f, 0.5f}, {0.f, 0.f}, {260.f, 100.f}, "$0", 60, kPlum);
    vipTag->GetGameObject()->SetActive(false);
    refs->m_VIPCashTag = vipTag->GetGameObject();
    RectTransform* bonus = Place(container, "VIPBonus", {0.5f, 0.5f}, {-200.f, -420.f}, {420.f, 120.f});
    refs->m_VIPCustomerBonusCashText = Caption(bonus, "Bonus", {0.5f, 0.5f}, {0.f, 0.f}, {400.f, 100.f}, "$0", 56, kGold);
    bonus->GetGameObject()->SetActive(false);
    refs->vipBonusCashContainer = bonus->GetGameObject();
    RectTransform* cover = Place(container, "MagazineCover", {0.5f, 0.5f}, {0.f, 660.f}, {900.f, 110.f});
    Caption(cover, "Title", {0.5f, 0.5f}, {0.f, 0.f}, {880.f, 100.f}, "VIP COVER STAR", 72, kGold);
    cover->GetGameObject()->SetActive(false);
    refs->magazineCoverContainer = cover->GetGameObject();

    Text* doneLabel = nullptr;
    Button* done = MakeButton(container, "DoneButton", {0.5f, 0.f}, {0.f, 330.f}, {520.f, 170.f}, kAccent, "DONE", 72,
                              Color::white, shapes.pill, &doneLabel);
    refs->m_DoneButton = done;
    refs->m_buttonText = doneLabel;
    refs->m_contextualText = Caption(container, "Contextual", {0.5f, 0.f}, {0.f, 470.f}, {900.f, 80.f},
                                     "The day's last customer!", 46, Color::white)
                                 ->GetGameObject();

    RectTransform* flash = UIBuild::Stretch("Flash", screen);
    refs->m_Flash = UIBuild::Fill(flash, Color::white);
    refs->m_Flash->SetRaycastTarget(false);
    flash->GetGameObject()->SetActive(false);
    return levelEnd;
}

DayCompletedView* BuildDayComplete(RectTransform* root, const Shapes& shapes)
{
    RectTransform* screen = nullptr;
    auto* view = ScreenObject<DayCompletedView>(root, "DayCompletedView", &screen);
    UIBuild::Fill(UIBuild::Stretch("Shade", screen), kShade);
    RectTransform* card = Place(screen, "Card", {0.5f, 0.5f}, {0.f, 0.f}, {880.f, 900.f});
    UIBuild::Rounded(card, kCream, shapes.card);
    Caption(card, "Title", {0.5f, 1.f}, {0.f, -140.f}, {820.f, 120.f}, "DAY COMPLETE!", 84, kPlum);
    Caption(card, "Jar", {0.5f, 0.5f}, {0.f, 0.f}, {820.f, 100.f}, "The day's tip jar", 56, kInk);
    view->m_UIContainer = card;
    return view;
}

// A screen whose content its own issue builds: its component and an empty shown part.
template <class Screen> Screen* EmptyScreen(RectTransform* root, const char* name)
{
    RectTransform* screen = nullptr;
    return ScreenObject<Screen>(root, name, &screen);
}

// The dialogue's clips scale and move the speech bubble (and the welcome button with it): it pops
// up out of the customer's mouth, shrinks back after a yes, and shakes its head at a no.
std::shared_ptr<AnimatorController> CrossPromoAnimator()
{
    const auto clip = [](const char* name, float seconds) {
        auto made = std::make_shared<AnimationClip>(name);
        made->SetLength(seconds);
        return made;
    };
    const auto both = [](AnimationClip& clip, const char* property, const AnimationCurve& curve) {
        for (const char* path : {"Bubble", "WelcomeButton"})
            clip.SetCurve(path, AnimationBindingType::Transform, property, curve);
    };
    const auto scale = [&](AnimationClip& clip, const AnimationCurve& curve) {
        for (const char* axis : {"localScale.x", "localScale.y"})
            both(clip, axis, curve);
    };
    constexpr float up = 200.f, down = 80.f; // the bubble's rest and start heights
    auto idle = clip("Idle", 0.4f);
    scale(*idle, AnimationCurve::Constant(0.f, 0.4f, 0.f));
    auto open = clip(RingmoorCrossPromoView::OpenState, 0.4f);
    scale(*open, AnimationCurve({{0.f, 0.f}, {0.28f, 1.08f}, {0.4f, 1.f}}));
    open->SetCurve("Bubble", AnimationBindingType::Transform, "localPosition.y", AnimationCurve::EaseInOut(0.f, down, 0.3f, up));
    auto welcome = clip(RingmoorCrossPromoView::CloseWelcomeState, 0.25f);
    scale(*welcome, AnimationCurve::EaseInOut(0.f, 1.f, 0.25f, 0.f));
    welcome->SetCurve("Bubble", AnimationBindingType::Transform, "localPosition.y", AnimationCurve::EaseInOut(0.f, up, 0.25f, up + 60.f));
    auto refuse = clip(RingmoorCrossPromoView::RefuseState, 0.45f);
    both(*refuse, "localEulerAngles.z", AnimationCurve({{0.f, 0.f}, {0.07f, 6.f}, {0.14f, -6.f}, {0.21f, 4.f}, {0.28f, 0.f}}));
    scale(*refuse, AnimationCurve({{0.f, 1.f}, {0.28f, 1.f}, {0.45f, 0.f}}));
    refuse->SetCurve("Bubble", AnimationBindingType::Transform, "localPosition.y", AnimationCurve::EaseInOut(0.28f, up, 0.45f, down));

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
    dialogue->GetGameObject()->SetActive(false);
    auto* refs = dialogue->GetGameObject()->AddComponent<RingmoorCrossPromoViewRefs>();
    // The customer's speech bubble, its tail pointing down at her.
    RectTransform* bubble = Place(dialogue, "Bubble", {0.5f, 0.5f}, {0.f, 200.f}, {860.f, 520.f});
    UIBuild::Rounded(bubble, kCream, shapes.card);
    RectTransform* tail = Place(bubble, "Tail", {0.5f, 0.f}, {-140.f, -18.f}, {80.f, 80.f});
    tail->SetLocalEulerAngles(Vector3(0.f, 0.f, 45.f));
    UIBuild::Fill(tail, kCream)->SetRaycastTarget(false);
    refs->m_UiContainer = bubble;
    const auto rich = [](Text* text) {
        text->SetSupportRichText(true);
        return text;
    };
    refs->m_SpeechBubbleText =
        rich(Caption(bubble, "Speech", {0.5f, 1.f}, {0.f, -150.f}, {780.f, 220.f}, texts.m_DialogueText, 56, kInk));
    Text* accept = nullptr;
    Text* decline = nullptr;
    refs->m_AcceptButton = MakeButton(bubble, "AcceptButton", {0.5f, 0.f}, {-200.f, 110.f}, {340.f, 140.f}, kSky,
                                      texts.m_DialogueAcceptButtonText, 56, kInk, shapes.pill, &accept);
    refs->m_NoThanksButton = MakeButton(bubble, "NoThanksButton", {0.5f, 0.f}, {200.f, 110.f}, {340.f, 140.f}, kSoft,
                                        texts.m_DialogueDeclineButtonText, 56, kPlum, shapes.pill, &decline);
    refs->m_AcceptButtonText = rich(accept);
    refs->m_DeclineButtonText = rich(decline);
    refs->m_WelcomeButton = MakeButton(dialogue, "WelcomeButton", {0.5f, 0.5f}, {0.f, -200.f}, {400.f, 120.f}, kAccent,
                                       "OK", 52, Color::white, shapes.pill);
    // The support buttons are the customer herself, either side of her face: tapping her asks again.
    refs->m_SupButton = MakeButton(dialogue, "SupButton", {0.f, 0.5f}, {150.f, -400.f}, {200.f, 200.f},
                                   Color(1.f, 1.f, 1.f, 0.f), "", 40, kPlum, shapes.pill);
    refs->m_SupButton2 = MakeButton(dialogue, "SupButton2", {1.f, 0.5f}, {-150.f, -400.f}, {200.f, 200.f},
                                    Color(1.f, 1.f, 1.f, 0.f), "", 40, kPlum, shapes.pill);
    auto* animator = dialogue->GetGameObject()->AddComponent<Animator>();
    animator->SetController(CrossPromoAnimator());
    refs->m_UiAnimator = animator;
}

// The help request: the "sup" bubble with its two buttons, the consent panel with her speech and
// the answers, and the welcome panel; each panel grows in and out with its animator state.
void BuildWordGameTutorialRefs(RectTransform* root, const Shapes& shapes)
{
    RectTransform* refsRect = UIBuild::Stretch("WordGameTutorialViewRefs", root);
    refsRect->GetGameObject()->SetActive(false);
    auto* refs = refsRect->GetGameObject()->AddComponent<WordGameTutorialViewRefs>();
    refs->m_UiContainer = UIBuild::Stretch("Container", refsRect);
    RectTransform* container = refs->m_UiContainer.Get();
    auto panel = [&](const char* name, Vector2 position, Vector2 size) {
        RectTransform* rect = Place(container, name, {0.5f, 0.5f}, position, size);
        UIBuild::Rounded(rect, kCream, shapes.card);
        rect->SetLocalScale(Vector3(0.f));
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
    controller->AddState(0, "Idle", 1.f, true);
    const auto grow = [](const char* state, const std::string& path, float from, float to) {
        auto clip = std::make_shared<AnimationClip>(state);
        for (const char* axis : {"localScale.x", "localScale.y", "localScale.z"})
            clip->SetCurve(path, AnimationBindingType::Transform, axis,
                           AnimationCurve({{0.f, from}, {0.2f, to + (to - from) * 0.08f}, {0.3f, to}}));
        return clip;
    };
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

CashAnimation* BuildCurrency(RectTransform* root, const Shapes& shapes)
{
    RectTransform* bar = Place(root, "Currency", {1.f, 1.f}, {-230.f, -80.f}, {360.f, 100.f});
    auto* cash = bar->GetGameObject()->AddComponent<CashAnimation>();
    RectTransform* cashBar = UIBuild::Stretch("CashBar", bar);
    UIBuild::Rounded(cashBar, Color(kPlum.r, kPlum.g, kPlum.b, 0.75f), shapes.pill)->SetRaycastTarget(false);
    RectTransform* icon = Place(cashBar, "CashIcon", {0.f, 0.5f}, {50.f, 0.f}, {80.f, 80.f});
    UIBuild::Rounded(icon, kGold, shapes.pill)->SetRaycastTarget(false);
    Caption(icon, "Sign", {0.5f, 0.5f}, {0.f, 0.f}, {80.f, 80.f}, "$", 52, kPlum);
    cash->m_CashText = Caption(cashBar, "CashText", {0.5f, 0.5f}, {40.f, 0.f}, {240.f, 90.f}, "0", 58, Color::white);
    cash->m_CashIcon = icon;
    cash->m_CashBar = cashBar->GetGameObject();
    RectTransform* diamondBar = Place(bar, "DiamondBar", {0.5f, 0.f}, {0.f, -70.f}, {360.f, 100.f});
    UIBuild::Rounded(diamondBar, Color(kPlum.r, kPlum.g, kPlum.b, 0.75f), shapes.pill)->SetRaycastTarget(false);
    cash->m_DiamondsText = Caption(diamondBar, "DiamondsText", {0.5f, 0.5f}, {40.f, 0.f}, {240.f, 90.f}, "0", 58, Color::white);
    cash->m_DiamondBar = diamondBar->GetGameObject();
    return cash;
}
} // namespace

GameScreens::Parts GameScreens::Build()
{
    const Shapes shapes;
    Parts parts;
    if (!EventSystem::Current())
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    Canvas* canvas = UIBuild::OverlayCanvas("UI", kSortingOrder);
    parts.root = canvas->GetGameObject();
    parts.root->SetActive(false);
    parts.uiManager = parts.root->AddComponent<UIManager>();
    auto* root = static_cast<RectTransform*>(parts.root->GetTransform());

    // Above every screen of the interface: the no-video message.
    Canvas* top = UIBuild::OverlayCanvas("TopOverlay", LobbyScreens::kTopOverlayOrder);
    auto* topRoot = static_cast<RectTransform*>(top->GetTransform());

    const ScreenKit::Shapes kit;
    parts.lobby = LobbyScreens::BuildLobby(root, topRoot, kit);
    parts.hud = BuildHud(root, shapes);
    parts.levelEnd = BuildLevelEnd(root, shapes);
    parts.dayComplete = BuildDayComplete(root, shapes);
    parts.saloon = LobbyScreens::BuildDecoration(root, kit);
    parts.settings = LobbyScreens::BuildSettings(root, kit);
    parts.toolsUnlock = EmptyScreen<ToolsUnlockView>(root, "ToolsUnlockView");
    parts.gift = EmptyScreen<GiftPackView>(root, "GiftPackView");
    parts.rateUs = LobbyScreens::BuildRateUs(root, kit);
    parts.levels = LobbyScreens::BuildLevelsMenu(root, kit);
    parts.gallery = EmptyScreen<GalleryView>(root, "GalleryView");
    BuildWordGameTutorialRefs(root, shapes);
    BuildCrossPromoRefs(root, shapes);
    parts.reward = BuildReward(root, shapes);
    parts.cash = BuildCurrency(root, shapes);
    RectTransform* flash = UIBuild::Stretch("Flash", root);
    parts.flash = UIBuild::Fill(flash, Color::white);
    parts.flash->SetRaycastTarget(false);
    flash->GetGameObject()->SetActive(false);
    return parts;
}
