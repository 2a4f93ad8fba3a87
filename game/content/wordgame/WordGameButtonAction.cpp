/*
 * Turns a press of a word game button into a single call on the object that handles it. Awake
 * hooks the Button on the same object, and on each press Run picks the target by `action`: a
 * controller or manager reached through its Instance, or a popup found among the button's parents.
 * Targets are looked up at press time and nothing is kept between presses. A press whose target is
 * absent does nothing.
 */
#include "game/content/wordgame/WordGameButtonAction.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "game/wordgame/controller/LC_GameController.h"
#include "game/wordgame/popups/LevelCompletePopup.h"
#include "game/wordgame/popups/Popup.h"
#include "game/wordgame/screens/LC_ScreenManager.h"
#include "game/wordgame/tutorial/TutorialCompletePopup.h"
#include "game/wordgame/ui/LC_UIController.h"
#include "game/wordgame/wheel/LetterWheel.h"

void WordGameButtonAction::Awake()
{
    engine::Button* button = GetComponent<engine::Button>();
    if (!button)
        return;
    // The listener holds a Ref and tests it on every press; a bare `this` would dangle if the
    // button outlived this component.
    engine::Ref<WordGameButtonAction> self(this);
    button->onClick.AddListener([self] {
        if (self)
            self->Run();
    });
}

void WordGameButtonAction::Run() const
{
    using Lexicrest::LC_GameController;
    // May be null, so each case that uses it tests it first. Fetching it here rather than in Awake
    // means the button does not depend on the controller waking earlier.
    LC_GameController* game = LC_GameController::Instance();
    switch (action)
    {
    case Action::None:
        return;
    case Action::ShowHint:
        if (game)
            game->ShowHint();
        return;
    case Action::ShowFreeHint:
        if (game)
            game->ShowFreeHint();
        return;
    case Action::ShowFreeAdHint:
        if (game)
            game->ShowFreeAdHint();
        return;
    case Action::ShowMultiHint:
        if (game)
            game->ShowMultiHint();
        return;
    case Action::TogglePlayerSelectingHint:
        if (game)
            game->TogglePlayerSelectingHint();
        return;
    case Action::ShowHomeScreen:
        if (game)
            game->ShowHomeScreen();
        return;
    case Action::Scramble:
        if (game && game->letterWheel)
            game->letterWheel->Scramble();
        return;
    case Action::PlayNext:
        // The search goes up from the button, so the press reaches the popup this button sits
        // under, not some other open one.
        if (auto* popup = GetGameObject()->GetComponentInParent<Lexicrest::LevelCompletePopup>())
            popup->OnPlayNextClicked();
        return;
    case Action::Back:
        if (auto* popup = GetGameObject()->GetComponentInParent<Lexicrest::LevelCompletePopup>())
            popup->OnBackClicked();
        return;
    case Action::ClosePopup:
        if (auto* popup = GetGameObject()->GetComponentInParent<WrenfieldGames::Popup>())
            popup->Hide(false);
        return;
    case Action::PlayFromHome:
        if (auto* ui = Lexicrest::LC_UIController::Instance())
            ui->OnMainScreenPlayClicked();
        return;
    case Action::ShowPacks:
        if (auto* screens = WrenfieldGames::LC_ScreenManager::Instance())
            screens->Show("pack");
        return;
    case Action::ScreenBack:
        if (auto* screens = WrenfieldGames::LC_ScreenManager::Instance())
            screens->Back();
        return;
    case Action::TutorialBack:
        if (auto* popup = GetGameObject()->GetComponentInParent<Lexicrest::TutorialCompletePopup>())
            popup->OnBackClicked();
        return;
    }
}
