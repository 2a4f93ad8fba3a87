#pragma once
#include <functional>

namespace engine
{
class Behaviour;
}

// Opens the word game from a host screen. Until the word game's bridge is in, nothing opens:
// Show logs so and hands the player straight back (`onHide` at once), so the calling screen
// comes back instead of staying hidden.
class WordGameWrapper
{
public:
    static void Show(engine::Behaviour* mono, std::function<void()> onHide);
    // The ads-free seconds won in the word game since the last call (none until it opens).
    static int GetAndClearEarnedAdsFreeTime() { return 0; }
};
