/*
 * Builds the full-screen local advert in code and then reuses it for one advert after another.
 * Build lays out the hidden hierarchy and keeps the parts that change: three texts, the bar and
 * the close button. Open fills in the texts and shows the root, SetProgress moves the bar and
 * Close hides the root again. The screen keeps no time and does not close itself: the mediation
 * SDK drives the bar and adds the button's handler.
 */
#include "game/services/mediation/AdvertScreen.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/ui/UIBuild.h"

using namespace engine;

namespace
{
const Color kBackdrop(0.07f, 0.06f, 0.14f, 1.f);
const Color kCard(0.86f, 0.33f, 0.55f, 1.f);
const Color kBadge(1.f, 0.83f, 0.2f, 1.f);
const Color kInk(0.1f, 0.08f, 0.12f, 1.f);
const Color kBarBack(1.f, 1.f, 1.f, 0.25f);
} // namespace

AdvertScreen* AdvertScreen::Build()
{
    Canvas* canvas = UIBuild::OverlayCanvas("Local advert", kSortingOrder);
    GameObject* root = canvas->GetGameObject();
    auto* rootRect = static_cast<RectTransform*>(root->GetTransform());
    auto* screen = root->AddComponent<AdvertScreen>();

    // The backdrop is a raycast target over the whole screen: no touch reaches the game.
    UIBuild::Fill(UIBuild::Stretch("Backdrop", rootRect), kBackdrop);

    // Anchor and pivot share the top left corner, so the badge sits 40 units in and 40 down on any
    // screen size; the close button mirrors this at the top right.
    RectTransform* badge = UIBuild::Rect("AdBadge", rootRect, {0.f, 1.f}, {0.f, 1.f}, {0.f, 1.f}, {40.f, -40.f}, {130.f, 80.f});
    UIBuild::Fill(badge, kBadge);
    UIBuild::Label(UIBuild::Stretch("Label", badge), "AD", 52, kInk);

    RectTransform* close = UIBuild::Rect("CloseButton", rootRect, {1.f, 1.f}, {1.f, 1.f}, {1.f, 1.f}, {-40.f, -40.f}, {220.f, 110.f});
    auto* closeImage = UIBuild::Fill(close, Color(0.96f, 0.96f, 0.96f, 1.f));
    auto* button = close->GetGameObject()->AddComponent<Button>();
    button->SetTargetGraphic(closeImage);
    UIBuild::Label(UIBuild::Stretch("Label", close), "Close  X", 46, kInk);
    // Kept for the SDK, which adds the press handler; nothing here reacts to the button.
    screen->m_CloseButton = button;

    RectTransform* card = UIBuild::Rect("Card", rootRect, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 80.f}, {920.f, 1100.f});
    UIBuild::Fill(card, kCard);
    // The anchors span the card's width and the size is relative to it: 920 - 60 leaves a title
    // 860 wide. The text stays empty until Open.
    screen->m_Title = UIBuild::Label(UIBuild::Rect("Title", card, {0.f, 1.f}, {1.f, 1.f}, {0.5f, 1.f}, {0.f, -60.f}, {-60.f, 140.f}),
                                     "", 92, Color::white);
    UIBuild::Label(UIBuild::Rect("Pitch", card, {0.f, 0.5f}, {1.f, 0.5f}, {0.5f, 0.5f}, {0.f, 120.f}, {-80.f, 300.f}),
                   "Your advert here\nA test advert of the local network", 58, Color::white);
    screen->m_AdUnit = UIBuild::Label(UIBuild::Rect("AdUnit", card, {0.f, 0.f}, {1.f, 0.f}, {0.5f, 0.f}, {0.f, 330.f}, {-60.f, 80.f}),
                                      "", 48, Color::white);
    screen->m_Network = UIBuild::Label(UIBuild::Rect("Network", card, {0.f, 0.f}, {1.f, 0.f}, {0.5f, 0.f}, {0.f, 230.f}, {-60.f, 80.f}),
                                       "Network: Local", 48, Color::white);
    screen->m_Personalised = UIBuild::Label(
        UIBuild::Rect("Personalised", card, {0.f, 0.f}, {1.f, 0.f}, {0.5f, 0.f}, {0.f, 130.f}, {-60.f, 80.f}), "", 48, Color::white);

    RectTransform* bar = UIBuild::Rect("Bar", rootRect, {0.5f, 0.f}, {0.5f, 0.f}, {0.5f, 0.f}, {0.f, 220.f}, {920.f, 48.f});
    // The bar is display only, so touches on it are left to the backdrop behind it.
    UIBuild::Fill(bar, kBarBack)->SetRaycastTarget(false);
    Image* fill = UIBuild::Fill(UIBuild::Stretch("Fill", bar), kBadge);
    fill->SetRaycastTarget(false);
    // The filled type makes the fill amount cut the image: at 0.25, a quarter of the 920 wide bar
    // shows, which is 230 units.
    fill->SetType(Image::Type::Filled);
    fill->SetFillMethod(Image::FillMethod::Horizontal);
    fill->SetFillOrigin(0);
    fill->SetFillAmount(0.f);
    screen->m_Bar = fill;

    Object::DontDestroyOnLoad(root);
    root->SetActive(false);
    return screen;
}

// Texts and bar are set before the root becomes active, so the advert shown before does not flash
// up with its old values.
void AdvertScreen::Open(AdFormat format, const std::string& adUnit, bool personalised)
{
    m_Title->SetText(std::string(AdFormatTitle(format)));
    m_AdUnit->SetText("Ad unit: " + adUnit);
    m_Personalised->SetText(std::string("Personalised: ") + (personalised ? "yes" : "no"));
    SetProgress(0.f);
    GetGameObject()->SetActive(true);
}

// The fraction is passed on unclamped; the SDK limits it to 0 to 1 before calling.
void AdvertScreen::SetProgress(float fraction)
{
    if (m_Bar)
        m_Bar->SetFillAmount(fraction);
}

void AdvertScreen::Close()
{
    GetGameObject()->SetActive(false);
}

bool AdvertScreen::IsOpen() const
{
    // The root's own active flag is the open state, so there is no second flag to keep in step.
    return GetGameObject()->ActiveSelf();
}

void AdvertScreen::RemapReferences(const ReferenceRemap& remap)
{
    remap(m_Title);
    remap(m_AdUnit);
    remap(m_Network);
    remap(m_Personalised);
    remap(m_Bar);
    remap(m_CloseButton);
}
