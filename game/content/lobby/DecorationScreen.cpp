// The decoration screen: a panel along the bottom with the three group buttons over the salon.
#include "game/content/lobby/LobbyIcons.h"
#include "game/content/lobby/LobbyParts.h"
#include "game/content/lobby/LobbyScreens.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/ui/UISprites.h"
#include "game/salon/SaloonView.h"
#include "game/salon/decor/SaloonDecorationGroupUpgradeButton.h"
#include "game/salon/decor/SaloonViewRefs.h"

using namespace engine;
using namespace ScreenKit;

namespace
{
// The pill's colour for the widget's inactive state, set beside kGreen for the active one.
const Color kGreyed(0.66f, 0.63f, 0.68f, 1.f);
// Shared by the advert face of the group buttons and the word game button.
const Color kVideo(0.55f, 0.35f, 0.85f, 1.f);

// The group's card: its picture and name, the level, and the three faces of its button.
SaloonDecorationGroupUpgradeButton* GroupButton(RectTransform* panel, const char* name, const char* title, float x,
                                                const std::shared_ptr<Sprite>& picture, const Shapes& shapes)
{
    // Both card sprites are made on the first call and shared by the three group cards.
    static const std::shared_ptr<Sprite> plainCard = UISprites::RoundedRect(96, 36.f);
    static const std::shared_ptr<Sprite> softCard = UISprites::RoundedRect(96, 20.f);
    const LobbyIcons::Set& icons = LobbyIcons::Get();
    RectTransform* card = Place(panel, name, {0.5f, 0.f}, {x, 250.f}, {310.f, 400.f});
    Image* background = UIBuild::Rounded(card, Color::white, plainCard);
    // The widget lives on the card's own object. It finds none of its parts here by search: each
    // field is assigned by hand below, so a part added to the card has to be wired up as well.
    auto* widget = card->GetGameObject()->AddComponent<SaloonDecorationGroupUpgradeButton>();
    widget->backgroundImage = background;
    // The same sprite the background starts with, so the card begins in its active look.
    widget->activeBackgroundSprite = plainCard;
    widget->disabledBackgroundSprite = softCard;

    LobbyParts::Icon(Place(card, "Picture", {0.5f, 1.f}, {0.f, -95.f}, {130.f, 130.f}), picture, kAccent);
    Caption(card, "Title", {0.5f, 1.f}, {0.f, -185.f}, {290.f, 56.f}, title, 42, kPlum);
    // Kept in the widget, unlike the title, because the level text is meant to change after
    // building.
    widget->level = Caption(card, "Level", {0.5f, 1.f}, {0.f, -235.f}, {290.f, 50.f}, "Level1", 36, kInk);

    RectTransform* pill = Place(card, "Button", {0.5f, 0.f}, {0.f, 70.f}, {270.f, 100.f});
    Image* pillImage = UIBuild::Rounded(pill, kGreen, shapes.pill);
    // The one Button sits on the pill, and the three faces are laid over it as children. Swapping
    // faces therefore leaves the button and its listeners untouched.
    auto* button = pill->GetGameObject()->AddComponent<Button>();
    button->SetTargetGraphic(pillImage);
    widget->button = button;
    widget->buttonImage = pillImage;
    widget->buttonActive = kGreen;
    widget->buttonDeactive = kGreyed;

    // The price face, the only one of the three left active at the end of this function. The
    // advert and maxed faces stretch over the same pill, so two active at once would draw over
    // each other.
    RectTransform* simple = UIBuild::Stretch("ButtonSimple", pill);
    widget->cashIconObject = ScreenKit::Place(simple, "CashIcon", {0.f, 0.5f}, {50.f, 0.f}, {70.f, 70.f})->GetGameObject();
    LobbyParts::Icon(LobbyParts::RectOf(widget->cashIconObject->GetTransform()), icons.coin, Color::white);
    // Placed exactly where the cash icon is, so just one of the two may be active at a time.
    widget->diamondIconObject = ScreenKit::Place(simple, "DiamondIcon", {0.f, 0.5f}, {50.f, 0.f}, {70.f, 70.f})->GetGameObject();
    LobbyParts::Icon(LobbyParts::RectOf(widget->diamondIconObject->GetTransform()), icons.diamond, Color::white);
    // A new card shows its price in cash.
    widget->diamondIconObject->SetActive(false);
    widget->price = Caption(simple, "Price", {0.5f, 0.5f}, {30.f, 0.f}, {190.f, 80.f}, "$0", 46, Color::white);
    widget->buttonSimple = simple->GetGameObject();

    RectTransform* video = UIBuild::Stretch("ButtonAd", pill);
    UIBuild::Rounded(video, Color::white, LobbyParts::Coloured(shapes.pill, kVideo));
    LobbyParts::Icon(Place(video, "Video", {0.f, 0.5f}, {55.f, 0.f}, {76.f, 76.f}), icons.video, Color::white);
    Caption(video, "Free", {0.5f, 0.5f}, {34.f, 0.f}, {180.f, 80.f}, "FREE", 46, Color::white);
    // Hidden until the widget's buttonAd object is switched on.
    video->GetGameObject()->SetActive(false);
    widget->buttonAd = video->GetGameObject();

    RectTransform* maxed = UIBuild::Stretch("ButtonMaxed", pill);
    UIBuild::Rounded(maxed, kGold, shapes.pill);
    LobbyParts::Icon(Place(maxed, "Star", {0.f, 0.5f}, {55.f, 0.f}, {70.f, 70.f}), icons.star, Color::white);
    Caption(maxed, "Max", {0.5f, 0.5f}, {30.f, 0.f}, {180.f, 80.f}, "MAX", 50, kPlum);
    // Switched off here but kept in the widget, which holds the object and not its parts.
    maxed->GetGameObject()->SetActive(false);
    widget->buttonMaxed = maxed->GetGameObject();
    // Each face covers the whole pill, so it must let presses through to the Button beneath. This
    // runs last, once the faces have their icons and captions.
    for (RectTransform* face : {simple, video, maxed})
        PassPointers(face);
    return widget;
}
} // namespace

