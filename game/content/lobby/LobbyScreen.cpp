// The salon lobby's interface: the start button with the day and its dots, the day-complete
// group, the round widget buttons, the VIP offer and the floating messages.
#include "game/content/lobby/LobbyIcons.h"
#include "game/content/lobby/LobbyParts.h"
#include "game/content/lobby/LobbyScreens.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/salon/lobby/MainMenuRefs.h"
#include "game/salon/lobby/MainMenuView.h"
#include "game/content/wordgame/WordGameIcons.h"
#include "game/wordgame/host/AdsFreeTimerUI.h"

using namespace engine;
using namespace ScreenKit;

namespace
{
const Color kVipGold(1.f, 0.8f, 0.3f, 1.f);
const Color kVipPurple(0.45f, 0.16f, 0.55f, 1.f);

// The start button with its day above its label, the day's dots and the two day numbers.
void BuildStart(MainMenuRefs& refs, RectTransform* container, const Shapes& shapes)
{
    // MakeButton hands its label back through the last argument, so the label can be moved and
    // stored.
    Text* label = nullptr;
    Button* start = MakeButton(container, "StartButton", {0.5f, 0.f}, {0.f, 350.f}, {520.f, 210.f}, kAccent, "START", 86,
                               Color::white, shapes.pill, &label);
    // Lowered by 26 to leave the upper half of the button to the day text at +54.
    label->GetTransform()->SetLocalPosition(Vector3(0.f, -26.f, 0.f));
    refs.m_StartButton = start;
    refs.m_StartBtn = start->GetGameObject();
    refs.m_StartBtnText = label;
    refs.m_StartBtnDayText = Caption(LobbyParts::RectOf(start), "DayText", {0.5f, 0.5f}, {0.f, 54.f}, {480.f, 70.f}, "DAY 1",
                                     50, kSoft);

    RectTransform* days = Place(container, "Days", {0.5f, 0.f}, {0.f, 530.f}, {640.f, 80.f});
    refs.daysContainer = days->GetGameObject();
    for (int i = 0; i < 5; ++i)
    {
        // Five slots centred on the row: i = 0 lands at -156, i = 2 at 0 and i = 4 at +156, which
        // leaves room for the number badges at -270 and +270.
        RectTransform* slot = Place(days, "Day" + std::to_string(i), {0.5f, 0.5f}, {(float(i) - 2.f) * 78.f, 0.f}, {52.f, 52.f});
        UIBuild::Rounded(slot, Color(1.f, 1.f, 1.f, 0.85f), shapes.pill);
        Image* dot = UIBuild::Rounded(UIBuild::Stretch("Dot", slot, 7.f), Color(0.5f, 0.5f, 0.5f, 1.f), shapes.pill);
        // Only the inner dot is stored, in left to right order, so recolouring it leaves the pale
        // slot behind as a rim.
        refs.m_Days.emplace_back(dot);
    }
    // Today's and tomorrow's numbers at the two ends of the dots.
    const auto dayBadge = [&](const char* name, float x, const Color& fill) {
        RectTransform* badge = Place(days, name, {0.5f, 0.5f}, {x, 0.f}, {84.f, 84.f});
        UIBuild::Rounded(badge, fill, shapes.pill);
        return Caption(badge, "Number", {0.5f, 0.5f}, {0.f, 0.f}, {84.f, 84.f}, "1", 46, Color::white);
    };
    refs.m_CurrentLevel = dayBadge("CurrentDay", -270.f, kAccent);
    refs.m_NextLevel = dayBadge("NextDay", 270.f, Color(0.62f, 0.55f, 0.64f, 1.f));
    // Called once the slots and badges are in place, so that this purely informative row does not
    // take touches.
    PassPointers(days);
}

// Shown once after a completed day: the new day's start and the decoration.
void BuildDayComplete(MainMenuRefs& refs, RectTransform* container, const Shapes& shapes)
{
    RectTransform* group = Place(container, "DayCompleteButtons", {0.5f, 0.f}, {0.f, 760.f}, {760.f, 330.f});
    UIBuild::Rounded(group, Color(kCream.r, kCream.g, kCream.b, 0.94f), shapes.card);
    refs.m_DC_StartBtnDayText = Caption(group, "DayText", {0.5f, 1.f}, {0.f, -60.f}, {700.f, 90.f}, "DAY 1", 64, kPlum);
    // With centres at -170 and +170 and a width of 320, the two buttons leave a gap of 20 between
    // them.
    refs.m_DC_StartButton = MakeButton(group, "StartButton", {0.5f, 0.f}, {-170.f, 100.f}, {320.f, 130.f}, kAccent, "START", 58,
                                       Color::white, shapes.pill);
    refs.m_DC_DecorateButton = MakeButton(group, "DecorateButton", {0.5f, 0.f}, {170.f, 100.f}, {320.f, 130.f}, kGold, "DECORATE",
                                          50, kPlum, shapes.pill);
    refs.m_DayCompleteButtons = group->GetGameObject();
    // Only the group is switched off. Its buttons and text stay active themselves, so activating
    // this one object shows them together.
    group->GetGameObject()->SetActive(false);
}

// Fills the refs with the round buttons at the screen's sides and the pieces around them. Those
// that depend on progress or state start inactive and are stored all the same, so code holding the
// refs can switch them on; only the settings, levels and upgrade buttons are left showing here.
void BuildWidgets(MainMenuRefs& refs, RectTransform* container, const Shapes& shapes)
{
    const LobbyIcons::Set& icons = LobbyIcons::Get();
    // Anchored to the top left corner, so y counts downward from the top. The column steps by 170
    // with buttons of 150, which leaves gaps of 20: -330, -500, -670. The right column mirrors it
    // from the other corner.
    refs.m_SettingsButton = LobbyParts::IconButton(container, "SettingsButton", {0.f, 1.f}, {110.f, -330.f}, 150.f, kCream,
                                                   icons.gear, kPlum, "");
    refs.m_LevelsScreenButton = LobbyParts::IconButton(container, "LevelsButton", {0.f, 1.f}, {110.f, -500.f}, 150.f, kCream,
                                                       icons.levels, kPlum, "LEVELS");
    refs.m_GalleryButton = LobbyParts::IconButton(container, "GalleryButton", {0.f, 1.f}, {110.f, -670.f}, 150.f, kCream,
                                                  icons.camera, kPlum, "PHOTOS");
    refs.m_GalleryButton->GetGameObject()->SetActive(false);
    refs.m_ToolsButton = LobbyParts::IconButton(container, "ToolsButton", {1.f, 1.f}, {-110.f, -330.f}, 150.f, kCream, icons.tools,
                                                kPlum, "TOOLS");
    refs.m_ToolsButton->GetGameObject()->SetActive(false);
    // The white icon tint also selects the white caption in IconButton, which compares the tint
    // with Color::white exactly; the buttons with a plum tint get plum captions.
    refs.m_WordGameButton = LobbyParts::IconButton(container, "WordGameButton", {1.f, 1.f}, {-110.f, -500.f}, 150.f,
                                                   Color(0.55f, 0.35f, 0.85f, 1.f), icons.letters, Color::white, "WORDS");
    refs.m_WordGameButton->GetGameObject()->SetActive(false);

    // The decoration, with the arrow that bounces over it from day 2 on.
    Button* decorate = LobbyParts::IconButton(container, "DecorateButton", {0.f, 0.f}, {140.f, 350.f}, 200.f, kGold, icons.brush,
                                              Color::white, "DECOR");
    decorate->GetGameObject()->SetActive(false);
    refs.m_DecorateButton = decorate;
    // The holder stays fixed over the button while the arrow inside it is the part the refs give
    // out to be moved. Being a child of the button, it is hidden with it.
    RectTransform* arrowHolder = Place(LobbyParts::RectOf(decorate), "ArrowHolder", {0.5f, 1.f}, {0.f, 110.f}, {90.f, 90.f});
    // The pivot is at the bottom middle, where the arrow's tip is, so scaling the arrow would
    // leave the tip nearly in place.
    RectTransform* arrow = UIBuild::Rect("UpgradeButtonArrow", arrowHolder, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.f},
                                         {0.f, -40.f}, {90.f, 90.f});
    LobbyParts::Icon(arrow, icons.arrow, kAccent);
    refs.m_UpgradeButtonArrow = arrow;
    PassPointers(arrowHolder);

