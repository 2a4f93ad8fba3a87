#include "game/content/review/WordGameReview.h"

#include "engine/core/Application.h"
#include "engine/core/EventsRecord.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Find.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/dayloop/GameManager.h"
#include "game/dayloop/loading/LoadingScene.h"
#include "game/salon/lobby/MainMenuRefs.h"
#include "game/salon/lobby/MainMenuView.h"
#include "game/wordgame/host/AdsFreeTimerUI.h"
#include "game/wordgame/controller/LC_GameController.h"
#include "game/wordgame/popups/LC_PopupManager.h"
#include "game/wordgame/popups/LevelCompletePopup.h"
#include "engine/ui/RectTransform.h"
#include "game/content/review/WordShots.h"
#include "game/wordgame/lists/ListItems.h"
#include "game/wordgame/screens/LC_ScreenManager.h"
#include "game/wordgame/ui/LC_UIController.h"

#include <charconv>

int WordReviewOptions::WordCount() const
{
    int count = 0;
    const auto [end, error] = std::from_chars(play.data(), play.data() + play.size(), count);
    return error == std::errc() && end == play.data() + play.size() ? count : -1;
}

WordGameReview* WordGameReview::Build(const WordReviewOptions& options)
{
    engine::GameObject* object = engine::GameObject::Create("WordGameReview");
    engine::Object::DontDestroyOnLoad(object);
    return object->AddComponent<WordGameReview>(options);
}

// As a player opens it: the lobby's word-game button, once the customer sits and the buttons are
// up, tapped by the finger.
void WordGameReview::TapLobbyButton()
{
    if (m_Player.AnswerConsent())
        return;
    const GameManager* manager = engine::FindObjectOfType<GameManager>();
    const MainMenuView* lobby = manager ? manager->m_MainMenuView.Get() : nullptr;
    const MainMenuRefs* refs = lobby ? lobby->Refs.Get() : nullptr;
    engine::Button* button = refs ? refs->m_WordGameButton.Get() : nullptr;
    const bool ready = button && button->GetGameObject()->ActiveInHierarchy() && button->IsInteractable() &&
                       refs->m_StartButton && refs->m_StartButton->GetGameObject()->ActiveInHierarchy() &&
                       !engine::Tweens::IsTweening(button->GetTransform()) && // a moving button drops taps
                       !engine::FindObjectOfType<LoadingScene>();             // nor under the loading cover
    // The lobby takes a few seconds to seat its customer; a locked button never shows.
    if (!ready)
    {
        m_TourStep = 0;
        if (++m_IdleFrames > 30 * 60)
        {
            engine::Debug::LogError("[WordGameReview] The lobby's word-game button never showed (is WordGameUnlocked set?)");
            Finish();
        }
        return;
    }
    // Let the buttons' entrance settle before the finger lands.
    if (++m_TourStep < 30)
        return;
    m_TourStep = 0;
    if (!m_Player.TapRect(*engine::RectTransform::From(button->GetTransform())))
        return;
    engine::EventsRecord::Write("word_tour", {{"step", "lobby_button"}});
    m_IdleFrames = 0;
    m_Phase = Phase::Opening;
}

// Back in the lobby: the badge slides in with the earned seconds and counts them down.
void WordGameReview::WatchBadge()
{
    const GameManager* manager = engine::FindObjectOfType<GameManager>();
    const MainMenuView* lobby = manager ? manager->m_MainMenuView.Get() : nullptr;
    const MainMenuRefs* refs = lobby ? lobby->Refs.Get() : nullptr;
    const AdsFreeTimerUI* badge = refs ? refs->adsFreeTimerUI.Get() : nullptr;
    ++m_IdleFrames;
    if (!badge || !badge->IsTimerShown() || !badge->timerText)
    {
        // Nothing earned (a replayed level): no badge to wait for.
        if (m_IdleFrames > 30 * 3)
            Finish();
        return;
    }
    const std::string& shown = badge->timerText->GetText();
    // Pictured once slid in (0.2 s), and again three seconds on.
    const int slid = int(AdsFreeTimerUI::SlideSeconds * 30.f) + 2;
    if (m_TourStep == 0)
    {
        m_TourStep = 1;
        m_IdleFrames = 0;
    }
    else if (m_TourStep == 1 && m_IdleFrames >= slid)
    {
        engine::EventsRecord::Write("word_badge", {{"time", shown}});
        WordShots::Take(m_Options.shotsDir, "lobby_badge");
        m_TourStep = 2;
        m_IdleFrames = 0;
    }
    else if (m_TourStep == 2 && m_IdleFrames >= 30 * 3)
    {
        engine::EventsRecord::Write("word_badge", {{"time", shown}});
        WordShots::Take(m_Options.shotsDir, "lobby_badge_later");
        Finish();
    }
}

