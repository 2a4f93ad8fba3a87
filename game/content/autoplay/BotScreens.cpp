#include "game/content/autoplay/BotScreens.h"

#include "engine/object/Find.h"
#include "engine/object/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/autoplay/BotWordHelp.h"
#include "game/content/review/WordPlayer.h"
#include "game/core/GameDataController.h"
#include "game/dayloop/GameManager.h"
#include "game/dayloop/GameplayController.h"
#include "game/dayloop/loading/LoadingScene.h"
#include "game/dayloop/photos/GalleryController.h"
#include "game/dayloop/photos/GalleryView.h"
#include "game/dayloop/ui/DayCompletedView.h"
#include "game/dayloop/ui/GameplayView.h"
#include "game/dayloop/ui/LevelEndRefs.h"
#include "game/dayloop/ui/LevelEndView.h"
#include "game/salon/SaloonView.h"
#include "game/salon/decor/SaloonViewRefs.h"
#include "game/salon/lobby/MainMenuRefs.h"
#include "game/salon/lobby/MainMenuView.h"
#include "game/dayloop/GameplayWorldRefs.h"
#include "game/salon/accessories/AccessoriesView.h"
#include "game/salon/decor/SaloonDecorationGroupUpgradeButton.h"
#include "game/salon/gifts/GiftPackView.h"
#include "game/salon/menus/LevelsMenu.h"
#include "game/salon/menus/LevelsMenuRefs.h"
#include "game/salon/menus/RateUsViewRefs.h"
#include "game/salon/unlocks/ToolsUnlockRefs.h"
#include "game/salon/unlocks/ToolsUnlockView.h"
#include "game/salon/ToolSkin.h"
#include "game/salon/ToolSkinView.h"
#include "game/salon/cabinet/ToolRackPosition.h"
#include "game/salon/cabinet/ToolSkinRackPosition.h"
#include "game/character/camera/CameraController.h"
#include "engine/render3d/Camera.h"
#include "engine/core/Screen.h"
#include "game/services/consent/GDPRDialog.h"
#include "game/services/consent/QuorvelGDPR.h"
#include "game/services/crosspromo/RingmoorCrossPromoViewRefs.h"
#include "game/services/mediation/AdvertScreen.h"
#include "game/services/mediation/LocalMediationSdk.h"
#include "game/services/ui/RewardView.h"
#include "game/services/ui/RewardViewRefs.h"
#include "game/wordgame/host/WordGameTutorialView.h"
#include "game/wordgame/host/WordGameTutorialViewRefs.h"

bool BotView::Shown(const engine::Component* component)
{
    return component && component->GetGameObject()->ActiveInHierarchy();
}

bool BotView::Pressable(const engine::Button* button)
{
    return Shown(button) && button->IsInteractable();
}

bool BotView::Reachable(const engine::Button* button)
{
    const engine::EventSystem* system = engine::EventSystem::Current();
    if (!Pressable(button) || !system)
        return false;
    engine::PointerEventData pointer;
    pointer.position = WordPlayer::ScreenCenter(*engine::RectTransform::From(button->GetTransform()));
    std::vector<engine::RaycastResult> hits;
    system->RaycastAll(pointer, hits);
    if (hits.empty() || !hits.front().gameObject)
        return false;
    return hits.front().gameObject->GetTransform()->IsChildOf(button->GetTransform());
}