    // The shop upgrade: its price and the hand that would point at it.
    Text* cost = nullptr;
    Button* upgrade = MakeButton(container, "UpgradeButton", {1.f, 0.f}, {-140.f, 350.f}, {220.f, 150.f}, kGreen, "$0", 48,
                                 Color::white, shapes.pill, &cost);
    // The price is the button's own label, moved down to make room for the title placed at the top
    // edge.
    cost->GetTransform()->SetLocalPosition(Vector3(0.f, -18.f, 0.f));
    Caption(LobbyParts::RectOf(upgrade), "Title", {0.5f, 1.f}, {0.f, -34.f}, {220.f, 50.f}, "UPGRADE", 34, Color::white);
    refs.m_UpgradeButton = upgrade;
    refs.m_UpgradeBtn = upgrade->GetGameObject();
    refs.m_ShopUpdgradeCost = cost;
    RectTransform* hand = Place(LobbyParts::RectOf(upgrade), "TutorialHand", {0.5f, 0.5f}, {40.f, -90.f}, {110.f, 110.f});
    LobbyParts::Icon(hand, icons.hand, Color::white);
    PassPointers(hand);
    // Starts off separately from its button, so the upgrade button can show without the hand.
    hand->GetGameObject()->SetActive(false);
    refs.tutorialHand = hand->GetGameObject();

