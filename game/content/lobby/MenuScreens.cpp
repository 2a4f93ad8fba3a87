// The screens the lobby opens: settings, the levels menu and the rating prompt, and the
// slide-out settings panel's prefab.
#include "game/content/lobby/LobbyIcons.h"
#include "game/content/lobby/LobbyParts.h"
#include "game/content/lobby/LobbyScreens.h"

#include "engine/math/AnimationCurve.h"
#include "engine/object/GameObject.h"
#include "engine/object/Prefab.h"
#include "engine/render3d/AnimationClip.h"
#include "engine/render3d/Animator.h"
#include "engine/render3d/AnimatorController.h"
#include "engine/storage/AssetRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/ui/SwitchButton.h"
#include "game/salon/menus/LevelsMenu.h"
#include "game/salon/menus/LevelsMenuRefs.h"
#include "game/salon/menus/RateUsView.h"
#include "game/salon/menus/RateUsViewRefs.h"
#include "game/salon/settings/MainMenuSettingsView.h"
#include "game/salon/settings/SettingsView.h"
#include "game/salon/settings/SettingsViewRefs.h"

using namespace engine;
using namespace ScreenKit;

namespace
{
const Color kOff(0.7f, 0.66f, 0.72f, 1.f);

// A card in the middle of the screen over a shade, with its title.
RectTransform* Card(RectTransform* screen, const char* title, Vector2 size, const Shapes& shapes)
{
    // The shade is made before the card so that the card comes later among the screen's children
    // and lies over it.
    UIBuild::Fill(UIBuild::Stretch("Shade", screen), kShade);
    RectTransform* card = Place(screen, "Container", {0.5f, 0.5f}, {0.f, 60.f}, size);
    UIBuild::Rounded(card, kCream, shapes.card);
    // The title's width follows the card's: an 860-wide card gives 780, which leaves 40 free on
    // each side.
    Caption(card, "Title", {0.5f, 1.f}, {0.f, -90.f}, {size.x - 80.f, 110.f}, title, 76, kPlum);
    return card;
}

// A pill switch: green with its knob to the right when on, grey with it to the left when off.
SwitchButton* Switch(RectTransform* row, const Shapes& shapes)
{
    RectTransform* rect = Place(row, "Switch", {1.f, 0.5f}, {-130.f, 0.f}, {200.f, 96.f});
    // This image is almost invisible because the faces below supply the look. It is there to be
    // the button's target graphic and to catch presses over the whole 200 by 96 pill.
    auto* image = UIBuild::Rounded(rect, Color(1.f, 1.f, 1.f, 0.01f), shapes.pill);
    auto* button = rect->GetGameObject()->AddComponent<Button>();
    button->SetTargetGraphic(image);
    // Builds one complete face of the switch, stretched over the button's rect. Knob and text take
    // opposite signs so that they sit on opposite sides of the middle: the "On" face has its knob
    // at 52 and its text at -38, and the "Off" face mirrors both.
    const auto view = [&](const char* name, const Color& fill, float knobX, const char* text, float textX) {
        RectTransform* face = UIBuild::Stretch(name, rect);
        UIBuild::Rounded(face, fill, shapes.pill);
        UIBuild::Rounded(Place(face, "Knob", {0.5f, 0.5f}, {knobX, 0.f}, {80.f, 80.f}), Color::white, shapes.pill);
        Caption(face, "Text", {0.5f, 0.5f}, {textX, 0.f}, {110.f, 80.f}, text, 36, Color::white);
        // The face covers the button's own image, so pointers have to go through it for a press to
        // reach the button.
        PassPointers(face);
        return face->GetGameObject();
    };
    auto* toggle = rect->GetGameObject()->AddComponent<SwitchButton>();
    toggle->m_Button = button;
    // Both faces are built and neither is hidden here, so they overlap until SwitchButton shows
    // one of them.
    toggle->m_EnabledView = view("On", kGreen, 52.f, "ON", -38.f);
    toggle->m_DisabledView = view("Off", kOff, -52.f, "OFF", 38.f);
    return toggle;
}

// Lays out one setting as icon, label and switch, and returns the switch so that the caller can
// wire it into its refs. `y` is measured from the card's top edge, so it is negative. `name` names
// the object in the tree, while `label` is the text the player reads. The row's background and
// label ignore raycasts, which leaves presses to the switch.
SwitchButton* SettingRow(RectTransform* card, const char* name, const char* label, float y,
                         const std::shared_ptr<Sprite>& icon, const Shapes& shapes)
{
    RectTransform* row = Place(card, name, {0.5f, 1.f}, {0.f, y}, {720.f, 130.f});
    UIBuild::Rounded(row, kSoft, shapes.pill)->SetRaycastTarget(false);
    LobbyParts::Icon(Place(row, "Icon", {0.f, 0.5f}, {80.f, 0.f}, {84.f, 84.f}), icon, kAccent);
    UIBuild::Label(Place(row, "Label", {0.f, 0.5f}, {290.f, 0.f}, {300.f, 90.f}), label, 54, kPlum, TextAnchor::MiddleLeft)
        ->SetRaycastTarget(false);
    return Switch(row, shapes);
}

// Makes a looping double beat: the scale rises to 1.16 at 0.25 s, returns to 1, rises to a weaker
// 1.1 at 0.75 s and rests at 1 by 1.2 s. The first and last keys are equal, so the loop restarts
// without a jump.
std::shared_ptr<AnimatorController> HeartPulse()
{
    AnimationCurve scale;
    scale.AddKey(0.f, 1.f);
    scale.AddKey(0.25f, 1.16f);
    scale.AddKey(0.5f, 1.f);
    scale.AddKey(0.75f, 1.1f);
    scale.AddKey(1.2f, 1.f);
    auto clip = std::make_shared<AnimationClip>("HeartAnimation");
    // One curve drives both x and y, which keeps the picture's proportions while it beats.
    clip->SetCurve("", AnimationBindingType::Transform, "localScale.x", scale);
    clip->SetCurve("", AnimationBindingType::Transform, "localScale.y", scale);
    // The length 1.2 appears three times: as the last key, here, and in the state below. They have
    // to change together, or the loop would cut the beat short or stall after it.
    clip->SetLength(1.2f);
    clip->SetLooping(true);
    auto controller = std::make_shared<AnimatorController>("Smiley");
    controller->AddState(0, "HeartAnimation", 1.2f, true, clip);
    return controller;
}
} // namespace

