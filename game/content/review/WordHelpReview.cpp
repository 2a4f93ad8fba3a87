#include "game/content/review/WordHelpReview.h"

#include "engine/core/Application.h"
#include "engine/core/EventsRecord.h"
#include "engine/object/Find.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/content/review/WordShots.h"
#include "game/core/GameDataController.h"
#include "game/dayloop/GameManager.h"
#include "game/salon/lobby/MainMenuRefs.h"
#include "game/salon/lobby/MainMenuView.h"
#include "game/wordgame/controller/LC_GameController.h"
#include "game/wordgame/host/WordGameTutorialView.h"
#include "game/wordgame/host/WordGameTutorialViewRefs.h"
#include "game/wordgame/popups/LC_PopupManager.h"
#include "game/wordgame/screens/LC_ScreenManager.h"
#include "game/wordgame/tutorial/TutorialCompletePopup.h"
#include "game/wordgame/tutorial/TutorialLetterWheel.h"
#include "game/wordgame/ui/LC_UIController.h"

namespace
{
bool Shown(const engine::Component* component) { return component && component->GetGameObject()->ActiveInHierarchy(); }

engine::RectTransform* RectOf(const engine::Component* component)
{
    return component ? engine::RectTransform::From(component->GetTransform()) : nullptr;
}

Lexicrest::TutorialLetterWheel* Hand()
{
    auto* ui = engine::FindObjectOfType<Lexicrest::LC_UIController>();
    return ui && ui->letterWheelTutorial ? ui->letterWheelTutorial->GetComponent<Lexicrest::TutorialLetterWheel>() : nullptr;
}
} // namespace

WordHelpReview* WordHelpReview::Build(const WordReviewOptions& options)
{
    engine::GameObject* object = engine::GameObject::Create("WordHelpReview");
    engine::Object::DontDestroyOnLoad(object);
    return object->AddComponent<WordHelpReview>(options);
}

void WordHelpReview::Next(Step step, const char* name)
{
    m_Step = step;
    m_Frames = 0;
    engine::EventsRecord::Write("word_help", {{"step", name}});
}

void WordHelpReview::Finish()
{
    if (m_Step == Step::Done)
        return;
    const GameManager* manager = engine::FindObjectOfType<GameManager>();
    const GameDataController* data = manager ? manager->m_GameData.Get() : nullptr;
    engine::EventsRecord::Write("word_help_done", {{"unlocked", data && data->WordGameUnlocked()},
                                                   {"skipped", data && data->WordGameSkipped()},
                                                   {"words", m_Words}});
    m_Step = Step::Done;
    engine::Application::Quit();
}

void WordHelpReview::Update()
{
    m_Player.Feed();
    if (m_Step == Step::Done || m_Player.Busy())
        return;
    // A step that never comes ends the run rather than hanging it.
    if (++m_Frames > 30 * 30)
    {
        engine::EventsRecord::Write("word_help", {{"step", "stuck"}});
        Finish();
        return;
    }
    GameManager* manager = engine::FindObjectOfType<GameManager>();
    WordGameTutorialView* view = manager ? manager->m_WordGameTutorialView.Get() : nullptr;
    WordGameTutorialViewRefs* refs = view ? view->Refs.Get() : nullptr;
    const MainMenuView* lobby = manager ? manager->m_MainMenuView.Get() : nullptr;
    switch (m_Step)
    {
    case Step::Lobby:
        if (m_Player.AnswerConsent())
            return;
        // As the post-level branch does, over the seated customer.
        if (!refs || !lobby || !lobby->Refs || !Shown(lobby->Refs->m_StartButton.Get()))
            return;
        // The branch comes after a level's end, with the lobby's buttons not yet back.
        if (lobby->m_UIObject)
            lobby->m_UIObject->GetGameObject()->SetActive(false);
        manager->StartWordGameTutorial();
        Next(Step::Sup, "shown");
        return;
    case Step::Sup:
        if (!Shown(refs->m_SupButton.Get()) || m_Frames < 30 * 2)
            return;
        WordShots::Take(m_Options.shotsDir, "help_request");
        m_Player.TapRect(*RectOf(refs->m_SupButton.Get()));
        Next(Step::Consent, "sup");
        return;
    case Step::Consent:
        if (!Shown(refs->m_AcceptButton.Get()) || m_Frames < 30)
            return;
        WordShots::Take(m_Options.shotsDir, "help_consent");
        if (m_Options.play == "decline")
        {
            m_Player.TapRect(*RectOf(refs->m_NoThanksButton.Get()));
            Next(Step::Closing, "declined");
            return;
        }
        m_Player.TapRect(*RectOf(refs->m_AcceptButton.Get()));
        Next(Step::Tutorial, "accepted");
        return;
    case Step::Tutorial:
        if (m_Frames == 12)
            WordShots::Take(m_Options.shotsDir, "phone_grab");
        if (!Hand() || !Hand()->IsListening() || !Hand()->hand || !Shown(Hand()->hand.Get()))
            return;
        Next(Step::Trace, "hand");
        return;
    case Step::Trace:
        // Halfway from A to R: the picture of the hand mid-trace; then the trace ends.
        if (!m_HandSeen && m_Frames == 7)
        {
            m_HandSeen = true;
            WordShots::Take(m_Options.shotsDir, "hand_mid_trace");
        }
        if (Shown(Hand()->hand.Get()))
            return;
        Next(Step::Spell, "watched");
        return;
    case Step::Spell:
        if (m_Words == 0 ? m_Player.SpellWord("ART") : m_Player.SpellWord("RAT"))
            engine::EventsRecord::Write("word_help", {{"step", m_Words == 0 ? "ART" : "RAT"}});
        if (++m_Words == 2)
            Next(Step::Popup, "spelled");
        return;
    case Step::Popup:
    {
        auto* popups = WrenfieldGames::LC_PopupManager::Instance();
        auto* popup = popups ? dynamic_cast<Lexicrest::TutorialCompletePopup*>(popups->GetPopupById("tutorial_complete")) : nullptr;
        if (!popup || !popup->IsShowing() || popup->IsAnimating())
            return;
        WordShots::Take(m_Options.shotsDir, "tutorial_complete");
        m_Player.TapRect(*popup->backButton);
        Next(Step::Closing, "back");
        return;
    }
    case Step::Closing:
        if (view && Shown(view->m_UIObject.Get()))
            return;
        if (!lobby || !lobby->Refs || !Shown(lobby->Refs->m_StartButton.Get()))
            return;
        if (m_Frames < 30)
            return;
        WordShots::Take(m_Options.shotsDir, "lobby_after_help");
        Finish();
        return;
    case Step::Done:
        return;
    }
}