// Once the phone has opened: the asked-for level in place of the next one.
void WordGameReview::StartAskedLevel(Lexicrest::LC_GameController& game)
{
    const int level = m_Options.level > 0 ? m_Options.level : game.LastCompletedLevelNumber() + 1;
    if (!game.CurrentActiveLevel() || game.CurrentActiveLevel()->levelData->GameLevelNumber != level)
        game.StartLevel(level);
    if (!game.CurrentActiveLevel())
    {
        engine::Debug::LogError("[WordGameReview] Level " + std::to_string(level) + " cannot be started");
        Finish();
        return;
    }
    m_StartPack = game.CurrentActiveLevel()->levelData->PackIndex;
    m_LevelsStarted = 1;
    m_IdleFrames = 0;
    m_Phase = Phase::Words;
}

void WordGameReview::Finish()
{
    if (m_Phase == Phase::Done)
        return;
    m_Phase = Phase::Done;
    engine::EventsRecord::Write("word_review_done", {{"words", m_WordsSpelled}, {"levels", m_LevelsStarted}});
    // A held finger is the point of the capture: the app's frame count ends that run.
    if (!m_Options.hold)
        engine::Application::Quit();
}

void WordGameReview::Update()
{
    m_Player.Feed();
    if (m_Phase == Phase::Done || m_Player.Busy())
        return;
    if (m_Phase == Phase::Lobby)
    {
        TapLobbyButton();
        return;
    }
    if (m_Phase == Phase::Badge)
    {
        WatchBadge();
        return;
    }
    Lexicrest::LC_GameController* game = Lexicrest::LC_GameController::Instance();
    auto* popups = WrenfieldGames::LC_PopupManager::Instance();
    auto* popup = popups ? dynamic_cast<Lexicrest::LevelCompletePopup*>(popups->GetPopupById("level_complete")) : nullptr;
    if (m_Phase == Phase::Opening)
    {
        if (!game)
        {
            if (++m_IdleFrames > 30 * 10)
                Finish();
            return;
        }
        if (m_IdleFrames == 12)
            WordShots::Take(m_Options.shotsDir, "phone_half_open");
        auto* screens = WrenfieldGames::LC_ScreenManager::Instance();
        if (game && screens && screens->CurrentScreenId() == "game" && game->CurrentActiveLevel())
            StartAskedLevel(*game);
        else if (++m_IdleFrames > 30 * 10)
            Finish();
        return;
    }
    if (!game || !game->CurrentActiveLevel())
    {
        Finish();
        return;
    }
    const int wordCount = m_Options.WordCount();
    switch (m_Phase)
    {
    case Phase::Words:
        if (wordCount >= 0 && m_WordsSpelled >= wordCount)
        {
            m_Phase = Phase::Hint;
            return;
        }
        if (m_Player.NextWord())
        {
            if (m_Player.SpellNextWord())
                ++m_WordsSpelled;
            else
                Finish();
            return;
        }
        m_Phase = wordCount >= 0 ? Phase::Hint : Phase::Popup;
        return;
    case Phase::Popup:
        // The popup opens 0.75 s after the last word; its buttons slide in at the end of its run.
        if (!popup || !popup->IsShowing() || popup->IsAnimating())
        {
            if (++m_IdleFrames > 30 * 20)
                Finish();
            return;
        }
        m_IdleFrames = 0;
        if (m_Options.play == "level")
        {
            WordShots::Take(m_Options.shotsDir, "level_complete");
            m_Phase = Phase::Tour;
            return;
        }
        if (m_Options.play != "all")
        {
            Finish();
            return;
        }
        {
            std::shared_ptr<Lexicrest::PackInfo> pack;
            std::shared_ptr<Lexicrest::CategoryInfo> category;
            int index = 0;
            const bool hasNext = game->GetNextLevel(*game->CurrentActiveLevel(), pack, category, index);
            const bool lastOfPack = !hasNext || category->LevelDatas[size_t(index)]->PackIndex != m_StartPack;
            if (!hasNext)
            {
                Finish();
                return;
            }
            m_Player.PressPopupButton("play_next");
            ++m_LevelsStarted;
            m_Phase = lastOfPack && m_Options.until == "pack" ? Phase::Done : Phase::Words;
            if (m_Phase == Phase::Done)
            {
                m_Phase = Phase::Words;
                m_Options.play = "0"; // the next level is only started
            }
        }
        return;
    case Phase::Hint:
        m_Phase = Phase::Hold;
        if (!m_Options.hint.empty())
            m_Player.UseHint(m_Options.hint);
        return;
    case Phase::Hold:
        if (m_Options.hold)
            if (const std::optional<std::string> word = m_Player.NextWord())
                m_Player.SpellWord(*word, false);
        Finish();
        return;
    case Phase::Tour:
        Tour();
        return;
    case Phase::Lobby:
    case Phase::Opening:
    case Phase::Badge:
    case Phase::Done:
        return;
    }
}