namespace LobbyScreens
{
SettingsView* BuildSettings(RectTransform* root, const Shapes& shapes)
{
    RectTransform* screen = nullptr;
    // ScreenObject hands the screen's rect back through `screen`, so this call has to come before
    // anything is placed on the screen.
    auto* settings = ScreenObject<SettingsView>(root, "SettingsView", &screen);
    auto* refs = settings->GetGameObject()->AddComponent<SettingsViewRefs>();
    settings->m_Refs = refs;
    const LobbyIcons::Set& icons = LobbyIcons::Get();
    RectTransform* card = Card(screen, "SETTINGS", {860.f, 900.f}, shapes);
    settings->m_UIContainer = card;
    // The rows are 130 tall and 150 apart, which leaves gaps of 20. A fourth row at -700 would run
    // into the privacy button, which sits 130 above the bottom of the 900-tall card, so another
    // setting needs a taller card.
    refs->m_MusicButton = SettingRow(card, "Music", "Music", -250.f, icons.note, shapes);
    refs->m_SoundsButton = SettingRow(card, "Sounds", "Sounds", -400.f, icons.speaker, shapes);
    refs->m_HapticsButton = SettingRow(card, "Haptics", "Vibration", -550.f, icons.vibrate, shapes);
    refs->m_PrivacyPolicyButton = MakeButton(card, "PrivacyPolicyButton", {0.5f, 0.f}, {0.f, 130.f}, {520.f, 120.f}, kAccent,
                                             "Privacy Policy", 50, Color::white, shapes.pill);
    refs->m_CloseButton = LobbyParts::IconButton(card, "CloseButton", {1.f, 1.f}, {-30.f, -30.f}, 120.f, kAccent, icons.cross,
                                                 Color::white, "");
    return settings;
}

// Builds the levels card as a masked, vertically scrolling grid that holds nothing but a hidden
// button template. The menu gets the template and the grid through its refs, and the lock picture
// directly.
LevelsMenu* BuildLevelsMenu(RectTransform* root, const Shapes& shapes)
{
    RectTransform* screen = nullptr;
    auto* menu = ScreenObject<LevelsMenu>(root, "LevelsMenu", &screen);
    auto* refs = menu->GetGameObject()->AddComponent<LevelsMenuRefs>();
    menu->Refs = refs;
    const LobbyIcons::Set& icons = LobbyIcons::Get();
    menu->m_LockImage = icons.lock;
    RectTransform* card = Card(screen, "LEVELS", {940.f, 1400.f}, shapes);
    menu->m_UIContainer = card;

    // Stretched over the card and then shrunk: on the 940 by 1400 card it is 880 by 1180. It
    // starts 180 below the top, clear of the title, and ends 40 above the bottom.
    RectTransform* viewport = UIBuild::Rect("Viewport", card, {0.f, 0.f}, {1.f, 1.f}, {0.5f, 1.f}, {0.f, -180.f}, {-60.f, -220.f});
    viewport->GetGameObject()->AddComponent<RectMask2D>();
    // A nearly invisible fill gives drags something to hit in the gaps between the cells.
    UIBuild::Fill(viewport, Color(1.f, 1.f, 1.f, 0.01f));
    // Spans the viewport's width and hangs from its top edge with no height of its own. The size
    // fitter below supplies the height, and the top pivot makes it grow downwards.
    RectTransform* content = UIBuild::Rect("Content", viewport, {0.f, 1.f}, {1.f, 1.f}, {0.5f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    auto* grid = content->GetGameObject()->AddComponent<GridLayoutGroup>();
    // Four columns take 4 x 190 + 3 x 22 + 20 of padding = 846, which fits the 880-wide viewport.
    // A fifth would need 1058, so cell size, spacing and column count depend on one another.
    grid->SetCellSize({190.f, 190.f});
    grid->SetSpacing({22.f, 22.f});
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(4);
    grid->SetChildAlignment(TextAnchor::UpperCenter);
    grid->SetPadding(RectOffset{10, 10, 20, 20});
    // The height follows the grid, which gives the scroll its range. Five rows need 5 x 190 + 4 x
    // 22 + 40 = 1078 and fit in the 1180-tall viewport; six need 1290, so the list scrolls by 110.
    content->GetGameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    auto* scroll = viewport->GetGameObject()->AddComponent<ScrollRect>();
    scroll->SetContent(content);
    scroll->SetViewport(viewport);
    scroll->SetHorizontal(false);
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);

    // The template: the first child is the badge a locked copy shows as the lock.
    RectTransform* cell = Place(content, "LevelButtonTemplate", {0.5f, 0.5f}, {0.f, 0.f}, {190.f, 190.f});
    Image* back = UIBuild::Rounded(cell, kAccent, shapes.card);
    auto* button = cell->GetGameObject()->AddComponent<Button>();
    button->SetTargetGraphic(back);
    LobbyParts::Icon(Place(cell, "Badge", {0.5f, 0.5f}, {0.f, 0.f}, {130.f, 130.f}), icons.star,
                     Color(1.f, 0.85f, 0.4f, 0.55f));
    // Added after the badge, so the badge stays the first child and the number lies over the star.
    Caption(cell, "Label", {0.5f, 0.5f}, {0.f, 0.f}, {180.f, 120.f}, "1", 70, Color::white);
    // Hidden so that the template's own "1" does not appear among the levels.
    cell->GetGameObject()->SetActive(false);
    refs->m_LevelBtnTemplate = button;
    refs->m_LevelBtnContainer = content;

    refs->m_LevelCloseButton = LobbyParts::IconButton(card, "CloseButton", {1.f, 1.f}, {-30.f, -30.f}, 120.f, kAccent, icons.cross,
                                                      Color::white, "");
    return menu;
}

RateUsView* BuildRateUs(RectTransform* root, const Shapes& shapes)
{
    RectTransform* screen = nullptr;
    auto* prompt = ScreenObject<RateUsView>(root, "RateUsView", &screen);
    auto* refs = prompt->GetGameObject()->AddComponent<RateUsViewRefs>();
    prompt->m_Refs = refs;
    const LobbyIcons::Set& icons = LobbyIcons::Get();
    RectTransform* card = Card(screen, "ENJOYING IT?", {860.f, 1000.f}, shapes);
    prompt->m_UIContainer = card;

    RectTransform* smiley = Place(card, "Smiley", {0.5f, 1.f}, {0.f, -330.f}, {300.f, 300.f});
    LobbyParts::Icon(smiley, icons.smiley, Color::white);
    auto* animator = smiley->GetGameObject()->AddComponent<Animator>();
    animator->SetController(HeartPulse());
    refs->m_SmileyAnimator = animator;
    Caption(card, "Ask", {0.5f, 1.f}, {0.f, -560.f}, {760.f, 120.f}, "Rate our salon with five stars!", 50, kInk);
    // Subtracting 2 centres the five stars: their x runs -220, -110, 0, 110, 220. At 96 wide they
    // stand 14 apart. They are plain pictures, without buttons.
    for (int i = 0; i < 5; ++i)
        LobbyParts::Icon(Place(card, "Star" + std::to_string(i), {0.5f, 1.f}, {(float(i) - 2.f) * 110.f, -660.f}, {96.f, 96.f}),
                         icons.star, kGold);

    refs->m_AcceptButton = MakeButton(card, "AcceptButton", {0.5f, 0.f}, {0.f, 210.f}, {560.f, 140.f}, kGreen, "RATE NOW", 62,
                                      Color::white, shapes.pill);
    // Filled with the card's own cream, so it reads as grey text and not as a second button beside
    // the green one.
    Button* noThanks = MakeButton(card, "NoThanksButton", {0.5f, 0.f}, {0.f, 80.f}, {400.f, 90.f}, kCream, "No thanks", 44,
                                  Color(0.5f, 0.45f, 0.52f, 1.f), shapes.pill);
    // The button shares its spot with the spinner below, which starts active. Starting this one
    // hidden keeps the two from overlapping.
    noThanks->GetGameObject()->SetActive(false);
    refs->m_NoThanksButton = noThanks;
    RectTransform* spinner = Place(card, "Spinner", {0.5f, 0.f}, {0.f, 80.f}, {80.f, 80.f});
    LobbyParts::Icon(spinner, icons.spinner, kAccent);
    refs->m_SpinnerObject = spinner->GetGameObject();
    return prompt;
}

void RegisterSettingsPanelPrefab()
{
    const Shapes shapes;
    const LobbyIcons::Set& icons = LobbyIcons::Get();
    Canvas* canvas = UIBuild::OverlayCanvas(kSettingsPanelPrefab, 10, Prefab::TemplateRoot());
    auto* root = static_cast<RectTransform*>(canvas->GetTransform());
    auto* view = canvas->GetGameObject()->AddComponent<MainMenuSettingsView>();

    // The pivot is on the panel's right edge and the anchor on the screen's left, so x is where
    // the right edge lies: at 0 the whole 300-wide panel would be off screen. It starts at the
    // view's own closed position.
    RectTransform* panel = UIBuild::Rect("SettingPanel", root, {0.f, 1.f}, {0.f, 1.f}, {1.f, 0.5f},
                                         {MainMenuSettingsView::ClosedPosition, -520.f}, {300.f, 360.f});
    UIBuild::Rounded(panel, kCream, shapes.card);
    RectTransform* row = Place(panel, "Haptics", {0.5f, 1.f}, {0.f, -100.f}, {260.f, 130.f});
    view->m_HapticsButton = Switch(row, shapes);
    // Switch places itself 130 in from the row's right edge, to suit the wide settings rows. On
    // this 260-wide row that is the middle, and this line states the centring outright.
    view->m_HapticsButton->GetTransform()->SetLocalPosition(Vector3(0.f, 0.f, 0.f));
    view->m_PrivacyPolicyButton = MakeButton(panel, "PrivacyPolicyButton", {0.5f, 0.f}, {0.f, 90.f}, {250.f, 100.f}, kAccent,
                                             "Privacy", 40, Color::white, shapes.pill);
    view->m_SettingPanelRect = panel;

    // A child of the canvas and not of the panel, so it stays in place when the panel slides.
    Button* toggle = LobbyParts::IconButton(root, "SettingsActionButton", {0.f, 1.f}, {110.f, -330.f}, 150.f, kCream, icons.gear,
                                            kPlum, "");
    view->m_SettingsActionButton = toggle;
    // Looks the gear up by name and uses the result at once, so IconButton's child has to be
    // called "Icon" and carry an Image.
    view->m_GearIcon = toggle->GetTransform()->Find("Icon")->GetGameObject()->GetComponent<Image>();
    RectTransform* cross = Place(LobbyParts::RectOf(toggle), "Cross", {0.5f, 0.5f}, {0.f, 0.f}, {90.f, 90.f});
    // The cross lies over the gear in the same plum but with zero alpha, so the button opens
    // showing the gear alone.
    view->m_CrossIcon = LobbyParts::Icon(cross, icons.cross, Color(kPlum.r, kPlum.g, kPlum.b, 0.f));
    // Registered last, when the tree is complete and the view's fields are filled in.
    AssetRegistry<Prefab>::Register(kSettingsPanelPrefab, std::make_shared<Prefab>(canvas->GetGameObject()));
}
} // namespace LobbyScreens