namespace LobbyScreens
{
SaloonView* BuildDecoration(RectTransform* root, const Shapes& shapes)
{
    RectTransform* screen = nullptr;
    // Creates the view and also hands back its rectangle through the last argument; screen is null
    // until this returns, and the panel and the floating text need it as their parent.
    auto* saloon = ScreenObject<SaloonView>(root, "SaloonView", &screen);
    auto* refs = saloon->GetGameObject()->AddComponent<SaloonViewRefs>();
    // The references sit in a component of their own on the view's object, and the view reaches
    // them through this pointer.
    saloon->m_ViewRefs = refs;
    const LobbyIcons::Set& icons = LobbyIcons::Get();

    // Above the advert strip along the bottom.
    RectTransform* panel = UIBuild::Rect("Container", screen, {0.f, 0.f}, {1.f, 0.f}, {0.5f, 0.f}, {0.f, 160.f}, {-40.f, 600.f});
    UIBuild::Rounded(panel, Color(kCream.r, kCream.g, kCream.b, 0.95f), shapes.card);
    Caption(panel, "Title", {0.5f, 1.f}, {0.f, -60.f}, {700.f, 80.f}, "DECORATE YOUR SALON", 54, kPlum);
    // The view and its references both hold the panel; if it is ever replaced, both pointers have
    // to change together.
    refs->m_Container = panel;
    saloon->m_UIContainer = panel;

    // The list order is station, furniture, decor, the same as from left to right. The cards are
    // 310 wide and 340 apart, which leaves 30 between neighbours.
    refs->upgradeButtons.emplace_back(GroupButton(panel, "StationButton", "STATION", -340.f, icons.tools, shapes));
    refs->upgradeButtons.emplace_back(GroupButton(panel, "FurnitureButton", "FURNITURE", 0.f, icons.sofa, shapes));
    refs->upgradeButtons.emplace_back(GroupButton(panel, "DecorButton", "DECOR", 340.f, icons.brush, shapes));

    // Placed at the panel's top right corner and parented to it, so it hides along with the panel.
    refs->m_CloseButton = LobbyParts::IconButton(panel, "CloseButton", {1.f, 1.f}, {-20.f, 0.f}, 120.f, kAccent, icons.cross,
                                                 Color::white, "");
    refs->m_WordGameButton = LobbyParts::IconButton(panel, "WordGameButton", {0.f, 1.f}, {20.f, 0.f}, 120.f, kVideo, icons.letters,
                                                    Color::white, "");
    // Built hidden; the pointer in refs is the handle for showing it.
    refs->m_WordGameButton->GetGameObject()->SetActive(false);
    // Over the panel and part of it, so an installation's show hides it with the rest: a day
    // started mid-show would leave the show's camera on the salon through the level.
    Button* startDay = MakeButton(panel, "StartNextDayButton", {0.5f, 0.f}, {0.f, 700.f}, {520.f, 170.f}, kAccent, "START DAY",
                                  70, Color::white, shapes.pill);
    // Starts hidden as well, so opening the panel does not by itself offer the next day.
    startDay->GetGameObject()->SetActive(false);
    refs->m_StartNextDayButton = startDay;

    // A child of the screen and not of the panel, so hiding the panel leaves the message alone.
    // Being added after the panel, it also comes later among the screen's children.
    Text* floater = Caption(screen, "NotEnoughCash", {0.5f, 0.5f}, {0.f, 200.f}, {800.f, 100.f}, "Not Enough Cash!", 60,
                            Color(0.9f, 0.2f, 0.3f, 1.f));
    // Switched off until a message is wanted; refs keeps the Text itself, through which its object
    // can be reached.
    floater->GetGameObject()->SetActive(false);
    refs->notEnoughCash = floater;
    return saloon;
}
} // namespace LobbyScreens
