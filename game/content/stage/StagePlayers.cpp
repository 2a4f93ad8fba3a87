/*
 * Maps a tool kind to a new scripted player that the caller owns. The nail step is not among them:
 * ToolStage makes that player itself, because it needs the cutter and the hand.
 */
#include "game/content/stage/StagePlayers.h"

#include "game/content/stage/players/BlackheadsPlayer.h"
#include "game/content/stage/players/FaceFixPlayer.h"
#include "game/content/stage/players/PaintPlayers.h"
#include "game/content/stage/players/PiercingPlayer.h"
#include "game/content/stage/players/StripPlayers.h"
#include "game/content/stage/players/TrimmerPlayer.h"
#include "game/core/GameConst.h"

std::unique_ptr<StagePlayer> MakeStagePlayer(ToolType tool)
{
    switch (tool)
    {
    case ToolType::Tool1: return std::make_unique<TrimmerPlayer>();
    case ToolType::Tool2:
        // The flag is read when the player is made, so a later change only affects the next one.
        if (GameConst::DiyMakeUpEnabled)
            return std::make_unique<DiyPlayer>();
        return std::make_unique<EyeShadowPlayer>();
    case ToolType::Tool3: return std::make_unique<EyeLinerPlayer>();
    case ToolType::Tool4: return std::make_unique<FaceMaskPlayer>();
    case ToolType::Tool5: return std::make_unique<WaxStripPlayer>();
    case ToolType::Tool6: return std::make_unique<BlackheadsPlayer>();
    case ToolType::Tool7: return std::make_unique<FaceFixPlayer>();
    case ToolType::Tool8: return std::make_unique<LipStickPlayer>();
    case ToolType::Tool9: return std::make_unique<HairColorPlayer>();
    case ToolType::Tool10: return std::make_unique<LipBotoxPlayer>();
    case ToolType::Tool11: return std::make_unique<PiercingPlayer>();
    // Null is a valid answer: ToolStage::Update() then skips the playing, and the tool stays on
    // show without a scripted finger.
    default: return nullptr;
    }
}