// After a level: on to the next, home, the pack list, the first category's levels, level 1
// again, and closed from the top bar, each screen pictured once it has settled.
void WordGameReview::Tour()
{
    auto* screens = WrenfieldGames::LC_ScreenManager::Instance();
    auto* ui = engine::FindObjectOfType<Lexicrest::LC_UIController>();
    if (!screens || !ui)
    {
        Finish();
        return;
    }
    const std::string current = screens->CurrentScreenId();
    const auto tapFirst = [this](engine::Transform* container, auto* kind) {
        using Item = std::remove_pointer_t<decltype(kind)>;
        for (Item* item : container->GetGameObject()->GetComponentsInChildren<Item>(false))
            return m_Player.TapRect(*engine::RectTransform::From(item->GetTransform()));
        return false;
    };
    const auto settle = [this] { return ++m_IdleFrames > 30; };
    // By name among the word game's own shown widgets: the salon has objects of the same names.
    const auto tapNamed = [this, ui](const char* name) {
        engine::GameObject* root = ui->GetTransform()->Root()->GetGameObject();
        for (engine::RectTransform* rect : root->GetComponentsInChildren<engine::RectTransform>(false))
            if (rect->GetGameObject()->Name() == name)
                return m_Player.TapRect(*rect);
        return false;
    };
    switch (m_TourStep)
    {
    case 0:
        if (m_Player.PressPopupButton("play_next"))
            engine::EventsRecord::Write("word_tour", {{"step", "play_next"}});
        break;
    case 1:
        if (!settle() || !tapNamed("Home"))
            return;
        break;
    case 2:
        if (current != screens->HomeScreenId() || !settle())
            return;
        WordShots::Take(m_Options.shotsDir, "home");
        if (!tapNamed("LevelsButton"))
            return;
        break;
    case 3:
        if (current != "pack" || !settle())
            return;
        WordShots::Take(m_Options.shotsDir, "pack_list");
        if (!tapFirst(ui->packListContainer.Get(), static_cast<Lexicrest::CategoryItemUI*>(nullptr)))
            return;
        break;
    case 4:
        if (current != "level" || !settle())
            return;
        WordShots::Take(m_Options.shotsDir, "level_list");
        if (!tapFirst(ui->levelListContainer.Get(), static_cast<Lexicrest::LevelItemUI*>(nullptr)))
            return;
        break;
    case 5:
        if (current != "game" || !settle())
            return;
        WordShots::Take(m_Options.shotsDir, "replay");
        if (!tapNamed("Back"))
            return;
        break;
    default:
        if (ui->IsGameOpen())
            return;
        m_Phase = Phase::Badge;
        m_TourStep = 0;
        m_IdleFrames = 0;
        return;
    }
    engine::EventsRecord::Write("word_tour", {{"step", m_TourStep}, {"screen", current}});
    ++m_TourStep;
    m_IdleFrames = 0;
}
