/*
 * Builds the consent dialog in code and registers it as a prefab, next to the settings asset that
 * names it. BuildDialogTemplate creates the canvas, the shade and a card with two pages, and
 * stores each widget in the GDPRDialog component as it goes. Small helpers make the repeated
 * parts: pill buttons, switches and labelled rows. Labels are created empty, so the texts have to
 * be set on the dialog later.
 */
#include "game/content/ConsentAssets.h"

#include "engine/object/GameObject.h"
#include "engine/object/Prefab.h"
#include "engine/storage/AssetRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/ui/SwitchButton.h"
#include "game/core/ui/UIBuild.h"
#include "game/core/ui/UISprites.h"
#include "game/services/consent/GDPRDialog.h"
#include "game/services/consent/QuorvelGDPRSettings.h"

using namespace engine;
using QuorvelStudios::Suite::GDPR::GDPRDialog;
using QuorvelStudios::Suite::GDPR::QuorvelGDPRSettings;

namespace
{
// The dialog's palette. The shade's alpha of 0.72 leaves a little over a quarter of the picture
// behind it visible.
const Color kShade(0.12f, 0.07f, 0.13f, 0.72f);
const Color kCard(1.f, 0.97f, 0.975f, 1.f);
const Color kAccent(0.86f, 0.33f, 0.55f, 1.f);
const Color kSoft(0.97f, 0.87f, 0.92f, 1.f);
const Color kPlum(0.38f, 0.12f, 0.3f, 1.f);
const Color kInk(0.2f, 0.17f, 0.22f, 1.f);
const Color kLink(0.2f, 0.32f, 0.72f, 1.f);
const Color kOn(0.27f, 0.7f, 0.47f, 1.f);
const Color kOff(0.78f, 0.76f, 0.8f, 1.f);

// The rounded sprites, made once per dialog build and passed by reference to the helpers, so all
// buttons and switches share the same pill.
struct Shapes
{
    std::shared_ptr<Sprite> card = UISprites::RoundedRect(96, 40.f);
    std::shared_ptr<Sprite> pill = UISprites::RoundedRect(96, 48.f);
    std::shared_ptr<Sprite> bar = UISprites::RoundedRect(16, 8.f);
};

Image* Rounded(RectTransform* rect, const Color& colour, const std::shared_ptr<Sprite>& shape)
{
    return UIBuild::Rounded(rect, colour, shape);
}

// A pill-shaped button with its label; the image takes the press.
Button* PillButton(RectTransform* parent, const std::string& name, float y, Vector2 size, const Color& fill,
                   const Color& ink, int fontSize, const Shapes& shapes, Ref<Text>& label)
{
    // The anchor is the parent's bottom edge and the pivot is the button's middle, so y is the
    // height of the button's centre above that edge: y 480 with height 150 spans 405 to 555.
    RectTransform* rect = UIBuild::Rect(name, parent, {0.5f, 0.f}, {0.5f, 0.f}, {0.5f, 0.5f}, {0.f, y}, size);
    // A fully transparent fill gets a plain image instead of the pill. The image is still needed,
    // as it is the button's target graphic.
    Image* image = fill.a > 0.f ? Rounded(rect, fill, shapes.pill) : UIBuild::Fill(rect, fill);
    auto* button = rect->GetGameObject()->AddComponent<Button>();
    button->SetTargetGraphic(image);
    // The label is handed back through the reference parameter, because the return value is
    // already used for the button. The 12 units keep the text off the button's edge.
    label = UIBuild::Label(UIBuild::Stretch("Label", rect, 12.f), "", fontSize, ink);
    return button;
}

// A switch: a track that turns green with its knob to the right when on.
SwitchButton* Switch(RectTransform* row, const Shapes& shapes)
{
    RectTransform* rect = UIBuild::Rect("Switch", row, {1.f, 0.5f}, {1.f, 0.5f}, {1.f, 0.5f}, {0.f, 0.f}, {190.f, 96.f});
    // An invisible image over the whole switch takes the press. The track and knob drawn over it
    // have their raycasts turned off, so the hit area stays the same in both states.
    Image* hit = UIBuild::Fill(rect, Color(1.f, 1.f, 1.f, 0.f));
    auto* button = rect->GetGameObject()->AddComponent<Button>();
    button->SetTargetGraphic(hit);
    auto view = [&](const char* name, const Color& track, float knobX) {
        RectTransform* state = UIBuild::Stretch(name, rect);
        Rounded(state, track, shapes.pill)->SetRaycastTarget(false);
        // knobX serves as both anchor and pivot: 1 pins the knob to the right end and 0 to the
        // left, and the offset's sign flips to keep it inside. The 80-unit knob in the 96-unit
        // track leaves 8 units above and below, matching the 8 at the side.
        RectTransform* knob = UIBuild::Rect("Knob", state, {knobX, 0.5f}, {knobX, 0.5f}, {knobX, 0.5f},
                                            {knobX < 0.5f ? 8.f : -8.f, 0.f}, {80.f, 80.f});
        Rounded(knob, Color::white, shapes.pill)->SetRaycastTarget(false);
        return state->GetGameObject();
    };
    auto* toggle = rect->GetGameObject()->AddComponent<SwitchButton>();
    // The button and both views have to be in place before UpdateState runs, since it is called
    // here while the template is being built.
    toggle->m_Button = button;
    toggle->m_EnabledView = view("On", kOn, 1.f);
    toggle->m_DisabledView = view("Off", kOff, 0.f);
    toggle->UpdateState();
    return toggle;
}

// One labelled switch row of page 2, `top` units below the card's top.
SwitchButton* ChoiceRow(RectTransform* page, const char* name, float top, const Shapes& shapes, Ref<Text>& label)
{
    RectTransform* row = UIBuild::Rect(name, page, {0.5f, 1.f}, {0.5f, 1.f}, {0.5f, 1.f}, {0.f, -top}, {820.f, 120.f});
    // The label stretches over the row less 220 units on the right: 820 - 220 = 600. The switch
    // takes the last 190, which leaves a gap of 30 between them.
    label = UIBuild::Label(UIBuild::Rect("Label", row, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.5f}, {0.f, 0.f}, {-220.f, 0.f}),
                           "", 50, kInk, TextAnchor::MiddleLeft);
    return Switch(row, shapes);
}