    // Never shown: the freestyle button and the customer's speech bubble.
    Button* freestyle = MakeButton(container, "FreeStyleButton", {0.5f, 0.f}, {0.f, 600.f}, {360.f, 120.f}, kSoft, "FREESTYLE",
                                   44, kPlum, shapes.pill);
    // Built and stored although inactive, so the refs still point at real objects.
    freestyle->GetGameObject()->SetActive(false);
    refs.m_FreeStyleBtn = freestyle->GetGameObject();
    RectTransform* bubble = Place(container, "DialoguePopUp", {0.5f, 0.5f}, {160.f, 360.f}, {560.f, 200.f});
    UIBuild::Rounded(bubble, kCream, shapes.card);
    refs.m_SpeechBubbleText = Caption(bubble, "SpeechBubbleText", {0.5f, 0.5f}, {0.f, 0.f}, {520.f, 180.f}, "", 40, kInk);
    bubble->GetGameObject()->SetActive(false);
    refs.m_DialoguePopUp = bubble->GetGameObject();

    // The cabinet's close button waits beside the buttons, which the cabinet view hides.
    Button* close = MakeButton(static_cast<RectTransform*>(container->Parent()), "ToolsCabinetCloseButton", {0.5f, 0.f}, {0.f, 300.f}, {360.f, 140.f}, kCream, "Back",
                               56, kPlum, shapes.pill);
    // The cast above needs the container's parent to be a RectTransform. BuildLobby meets this by
    // stretching the container directly under the lobby's screen.
    close->GetGameObject()->SetActive(false);
    refs.m_ToolsCabinetCloseButton = close;

    // The ads-free badge at the left edge: a clock and the time left, sliding out of the edge.
    RectTransform* holder = Place(container, "AdsFreeTimer", {0.f, 1.f}, {0.f, -640.f}, {0.f, 0.f});
    // The timer component sits on the holder, which stays active, and not on the badge, which is
    // switched off below. The component is therefore not disabled along with the badge it shows
    // and hides.
    auto* timer = holder->GetGameObject()->AddComponent<AdsFreeTimerUI>();
    // The pivot is on the badge's left edge and the holder is a point on the screen's left edge.
    // At x = 0 the badge lies fully on screen, and at x = -190, its width, it is fully outside.
    RectTransform* badge = UIBuild::Rect("Badge", holder, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.5f}, {0.f, 0.f}, {190.f, 80.f});
    UIBuild::Rounded(badge, kGreen, shapes.pill);
    LobbyParts::Icon(Place(badge, "Clock", {0.f, 0.5f}, {48.f, 0.f}, {56.f, 56.f}), WordGameIcons::Clock(), Color::white);
    timer->timerText = Caption(badge, "Time", {0.f, 0.5f}, {126.f, 0.f}, {120.f, 70.f}, "00:00", 34, Color::white);
    timer->uiContainer = badge;
    refs.adsFreeTimerUI = timer;
    badge->GetGameObject()->SetActive(false);
}

