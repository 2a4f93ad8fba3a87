#include "game/wordgame/host/WordGameWrapper.h"

#include "engine/core/Routine.h"
#include "engine/render3d/Animator.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Find.h"
#include "game/content/wordgame/LexicrestPrefab.h"
#include "game/dayloop/GameManager.h"
#include "game/dayloop/ui/CashAnimation.h"
#include "game/salon/lobby/MainMenuView.h"
#include "game/services/ads/QuorvelKitAds.h"
#include "game/wordgame/LC_AdsEvents.h"
#include "game/wordgame/controller/LC_GameController.h"
#include "game/wordgame/LC_Analytics.h"
#include "engine/core/EventsRecord.h"

namespace
{
GameManager* Manager() { return engine::FindObjectOfType<GameManager>(); }

// The word game's ad hint asks for a rewarded video through the host's advert wrapper. When no
// video can be shown the hint gets its answer at once and the player the common message.
void ShowHintVideo(const Lexicrest::LC_AdsEvents::RewardCallback& callback)
{
    Lexicrest::LC_AdsEvents::RewardCallback reward = callback;
    const bool shown = BK::SDKs::QuorvelKitAds::ShowRewardedAd(WordGameWrapper::HintPlacement,
                                                              [reward](bool watched) {
                                                                  if (reward)
                                                                      reward(watched);
                                                              });
    if (shown)
        return;
    if (callback)
        callback(false);
    if (MainMenuView* lobby = engine::FindObjectOfType<MainMenuView>(true))
        lobby->ShowVideoNotLoadedYetMessage();
}

// The hubs are the run's: their host listeners are added once, with the first word game. The
// analytics reach no service; the events record keeps them for review.
void ListenToTheHubs()
{
    static bool listening = false;
    if (listening)
        return;
    listening = true;
    Lexicrest::LC_AdsEvents::OnShowRewardedVideoEvent.AddListener(ShowHintVideo);
    Lexicrest::LC_Analytics::OnWordGameAnalyticEvent.AddListener(
        [](const std::string& name, const nlohmann::json& data) {
            engine::EventsRecord::Write("word_analytics", {{"name", name}, {"params", data}});
        });
    Lexicrest::LC_Analytics::OnWordGameFunnelAnalyticEvent.AddListener(
        [](const std::string& step) { engine::EventsRecord::Write("word_analytics", {{"funnel", step}}); });
}

// The word game fills the screen of the phone, which fills the view: the salon's cash and diamond
// counters sit on the salon's interface, drawn over every camera, so they go while it is open.
// Only the top overlay (the no-video message) stays above it.
void ShowHostCounters(bool shown)
{
    if (GameManager* manager = Manager(); manager && manager->m_CashAnimation)
        manager->m_CashAnimation->GetGameObject()->SetActive(shown);
}

engine::Routine CreateThen(std::function<void()> onComplete)
{
    LexicrestPrefab::Instantiate();
    ListenToTheHubs();
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    if (onComplete)
        onComplete();
}
} // namespace

void WordGameWrapper::Show(engine::Behaviour* mono, std::function<void()> onHide)
{
    if (GameManager* manager = Manager())
        manager->HideCrossPromo();
    CheckForWordGame(mono, [onHide = std::move(onHide)] {
        if (Lexicrest::LC_GameController* game = Lexicrest::LC_GameController::Instance())
        {
            ShowHostCounters(false);
            game->ShowGame([onHide] { OnHide(onHide); });
        }
    });
}

void WordGameWrapper::ShowTutorial(engine::Behaviour* mono, std::shared_ptr<engine::Texture> texture,
                                   engine::Animator* animator, std::function<void()> onHidePhone,
                                   std::function<void()> onHide)
{
    if (GameManager* manager = Manager())
        manager->HideCrossPromo();
    engine::Ref<engine::Animator> keep(animator);
    CheckForWordGame(mono, [texture = std::move(texture), keep, onHidePhone = std::move(onHidePhone),
                            onHide = std::move(onHide)] {
        if (Lexicrest::LC_GameController* game = Lexicrest::LC_GameController::Instance())
        {
            ShowHostCounters(false);
            game->ShowTutorialGame(texture, keep.Get(), onHidePhone, [onHide] { OnHide(onHide); });
        }
    });
}

void WordGameWrapper::CheckForWordGame(engine::Behaviour* mono, std::function<void()> onComplete)
{
    if (Lexicrest::LC_GameController::Instance())
    {
        if (onComplete)
            onComplete();
        return;
    }
    LoadWordGame(mono, std::move(onComplete));
}

void WordGameWrapper::LoadWordGame(engine::Behaviour* mono, std::function<void()> onComplete)
{
    if (!mono)
        return;
    mono->StartRoutine(CreateThen(std::move(onComplete)));
}

void WordGameWrapper::OnHide(const std::function<void()>& callback)
{
    ShowHostCounters(true);
    if (GameManager* manager = Manager())
        manager->ShowCrossPromo("OnHide WordGameWrapper");
    if (callback)
        callback();
}
