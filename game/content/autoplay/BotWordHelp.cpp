/*
 * Plays the word game's tutorial one frame at a time: Play looks up the live popup and hand on
 * each call, then gives the word player at most one new tap or word.
 */
#include "game/content/autoplay/BotWordHelp.h"

#include "engine/object/Find.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/dayloop/GameManager.h"
#include "game/wordgame/host/WordGameTutorialView.h"
#include "game/wordgame/popups/LC_PopupManager.h"
#include "game/wordgame/tutorial/TutorialCompletePopup.h"
#include "game/wordgame/tutorial/TutorialLetterWheel.h"
#include "game/wordgame/ui/LC_UIController.h"

namespace
{
bool Shown(const engine::Component* component) { return component && component->GetGameObject()->ActiveInHierarchy(); }

Lexicrest::TutorialLetterWheel* Hand()
{
    // Null while there is no controller or no tutorial wheel; Play then simply waits for a later
    // frame.
    auto* ui = engine::FindObjectOfType<Lexicrest::LC_UIController>();
    return ui && ui->letterWheelTutorial ? ui->letterWheelTutorial->GetComponent<Lexicrest::TutorialLetterWheel>() : nullptr;
}
} // namespace

bool BotWordHelp::Open(const GameManager& manager)
{
    // The word game is made on the first acceptance and shown over the request until it closes.
    const WordGameTutorialView* view = manager.m_WordGameTutorialView.Get();
    const auto* game = engine::FindObjectOfType<Lexicrest::LC_UIController>();
    return view && Shown(view->m_UIObject.Get()) && game && game->GetGameObject()->ActiveInHierarchy();
}

void BotWordHelp::Play()
{
    // Feed comes before the busy test, so the player is fed even on frames that start nothing new.
    m_Player.Feed();
    if (m_Player.Busy())
        return;
    auto* popups = WrenfieldGames::LC_PopupManager::Instance();
    auto* done = popups ? dynamic_cast<Lexicrest::TutorialCompletePopup*>(popups->GetPopupById("tutorial_complete")) : nullptr;
    if (done && done->IsShowing())
    {
        // The tap waits for the popup's animation to end; the return below keeps words from being
        // spelled while the popup shows.
        if (!done->IsAnimating() && done->backButton)
            m_Player.TapRect(*done->backButton);
        return;
    }
    // The hand shows the way first; the finger follows once it has traced and gone.
    const Lexicrest::TutorialLetterWheel* hand = Hand();
    if (!hand)
        return;
    // Once set, this stays set, so later words need only a hidden hand. If the hand comes back,
    // spelling pauses until it is gone.
    if (hand->IsListening() && Shown(hand->hand.Get()))
        m_HandSeen = true;
    if (m_HandSeen && !Shown(hand->hand.Get()))
        m_Player.SpellNextWord();
}