// Two ribbons that slide in from the screen's sides, a crown stamped down between them over
// turning rays, the serve button with its passing shine, the skip, and the bonus.
void BuildVipOffer(MainMenuRefs& refs, RectTransform* container, const Shapes& shapes)
{
    const LobbyIcons::Set& icons = LobbyIcons::Get();
    // The offer object itself stays active; its parts are switched one by one. Rays, crown, serve
    // and skip begin inactive, while the ribbons begin active but outside the screen.
    RectTransform* offer = UIBuild::Stretch("VIPOffer", container);

    // Created before the ribbons and the crown, so that as an earlier sibling it lies behind them.
    RectTransform* rays = Place(offer, "Rays", {0.5f, 0.5f}, {0.f, 180.f}, {1000.f, 1000.f});
    LobbyParts::Icon(rays, icons.rays, Color(1.f, 0.86f, 0.45f, 0.7f));
    rays->GetGameObject()->SetActive(false);
    refs.rays = rays;

    const auto banner = [&](const char* name, float anchorX, float pivotX, float x, const char* text) {
        // A holder without size, pinned to one side of the screen, so the ribbon's x is a distance
        // from that side whatever the screen's width.
        RectTransform* side = UIBuild::Rect(std::string(name) + "Side", offer, {anchorX, 0.5f}, {anchorX, 0.5f}, {0.5f, 0.5f},
                                            {0.f, 180.f}, {0.f, 0.f});
        // The ribbon's pivot is on the same side as its anchor. For the left one, x = -400 puts
        // its 400 width exactly outside the screen and x = 0 brings it flush with the edge; the
        // right one mirrors this with +400.
        RectTransform* ribbon = UIBuild::Rect(name, side, {0.5f, 0.5f}, {0.5f, 0.5f}, {pivotX, 0.5f}, {x, 0.f}, {400.f, 190.f});
        LobbyParts::Icon(ribbon, icons.banner, kVipPurple);
        Caption(ribbon, "Text", {0.5f, 0.5f}, {0.f, 0.f}, {330.f, 90.f}, text, 62, kVipGold);
        return ribbon;
    };
    refs.vipBannerLeft = banner("VIPBannerLeft", 0.f, 0.f, -400.f, "VIP");
    refs.vipBannerRight = banner("VIPBannerRight", 1.f, 1.f, 400.f, "GUEST");

    RectTransform* logo = Place(offer, "VIPLogo", {0.5f, 0.5f}, {0.f, 200.f}, {600.f, 600.f});
    // Alpha 0 and the double scale below are the opening pose of the stamp: from there the crown
    // can fade in while it shrinks to its normal size. The refs keep the image, which gives access
    // to its colour as well as its transform.
    Image* crown = LobbyParts::Icon(logo, icons.crown, Color(1.f, 1.f, 1.f, 0.f));
    logo->SetLocalScale(Vector3(2.f));
    logo->GetGameObject()->SetActive(false);
    refs.vipLogo = crown;

    Text* serveLabel = nullptr;
    // The gold is in the sprite's pixels and the face's colour is white. Colouring the face gold
    // instead would lose the gold whenever a grey or white tint replaced it.
    Button* serve = MakeButton(offer, "StartVIPCustomerButton", {0.5f, 0.f}, {0.f, 400.f}, {600.f, 190.f}, Color::white,
                               "SERVE VIP", 70, kPlum, LobbyParts::Coloured(shapes.pill, kVipGold), &serveLabel);
    // Shifted right by 50 to clear the video picture at the left end.
    serveLabel->GetTransform()->SetLocalPosition(Vector3(50.f, 0.f, 0.f));
    LobbyParts::Icon(Place(LobbyParts::RectOf(serve), "Video", {0.f, 0.5f}, {95.f, 0.f}, {110.f, 110.f}), icons.video, kPlum);
    // The shine sweeps across inside the button's own outline.
    RectTransform* mask = UIBuild::Stretch("ShineMask", LobbyParts::RectOf(serve), 14.f);
    // Clips its children to its rectangle, so the shine shows only while it crosses the button.
    mask->GetGameObject()->AddComponent<RectMask2D>();
    // Starts out of sight: the mask's left edge is at 14 - 300 = -286, while the shine, 170 wide
    // and centred on -400, ends at -315.
    RectTransform* shine = Place(mask, "Shine", {0.5f, 0.5f}, {-400.f, 0.f}, {170.f, 240.f});
    LobbyParts::Icon(shine, icons.shine, Color(1.f, 1.f, 1.f, 0.8f));
    PassPointers(mask);
    // The bonus sits over the serve button and comes and goes with it.
    RectTransform* serveRect = LobbyParts::RectOf(serve);
    Text* bonus = Caption(serveRect, "BonusCash", {0.5f, 1.f}, {-40.f, 70.f}, {640.f, 90.f}, "BONUS", 64, Color::white);
    // Lets the bonus text carry markup, so parts of one line can differ in colour or size.
    bonus->SetSupportRichText(true);
    refs.bonusCash = bonus;
    RectTransform* diamonds = Place(serveRect, "DiamondsContainer", {0.5f, 1.f}, {300.f, 70.f}, {200.f, 90.f});
    LobbyParts::Icon(Place(diamonds, "Diamond", {0.f, 0.5f}, {40.f, 0.f}, {80.f, 80.f}), icons.diamond, Color::white);
    refs.bonusDiamonds = Caption(diamonds, "BonusDiamonds", {0.f, 0.5f}, {130.f, 0.f}, {110.f, 80.f}, "+0", 54, Color::white);
    // Has its own switch below the serve button's: the diamonds show only when both objects are
    // active, so a bonus of cash alone can leave them off.
    diamonds->GetGameObject()->SetActive(false);
    refs.diamondsContainer = diamonds->GetGameObject();
    // Also hides the label, shine, bonus text and diamonds, as they are all children of this
    // button.
    serve->GetGameObject()->SetActive(false);
    refs.m_StartVIPCustomerButton = serve;
    refs.m_VIPButtonShine = shine;

    Button* skip = MakeButton(offer, "SkipVIPCustomerButton", {0.5f, 0.f}, {0.f, 220.f}, {300.f, 110.f}, Color(1.f, 1.f, 1.f, 0.9f),
                              "SKIP", 52, kPlum, shapes.pill);
    skip->GetGameObject()->SetActive(false);
    refs.m_SkipVIPCustomerButton = skip;
}
} // namespace

