#pragma once
#include "game/core/ToolType.h"

#include <vector>

// What the stage plays: the tools of one level (put into play order), the customer and whether
// the scripted players play.
struct ToolStageOptions
{
    std::vector<ToolType> tools;
    // The nail step instead of the tools: the hand and the nail cutter, which no tool kind names.
    bool nails = false;
    bool vip = false;
    // The look index among the normal (or VIP) customers; -1 picks the first.
    int customer = -1;
    bool play = false;
    // Ask the engine to quit a second after the stage is done (the app's --play runs).
    bool quitWhenDone = false;
};
