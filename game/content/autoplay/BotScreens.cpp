#include "game/content/autoplay/BotScreens.h"

#include "engine/object/Find.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "game/dayloop/GameManager.h"
#include "game/dayloop/GameplayController.h"
#include "game/dayloop/ui/DayCompletedView.h"
#include "game/dayloop/ui/GameplayView.h"
#include "game/dayloop/ui/LevelEndRefs.h"
#include "game/dayloop/ui/LevelEndView.h"
#include "game/salon/SaloonView.h"
#include "game/salon/decor/SaloonViewRefs.h"
#include "game/salon/lobby/MainMenuRefs.h"
#include "game/salon/lobby/MainMenuView.h"
#include "game/salon/menus/RateUsViewRefs.h"
#include "game/salon/unlocks/ToolsUnlockRefs.h"
#include "game/salon/unlocks/ToolsUnlockView.h"
#include "game/services/consent/GDPRDialog.h"
#include "game/services/consent/QuorvelGDPR.h"
#include "game/services/crosspromo/RingmoorCrossPromoViewRefs.h"
#include "game/services/mediation/LocalMediationSdk.h"
#include "game/services/ui/RewardView.h"
#include "game/services/ui/RewardViewRefs.h"

bool BotView::Shown(const engine::Component* component)
{
    return component && component->GetGameObject()->ActiveInHierarchy();
}

bool BotView::Pressable(const engine::Button* button)
{
    return Shown(button) && button->IsInteractable();
}

namespace
{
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

using QuorvelStudios::Suite::GDPR::GDPRDialog;
using QuorvelStudios::Suite::GDPR::QuorvelGDPR;

// The stand-in's advert closes itself after its set time: the bot waits, as for a video.
const engine::Button* Advert(const BotView&, BotDice&)
{
    return nullptr;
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
        const engine::Button* skip = IfPressable(lobby->m_SkipVIPCustomerButton.Get());
        return skip && dice.Chance(0.25) ? skip : serve;
    }
    const engine::Button* start = IfPressable(lobby->m_StartButton.Get());
    if (!start)
        return nullptr;
    if (const engine::Button* upgrade = IfPressable(lobby->m_UpgradeButton.Get()); upgrade && dice.Chance(0.2))
        return upgrade;
    return start;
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
        {"level_end",
         [](const BotView& view) {
             const LevelEndRefs* post = Post(view);
             return post && BotView::Shown(post->m_DoneButton.Get());
         },
         [](const BotView& view, BotDice&) -> const engine::Button* { return IfPressable(Post(view)->m_DoneButton.Get()); }},
        {"day_complete",
         [](const BotView& view) { return view.manager && ScreenUp(view.manager->m_DayCompletedView.Get()); },
         [](const BotView&, BotDice&) -> const engine::Button* { return nullptr; }},
        {"decoration",
         [](const BotView& view) {
             const SaloonView* salon = view.manager ? view.manager->m_SaloonView.Get() : nullptr;
             return salon && salon->m_ViewRefs && BotView::Pressable(salon->m_ViewRefs->m_StartNextDayButton.Get());
         },
         [](const BotView& view, BotDice&) -> const engine::Button* {
             return IfPressable(view.manager->m_SaloonView->m_ViewRefs->m_StartNextDayButton.Get());
         }},
        {"play",
         [](const BotView& view) {
             const GameplayController* gameplay = view.manager ? view.manager->m_Gameplay.Get() : nullptr;
             return gameplay && gameplay->isGameStarted && view.manager->m_GamePlayView &&
                    BotView::Shown(view.manager->m_GamePlayView.Get());
         },
         [](const BotView&, BotDice&) -> const engine::Button* { return nullptr; }},
        {"lobby",
         [](const BotView& view) {
             const MainMenuRefs* lobby = Lobby(view);
             return lobby && (BotView::Shown(lobby->m_StartButton.Get()) ||
                              BotView::Shown(lobby->m_StartVIPCustomerButton.Get()));
         },
         [](const BotView& view, BotDice& dice) { return Lobby(view, dice); }},
    };
    return screens;
}