namespace LobbyScreens
{
// Builds the whole lobby under `root` and returns its view with the refs filled in. The refs
// component is created first because the builders write into it, and the container must exist
// before them because they hang their objects on it. `topOverlay` receives only the message that
// has to show above other screens.
MainMenuView* BuildLobby(RectTransform* root, RectTransform* topOverlay, const Shapes& shapes)
{
    RectTransform* screen = nullptr;
    auto* lobby = ScreenObject<MainMenuView>(root, "MainMenuView", &screen);
    auto* refs = lobby->GetGameObject()->AddComponent<MainMenuRefs>();
    lobby->Refs = refs;

    // The shade is created before the buttons, so it darkens what lies behind them and not the
    // buttons themselves.
    RectTransform* blur = UIBuild::Stretch("Blur", screen);
    UIBuild::Fill(blur, kShade);
    blur->GetGameObject()->SetActive(false);
    refs->blur = blur->GetGameObject();
    // Anchored along the whole bottom edge with its pivot there: it takes the screen's width and
    // rises 640 from the bottom.
    RectTransform* backdrop = UIBuild::Rect("BG", screen, {0.f, 0.f}, {1.f, 0.f}, {0.5f, 0.f}, {0.f, 0.f}, {0.f, 640.f});
    refs->BG = UIBuild::Fill(backdrop, Color(kSoft.r, kSoft.g, kSoft.b, 0.55f));
    refs->BG->SetRaycastTarget(false);
    backdrop->GetGameObject()->SetActive(false);

    RectTransform* container = UIBuild::Stretch("Buttons", screen);
    // The refs and the view both keep this same container, so replacing it means updating both.
    refs->UIContainer = container;
    lobby->m_UIContainer = container;
    refs->m_LevelText = Caption(container, "LevelText", {0.5f, 1.f}, {0.f, -180.f}, {600.f, 110.f}, "LEVEL 1", 74, kPlum);
    BuildWidgets(*refs, container, shapes);
    // Comes after the widgets, so its rays, ribbons and crown are drawn over the round buttons.
    BuildVipOffer(*refs, container, shapes);
    BuildStart(*refs, container, shapes);
    BuildDayComplete(*refs, container, shapes);

    // Beside the buttons, not among them: the cabinet hides the buttons and still tells its days.
    Text* floater = Caption(screen, "FloaterText", {0.5f, 0.5f}, {0.f, -300.f}, {900.f, 110.f}, "", 56, kPlum);
    // Starts inactive with an empty text; whoever shows it has to set the words and activate the
    // object.
    floater->GetGameObject()->SetActive(false);
    refs->m_FloaterText = floater;
    RectTransform* flash = UIBuild::Stretch("Flash", screen);
    refs->m_Flash = UIBuild::Fill(flash, Color::white);
    // The flash covers the full screen and comes after the other children, so without this it
    // would swallow every touch while it shows.
    refs->m_Flash->SetRaycastTarget(false);
    flash->GetGameObject()->SetActive(false);

    // Over every screen, so a caller shows it while the lobby is hidden.
    RectTransform* message = Place(topOverlay, "VideoNotLoadedYet", {0.5f, 0.5f}, {0.f, 0.f}, {900.f, 150.f});
    Text* text = UIBuild::Label(message, "No video available right now.\nPlease try again later!", 54, kPlum);
    // Being a child of the overlay and not of the lobby's screen, this message keeps its own
    // switch, and hiding the lobby does not hide it.
    message->GetGameObject()->SetActive(false);
    refs->videoNotLoadedYet = text;
    return lobby;
}
} // namespace LobbyScreens