// Returns the root of the finished template, parented under the prefab template root. The order
// matters in one respect: the GDPRDialog component is added first, so that the widgets created
// afterwards can be assigned to it directly.
GameObject* BuildDialogTemplate()
{
    const Shapes shapes;
    Canvas* canvas = UIBuild::OverlayCanvas("GDPRDialog", GDPRDialog::kSortingOrder, Prefab::TemplateRoot());
    GameObject* root = canvas->GetGameObject();
    auto* rootRect = static_cast<RectTransform*>(root->GetTransform());
    auto* dialog = root->AddComponent<GDPRDialog>();
    dialog->m_Group = root->AddComponent<CanvasGroup>();

    RectTransform* panel = UIBuild::Stretch("Panel", rootRect);
    dialog->m_Panel = panel->GetGameObject();
    // The shade is a raycast target over the whole screen: no touch reaches what lies below.
    UIBuild::Fill(UIBuild::Stretch("Shade", panel), kShade);
    RectTransform* card = UIBuild::Rect("Card", panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {940.f, 1220.f});
    Rounded(card, kCard, shapes.card);
    Rounded(UIBuild::Rect("Accent", card, {0.5f, 1.f}, {0.5f, 1.f}, {0.5f, 1.f}, {0.f, -36.f}, {200.f, 16.f}), kAccent,
            shapes.bar);

    // Both pages stretch over the same card and occupy the same space, so only one of them should
    // be active at a time.
    RectTransform* first = UIBuild::Stretch("Page1", card);
    dialog->m_Page1 = first->GetGameObject();
    dialog->m_Title = UIBuild::Label(UIBuild::Rect("Title", first, {0.5f, 1.f}, {0.5f, 1.f}, {0.5f, 1.f}, {0.f, -90.f},
                                                   {860.f, 130.f}),
                                     "", 80, kPlum);
    dialog->m_Message = UIBuild::Label(UIBuild::Rect("Message", first, {0.5f, 1.f}, {0.5f, 1.f}, {0.5f, 1.f},
                                                     {0.f, -250.f}, {820.f, 420.f}),
                                       "", 50, kInk, TextAnchor::UpperCenter);
    // The three buttons stack upwards from the card's bottom edge: privacy policy 100 to 200,
    // manage 235 to 365, accept 405 to 555. Changing a height means moving its neighbours too.
    dialog->m_AcceptButton = PillButton(first, "AcceptButton", 480.f, {780.f, 150.f}, kAccent, Color::white, 60, shapes,
                                        dialog->m_AcceptLabel);
    dialog->m_ManageButton = PillButton(first, "ManageButton", 300.f, {780.f, 130.f}, kSoft, kPlum, 52, shapes,
                                        dialog->m_ManageLabel);
    dialog->m_PrivacyPolicyButton = PillButton(first, "PrivacyPolicyButton", 150.f, {780.f, 100.f},
                                               Color(1.f, 1.f, 1.f, 0.f), kLink, 44, shapes,
                                               dialog->m_PrivacyPolicyLabel);

    RectTransform* second = UIBuild::Stretch("Page2", card);
    dialog->m_Page2 = second->GetGameObject();
    dialog->m_ChoicesTitle = UIBuild::Label(UIBuild::Rect("Title", second, {0.5f, 1.f}, {0.5f, 1.f}, {0.5f, 1.f},
                                                          {0.f, -90.f}, {860.f, 130.f}),
                                            "", 76, kPlum);
    // Distances here run down from the card's top. The 120-unit rows cover 280 to 400 and 430 to
    // 550, and the links view starts at 580, which keeps gaps of 30.
    dialog->m_AdsSwitch = ChoiceRow(second, "AdsRow", 280.f, shapes, dialog->m_AdsLabel);
    dialog->m_AnalyticsSwitch = ChoiceRow(second, "AnalyticsRow", 430.f, shapes, dialog->m_AnalyticsLabel);

    // The networks' privacy links scroll inside a clipped view.
    RectTransform* view = UIBuild::Rect("Links", second, {0.5f, 1.f}, {0.5f, 1.f}, {0.5f, 1.f}, {0.f, -580.f},
                                        {820.f, 360.f});
    view->GetGameObject()->AddComponent<RectMask2D>();
    UIBuild::Fill(view, Color(1.f, 1.f, 1.f, 0.f)); // takes the drags between the rows
    // Spans the view's width, starts with no height and hangs from the top edge, so height added
    // later extends downwards and the list begins at its first row.
    RectTransform* content = UIBuild::Rect("Content", view, {0.f, 1.f}, {1.f, 1.f}, {0.5f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    auto* scroll = view->GetGameObject()->AddComponent<ScrollRect>();
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    dialog->m_LinksContent = content;
    dialog->m_SaveButton = PillButton(second, "SaveButton", 150.f, {780.f, 150.f}, kAccent, Color::white, 60, shapes,
                                      dialog->m_SaveLabel);
    // Page 2 is switched off once it is complete, so a copy of the template opens on page 1.
    second->GetGameObject()->SetActive(false);
    return root;
}
} // namespace

void RegisterConsentAssets()
{
    engine::AssetRegistry<QuorvelGDPRSettings>::Register(QuorvelGDPRSettings::AssetPath,
                                                         std::make_shared<QuorvelGDPRSettings>());
    // The key is read from a default-constructed settings object. The asset registered above is
    // built from the same defaults, so its DialogTemplate names exactly this prefab.
    engine::AssetRegistry<Prefab>::Register(QuorvelGDPRSettings().DialogTemplate,
                                            std::make_shared<Prefab>(BuildDialogTemplate()));
}
