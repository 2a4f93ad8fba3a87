#pragma once
#include "game/core/LevelData.h"
#include "game/core/ToolUnlockData.h"

#include <array>
#include <vector>

// Makes the levels past the authored rows and every VIP customer's level, and holds the order in
// which any level's tools are played. Draws from the engine's shared random source.
class GameLevelGenerator
{
public:
    // Face fix, eyebrows or beard, wax strip, blackheads, face mask, eye shadow, eyeliner,
    // lip botox, lipstick, hair colour, ear piercing.
    static const std::vector<ToolType> toolTypesSequence;

    // Indexed by ToolType; the face fix is rarer.
    static constexpr std::array<float, ToolTypeCount> VipToolWeights{
        0.097f, 0.097f, 0.097f, 0.097f, 0.097f, 0.097f, 0.03f, 0.097f, 0.097f, 0.097f, 0.097f};
    static constexpr int VipDrawBudget = 1500;
    static constexpr int MaxVipTools = 5;
    // Tool2, Tool3, Tool5, Tool8, Tool9, Tool10, Tool11: the treatments that only suit women.
    static constexpr unsigned MaleExclusionMask = 1942;

    // Two to four kinds of all eleven, never the blackheads with the face fix.
    static LevelData GenerateLevel();
    // A level of exactly these tools, in the given order, with drawn variant numbers.
    static LevelData GenerateLevel(std::vector<ToolType> tools);

    // Up to five kinds unlocked below levelNumber (Tool1 always offered to a woman, nothing that
    // only suits women offered to a man); variant numbers follow the VIP number.
    static LevelData GenerateVIPLevel(int levelNumber, int vipLevelNumber,
                                      const std::vector<ToolUnlockData>& toolUnlockData, bool isMaleCharacter);
    // The VIP draw over a ready list of unlocked kinds; the level number is not used.
    static LevelData GenerateVIPLevel(int levelNumber, int vipLevelNumber, const std::vector<ToolType>& unlockedTools);

    // Position in toolTypesSequence, -1 when absent.
    static int PlayOrderPosition(ToolType tool);
    // Stable sort into play order; a kind absent from the sequence goes first.
    static void SortByPlayOrder(std::vector<ToolType>& tools);

    static bool IsMaleExcluded(ToolType tool);
};