namespace
{
const engine::Button* IfReachable(const engine::Button* button)
{
    return BotView::Reachable(button) ? button : nullptr;
}

const engine::Button* IfPressable(const engine::Button* button)
{
    return BotView::Pressable(button) ? button : nullptr;
}

MainMenuRefs* Lobby(const BotView& view)
{
    return view.manager && view.manager->m_MainMenuView ? view.manager->m_MainMenuView->Refs.Get() : nullptr;
}

LevelEndRefs* Post(const BotView& view)
{
    return view.manager && view.manager->m_LevelEnd ? view.manager->m_LevelEnd->refs.Get() : nullptr;
}

bool ScreenUp(const BaseUIScreen* screen)
{
    return screen && screen->m_UIObject && screen->m_UIObject->GetGameObject()->ActiveInHierarchy();
}

const WordGameTutorialViewRefs* WordHelp(const BotView& view)
{
    const WordGameTutorialView* help = view.manager ? view.manager->m_WordGameTutorialView.Get() : nullptr;
    return ScreenUp(help) ? help->Refs.Get() : nullptr;
}

using QuorvelStudios::Suite::GDPR::GDPRDialog;
using QuorvelStudios::Suite::GDPR::QuorvelGDPR;

// Headless the stand-in's advert closes itself after its set time: the bot waits, as for a
// video. In a window the player closes it once its bar has filled.
const engine::Button* Advert(const BotView& view, BotDice&)
{
    const AdvertScreen* screen = view.windowed ? LocalMediationSdk::Current().Screen() : nullptr;
    if (!screen || !screen->m_Bar || screen->m_Bar->FillAmount() < 1.f)
        return nullptr;
    return IfPressable(screen->m_CloseButton.Get());
}

const engine::Button* Consent(const BotView&, BotDice&)
{
    GDPRDialog* dialog = QuorvelGDPR::Dialog();
    if (!dialog)
        return nullptr;
    // The settings page is answered with its save button; the first page with accept.
    if (const engine::Button* save = IfPressable(dialog->m_SaveButton.Get()))
        return save;
    return IfPressable(dialog->m_AcceptButton.Get());
}

const engine::Button* Lobby(const BotView& view, BotDice& dice)
{
    MainMenuRefs* lobby = Lobby(view);
    if (!lobby)
        return nullptr;
    if (const engine::Button* serve = IfPressable(lobby->m_StartVIPCustomerButton.Get()))
    {
        // The skip comes a few seconds after the offer: a player weighing both waits for it (one
        // that never comes leaves the lobby standing, for the watchdog to report).
        const engine::Button* skip = IfPressable(lobby->m_SkipVIPCustomerButton.Get());
        if (!skip)
            return nullptr;
        return dice.Chance(0.25) ? skip : serve;
    }
    const engine::Button* start = IfPressable(lobby->m_StartButton.Get());
    if (!start)
        start = IfPressable(lobby->m_DC_StartButton.Get());
    if (!start)
        return nullptr;
    // Now and then: the levels menu for a replay, the decoration, the lobby's own upgrade.
    const int stored = engine::PlayerPrefs::GetInt(GameDataController::LevelNumberKey, 1);
    if (const engine::Button* levels = IfPressable(lobby->m_LevelsScreenButton.Get());
        levels && stored >= 3 && dice.Chance(0.15))
        return levels;
    const engine::Button* decorate = IfPressable(lobby->m_DecorateButton.Get());
    if (!decorate)
        decorate = IfPressable(lobby->m_DC_DecorateButton.Get());
    if (decorate && dice.Chance(0.15))
        return decorate;
    if (const engine::Button* upgrade = IfPressable(lobby->m_UpgradeButton.Get()); upgrade && dice.Chance(0.2))
        return upgrade;
    if (const engine::Button* cabinet = IfPressable(lobby->m_ToolsButton.Get()); cabinet && dice.Chance(0.05))
        return cabinet;
    return start;
}

const AccessoriesView* AccessoryScreen(const BotView& view)
{
    const GameplayController* gameplay = view.manager ? view.manager->m_Gameplay.Get() : nullptr;
    const GameplayWorldRefs* world = gameplay ? gameplay->m_GameplayWorldRefs.Get() : nullptr;
    return world ? world->accessoriesView.Get() : nullptr;
}

// An offer's two ways on: now and then the advert, else the skip once it is there.
const engine::Button* AdvertOrSkip(const engine::Button* advert, const engine::Button* skip, BotDice& dice)
{
    if (advert && dice.Chance(0.3))
        return advert;
    return skip;
}

// A shown, pressable button of that name under the screen.
const engine::Button* NamedButton(const BaseUIScreen& screen, std::string_view name)
{
    for (const engine::Button* button : screen.GetGameObject()->GetComponentsInChildren<engine::Button>())
        if (button->GetGameObject()->Name() == name && BotView::Pressable(button))
            return button;
    return nullptr;
}

// The day's tip jar: collected with the advert, or left for the no-thanks that comes a moment
// later.
const engine::Button* DayCompleteChoice(const BotView& view, BotDice& dice)
{
    const BaseUIScreen& screen = *view.manager->m_DayCompletedView;
    if (const engine::Button* advert = NamedButton(screen, "AdCollectButton"); advert && dice.Chance(0.5))
        return advert;
    return NamedButton(screen, "NoThanksButton");
}

// A played level's button (its label is its number; a locked one has none), else the close.
const engine::Button* LevelsMenuChoice(const BotView& view, BotDice& dice)
{
    const LevelsMenuRefs* refs = view.manager->m_LevelsMenu->Refs.Get();
    if (!refs || !refs->m_LevelBtnContainer)
        return nullptr;
    std::vector<const engine::Button*> played;
    const engine::Transform& container = *refs->m_LevelBtnContainer;
    for (int i = 0; i < container.ChildCount(); ++i)
    {
        const engine::Transform* child = container.GetChild(i);
        const auto* button = child->GetGameObject()->GetComponent<engine::Button>();
        const auto* label = child->GetGameObject()->GetComponentInChildren<engine::Text>(true);
        if (IfPressable(button) && label && !label->GetText().empty())
            played.push_back(button);
    }
    if (!played.empty())
        return played[size_t(dice.Below(int(played.size())))];
    return IfPressable(refs->m_LevelCloseButton.Get());
}

// An affordable decoration upgrade now and then (a price the cash covers), else the next day,
// else back to the lobby.
const engine::Button* DecorationChoice(const BotView& view, BotDice& dice)
{
    const SaloonViewRefs* refs = view.manager->m_SaloonView->m_ViewRefs.Get();
    if (!refs)
        return nullptr;
    const int cash = engine::PlayerPrefs::GetInt(GameDataController::CashKey, 0);
    std::vector<const engine::Button*> affordable;
    for (const auto& widget : refs->upgradeButtons)
    {
        if (!widget || !widget->buttonSimple || !widget->buttonSimple->ActiveInHierarchy() || !widget->price)
            continue;
        std::string digits;
        for (char c : widget->price->GetText())
            if (c >= '0' && c <= '9')
                digits += c;
        if (!digits.empty() && digits.size() < 9 && std::stoi(digits) <= cash)
            if (const engine::Button* button = IfPressable(widget->button.Get()))
                affordable.push_back(button);
    }
    if (!affordable.empty() && dice.Chance(0.5))
        return affordable[size_t(dice.Below(int(affordable.size())))];
    if (const engine::Button* next = IfPressable(refs->m_StartNextDayButton.Get()))
        return next;
    return IfPressable(refs->m_CloseButton.Get());
}
// Where a finger touches a slot of the cabinet's rack: its centre on the screen.
std::optional<engine::Vector2> OnScreen(const engine::Component* slot, const engine::Camera* camera)
{
    if (!BotView::Shown(slot) || !camera)
        return std::nullopt;
    const engine::Vector3 point = camera->WorldToScreenPoint(slot->GetTransform()->Position());
    if (point.z <= 0.f || point.x < 0.f || point.y < 0.f || point.x >= float(engine::Screen::Width()) ||
        point.y >= float(engine::Screen::Height()))
        return std::nullopt;
    return engine::Vector2(point.x, point.y);
}

// The cabinet: on the tools rack now and then an unlocked tool's slot (a family with skins
// opens its skin picker), on the skin picker now and then an owned skin that is not shown yet;
// else the close (the picker's goes back to the tools, the tools' leaves the cabinet).
BotPress CabinetChoice(const BotView& view, BotDice& dice)
{
    const MainMenuView* lobbyView = view.manager->m_MainMenuView.Get();
    const engine::Button* close = IfPressable(Lobby(view)->m_ToolsCabinetCloseButton.Get());
    if (view.screenSeconds < 2.0 || !close)
        return nullptr;
    const CameraController* rig = lobbyView->m_CameraController.Get();
    const engine::Camera* camera = rig ? rig->m_SalonCamera.Get() : nullptr;
    std::vector<engine::Vector2> choices;
    // A player who has opened a family's skins mostly picks one there.
    const bool skins = lobbyView->toolMenuState == MainMenuView::ToolMenuState::ToolSkins;
    if (skins)
    {
        if (const ToolSkinView* picker = view.manager->m_toolSkinView.Get())
            for (const auto* row : {&picker->toolSkinPositions, &picker->subtoolSkinPositions})
                for (const auto& slot : *row)
                    if (slot && slot->oToolSkin && slot->oToolSkin->toolSkinState == ToolSkinState::Unlocked)
                        if (auto point = OnScreen(slot.Get(), camera))
                            choices.push_back(*point);
    }
    else if (const ToolsUnlockView* tools = view.manager->m_ToolsUnlock.Get())
    {
        if (tools->trimmerRackPositions && tools->trimmerRackPositions->IsUnlocked)
            if (auto point = OnScreen(tools->trimmerRackPositions.Get(), camera))
                choices.push_back(*point);
        for (const auto& slot : tools->toolsPositions)
            if (slot && slot->IsUnlocked)
                if (auto point = OnScreen(slot.Get(), camera))
                    choices.push_back(*point);
    }
    // A look at a skin or two, then out.
    if (!choices.empty() && view.presses < 4 && dice.Chance(skins ? 0.75 : 0.5))
        return choices[size_t(dice.Below(int(choices.size())))];
    return close;
}
} // namespace

