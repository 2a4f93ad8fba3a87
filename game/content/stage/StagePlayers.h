#pragma once
#include "game/content/stage/StagePlayer.h"

#include <memory>

// The scripted player of each tool kind; none for a kind whose player has not come yet.
std::unique_ptr<StagePlayer> MakeStagePlayer(ToolType tool);
