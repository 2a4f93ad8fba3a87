/*
 * Start hooks a click listener onto the button of the same object; the game controller is looked
 * up at each click, not at start.
 */
#include "game/wordgame/ui/LC_HideGameButton.h"

#include "engine/ui/Button.h"
#include "game/wordgame/controller/LC_GameController.h"

namespace Lexicrest
{

void LC_HideGameButton::Start()
{
    if (engine::Button* button = GetComponent<engine::Button>())
        button->onClick.AddListener(
            []
            {
                if (LC_GameController* game = LC_GameController::Instance())
                    game->HideGame();
            });
}

} // namespace Lexicrest