const std::vector<BotScreen>& BotScreens()
{
    static const std::vector<BotScreen> screens = {
        {"advert", [](const BotView&) { return LocalMediationSdk::Current().IsAdvertOnScreen(); }, Advert},
        {"consent",
         [](const BotView&) {
             const GDPRDialog* dialog = QuorvelGDPR::Dialog();
             return dialog && dialog->IsOpen() && !dialog->IsClosing();
         },
         Consent},
        // Her tutorial on the phone: played by the bot's word player (see AutoplayBot).
        {"word_game", [](const BotView& view) { return view.manager && BotWordHelp::Open(*view.manager); },
         [](const BotView&, BotDice&) -> const engine::Button* { return nullptr; }},
        // The customer's help request for her word game: asked, then now and then accepted.
        {"word_help",
         [](const BotView& view) {
             const WordGameTutorialViewRefs* refs = WordHelp(view);
             return refs && (BotView::Pressable(refs->m_SupButton.Get()) || BotView::Pressable(refs->m_AcceptButton.Get()));
         },
         // Its panels fade in and out by animation: pressed only where a touch reaches them.
         [](const BotView& view, BotDice& dice) -> const engine::Button* {
             const WordGameTutorialViewRefs* refs = WordHelp(view);
             if (const engine::Button* sup = IfReachable(refs->m_SupButton.Get()))
                 return sup;
             const engine::Button* accept = IfReachable(refs->m_AcceptButton.Get());
             const engine::Button* decline = IfReachable(refs->m_NoThanksButton.Get());
             return accept && (!decline || dice.Chance(0.5)) ? accept : decline;
         }},
        {"reward",
         [](const BotView&) {
             const RewardViewRefs* refs = engine::FindObjectOfType<RewardViewRefs>();
             return refs && BotView::Pressable(refs->m_CloseButton.Get());
         },
         [](const BotView&, BotDice&) -> const engine::Button* {
             const RewardViewRefs* refs = engine::FindObjectOfType<RewardViewRefs>();
             return refs ? IfPressable(refs->m_CloseButton.Get()) : nullptr;
         }},
        {"cross_promo",
         [](const BotView&) {
             const auto* refs = engine::FindObjectOfType<RingmoorCrossPromoViewRefs>();
             return refs && BotView::Pressable(refs->m_NoThanksButton.Get());
         },
         [](const BotView&, BotDice&) -> const engine::Button* {
             const auto* refs = engine::FindObjectOfType<RingmoorCrossPromoViewRefs>();
             return refs ? IfPressable(refs->m_NoThanksButton.Get()) : nullptr;
         }},
        // The rating prompt opens over the level end; its no-thanks comes after a short wait.
        {"rating",
         [](const BotView&) {
             const RateUsViewRefs* refs = engine::FindObjectOfType<RateUsViewRefs>();
             return refs && (BotView::Shown(refs->m_NoThanksButton.Get()) || BotView::Shown(refs->m_AcceptButton.Get()));
         },
         [](const BotView&, BotDice&) -> const engine::Button* {
             const RateUsViewRefs* refs = engine::FindObjectOfType<RateUsViewRefs>();
             return refs ? IfPressable(refs->m_NoThanksButton.Get()) : nullptr;
         }},
        // A tool unlock: the advert (the cabinet shows the tool) or the skip, once it is offered.
        {"tool_unlock",
         [](const BotView& view) { return view.manager && ScreenUp(view.manager->m_ToolsUnlock.Get()); },
         [](const BotView& view, BotDice& dice) -> const engine::Button* {
             const ToolsUnlockRefs* refs = view.manager->m_ToolsUnlock->m_Refs.Get();
             if (!refs)
                 return nullptr;
             const engine::Button* advert = IfPressable(refs->m_UnlockButton.Get());
             const engine::Button* skip = IfPressable(refs->m_SkipButton.Get());
             if (advert && dice.Chance(0.5))
                 return advert;
             return skip;
         }},
        // The accessory offer after the last tool, and the gift box: the advert or the skip.
        {"accessory",
         [](const BotView& view) { return AccessoryScreen(view) && ScreenUp(AccessoryScreen(view)); },
         [](const BotView& view, BotDice& dice) -> const engine::Button* {
             const AccessoriesView* offer = AccessoryScreen(view);
             return AdvertOrSkip(IfPressable(offer->watchRVButton.Get()), IfPressable(offer->skipButton.Get()), dice);
         }},
        {"gift",
         [](const BotView& view) { return view.manager && ScreenUp(view.manager->m_GiftPackView.Get()); },
         [](const BotView& view, BotDice& dice) -> const engine::Button* {
             const GiftPackViewRefs* refs = view.manager->m_GiftPackView->m_Refs.Get();
             return refs ? AdvertOrSkip(IfPressable(refs->m_GetSkin.Get()), IfPressable(refs->m_CloseButton.Get()), dice)
                         : nullptr;
         }},
        {"level_end",
         [](const BotView& view) {
             const LevelEndRefs* post = Post(view);
             return post && BotView::Shown(post->m_DoneButton.Get());
         },
         [](const BotView& view, BotDice&) -> const engine::Button* { return IfPressable(Post(view)->m_DoneButton.Get()); }},
        {"day_complete",
         [](const BotView& view) { return view.manager && ScreenUp(view.manager->m_DayCompletedView.Get()); },
         DayCompleteChoice},
        {"levels_menu", [](const BotView& view) { return view.manager && ScreenUp(view.manager->m_LevelsMenu.Get()); },
         LevelsMenuChoice},
        {"decoration", [](const BotView& view) { return view.manager && ScreenUp(view.manager->m_SaloonView.Get()); },
         DecorationChoice},
        {"play",
         [](const BotView& view) {
             const GameplayController* gameplay = view.manager ? view.manager->m_Gameplay.Get() : nullptr;
             return gameplay && gameplay->isGameStarted && view.manager->m_GamePlayView &&
                    BotView::Shown(view.manager->m_GamePlayView.Get());
         },
         [](const BotView&, BotDice&) -> const engine::Button* { return nullptr; }},
        // The tools cabinet (after a reveal, or opened from the lobby): looked at, now and then a
        // skin picked on its rack, then closed.
        {"cabinet",
         [](const BotView& view) {
             const MainMenuRefs* lobby = Lobby(view);
             return lobby && BotView::Shown(lobby->m_ToolsCabinetCloseButton.Get());
         },
         CabinetChoice},
        // The gallery of saved pictures: looked at once loaded, then closed.
        {"gallery", [](const BotView& view) { return view.manager && ScreenUp(view.manager->m_GalleryView.Get()); },
         [](const BotView& view, BotDice&) -> const engine::Button* {
             const GalleryController* feed = view.manager->m_GalleryView->m_Refs.Get();
             return feed && !feed->IsLoading() && view.screenSeconds >= 1.0 ? IfPressable(feed->m_Close.Get()) : nullptr;
         }},
        // Under the loading canvas until the loading scene has gone.
        {"lobby",
         [](const BotView& view) {
             const MainMenuRefs* lobby = Lobby(view);
             return lobby && !engine::FindObjectOfType<LoadingScene>() && (BotView::Shown(lobby->m_StartButton.Get()) || BotView::Shown(lobby->m_DC_StartButton.Get()) ||
                              BotView::Shown(lobby->m_StartVIPCustomerButton.Get()));
         },
         [](const BotView& view, BotDice& dice) { return Lobby(view, dice); }},
    };
    return screens;
}
