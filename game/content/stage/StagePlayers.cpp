#include "game/content/stage/StagePlayers.h"

#include "game/content/stage/players/BlackheadsPlayer.h"
#include "game/content/stage/players/PiercingPlayer.h"
#include "game/content/stage/players/StripPlayers.h"

std::unique_ptr<StagePlayer> MakeStagePlayer(ToolType tool)
{
    switch (tool)
    {
    case ToolType::Tool5: return std::make_unique<WaxStripPlayer>();
    case ToolType::Tool6: return std::make_unique<BlackheadsPlayer>();
    case ToolType::Tool10: return std::make_unique<LipBotoxPlayer>();
    case ToolType::Tool11: return std::make_unique<PiercingPlayer>();
    default: return nullptr;
    }
}
