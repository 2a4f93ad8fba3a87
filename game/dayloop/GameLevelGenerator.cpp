/*
 * Chooses a level's tools and then the variant numbers that go with them. The tool list is settled
 * first, because the eyebrow flags and the face index depend on which tools it holds. Ordinary
 * levels draw their variants at random, while a VIP level derives most of them from the VIP number
 * by remainder, so the same number gives the same looks. Drawn lists are sorted into play order
 * before they are stored.
 */
#include "game/dayloop/GameLevelGenerator.h"

#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "game/core/Singleton.h"
#include "game/dayloop/GameManager.h"
#include "game/dayloop/WeightedRandomSelection.h"

#include <algorithm>

const std::vector<ToolType> GameLevelGenerator::toolTypesSequence{
    ToolType::Tool7, ToolType::Tool1, ToolType::Tool5, ToolType::Tool6,  ToolType::Tool4, ToolType::Tool2,
    ToolType::Tool3, ToolType::Tool10, ToolType::Tool8, ToolType::Tool9, ToolType::Tool11};

namespace
{
bool Contains(const std::vector<ToolType>& tools, ToolType tool)
{
    return std::find(tools.begin(), tools.end(), tool) != tools.end();
}

// -1 or 1, each half of the time.
int DrawFlag()
{
    return engine::Random::Range(-10, 10) < 0 ? -1 : 1;
}

// With Tool1 at least one flag is 1: a tweezer flag of -1 forces the raw flag to 1. Both are -1
// only when the level lacks Tool1.
void DrawEyebrowFlags(LevelData& level)
{
    if (!level.HasTool(ToolType::Tool1))
    {
        level.tweezerEyebrows = -1;
        level.rawEyebrow = -1;
        return;
    }
    level.tweezerEyebrows = DrawFlag();
    level.rawEyebrow = level.tweezerEyebrows == 1 ? DrawFlag() : 1;
}

// The face fix moves the features that the blackheads and the lipstick work on.
bool ClashesWithFaceFix(ToolType tool, const std::vector<ToolType>& chosen)
{
    if (tool == ToolType::Tool6 || tool == ToolType::Tool8)
        return Contains(chosen, ToolType::Tool7);
    if (tool == ToolType::Tool7)
        return Contains(chosen, ToolType::Tool6) || Contains(chosen, ToolType::Tool8);
    return false;
}

// True while some kind is both unchosen and compatible; the VIP draw relies on it to know that
// another pick can succeed.
bool CanAddAny(const std::vector<ToolType>& kinds, const std::vector<ToolType>& chosen)
{
    return std::any_of(kinds.begin(), kinds.end(),
                       [&chosen](ToolType tool) { return !Contains(chosen, tool) && !ClashesWithFaceFix(tool, chosen); });
}

// The same customer the level load seats: index (VIP number - 1) over the VIP looks.
bool VipCustomerHairCoversEars(int vipLevelNumber)
{
    GameManager* manager = Singleton<GameManager>::Instance();
    if (manager == nullptr || manager->m_VIPCharacterInfo == nullptr)
        return false;
    const CharacterTone* tone = manager->m_VIPCharacterInfo->ToneForNumber(vipLevelNumber);
    return tone != nullptr && tone->HairCoversEars();
}
} // namespace

int GameLevelGenerator::PlayOrderPosition(ToolType tool)
{
    // Built once from the sequence; the lookup runs for every tool of every level chosen.
    static const std::array<int, ToolTypeCount> positions = [] {
        std::array<int, ToolTypeCount> table;
        // Kinds left out of the sequence keep -1, the same answer as a value outside the enum's
        // range.
        table.fill(-1);
        for (size_t i = 0; i < toolTypesSequence.size(); ++i)
            table[static_cast<size_t>(toolTypesSequence[i])] = static_cast<int>(i);
        return table;
    }();
    const int value = static_cast<int>(tool);
    return value >= 0 && value < ToolTypeCount ? positions[static_cast<size_t>(value)] : -1;
}

void GameLevelGenerator::SortByPlayOrder(std::vector<ToolType>& tools)
{
    // Insertion sort: stable, and a level holds at most a handful of tools.
    for (size_t i = 1; i < tools.size(); ++i)
    {
        const ToolType tool = tools[i];
        const int position = PlayOrderPosition(tool);
        size_t j = i;
        for (; j > 0 && PlayOrderPosition(tools[j - 1]) > position; --j)
            tools[j] = tools[j - 1];
        tools[j] = tool;
    }
}

bool GameLevelGenerator::IsMaleExcluded(ToolType tool)
{
    // Bit n stands for enum value n: 1942 has bits 1, 2, 4, 7, 8, 9 and 10 set.
    return (MaleExclusionMask >> static_cast<unsigned>(tool)) & 1u;
}

LevelData GameLevelGenerator::GenerateLevel()
{
    // Rounding makes three tools the likeliest: 2.0 to 2.5 gives 2, 2.5 to 3.5 gives 3 and the
    // rest 4, so about 25, 50 and 25 percent.
    const int count = engine::Mathf::RoundToInt(engine::Random::Range(2.0f, 4.0f));
    std::vector<ToolType> tools;
    while (static_cast<int>(tools.size()) < count)
    {
        const auto tool = static_cast<ToolType>(engine::Random::Range(0, ToolTypeCount));
        // Rejected draws are simply repeated. At most four of eleven kinds are wanted, so an
        // acceptable one is left each time.
        if (Contains(tools, tool) || (tool == ToolType::Tool7 && Contains(tools, ToolType::Tool6)) ||
            (tool == ToolType::Tool6 && Contains(tools, ToolType::Tool7)))
            continue;
        tools.push_back(tool);
    }
    SortByPlayOrder(tools);
    return GenerateLevel(std::move(tools));
}

LevelData GameLevelGenerator::GenerateLevel(std::vector<ToolType> tools)
{
    using engine::Random;
    LevelData level;
    level.m_Tools = std::move(tools);
    level.finalEyebrow = Random::Range(1, 17);
    DrawEyebrowFlags(level);
    level.eyeMakeup = Random::Range(1, 21);
    level.diyEyeMakeup = Random::Range(1, 8);
    level.eyeLiner = Random::Range(1, 13);
    level.pimple = Random::Range(1, 5);
    level.facemask = Random::Range(1, 4);
    level.faceHair = Random::Range(1, 4);
    // 0 means no face fix; with Tool7 the index runs from 1 to 5, as the upper bound is excluded.
    level.faceIndexes = level.HasTool(ToolType::Tool7) ? Random::Range(1, 6) : 0;
    level.lipstick = Random::Range(1, 21);
    return level;
}

LevelData GameLevelGenerator::GenerateVIPLevel(int levelNumber, int vipLevelNumber,
                                               const std::vector<ToolUnlockData>& toolUnlockData,
                                               bool isMaleCharacter)
{
    std::vector<ToolType> unlocked;
    if (!isMaleCharacter)
        unlocked.push_back(ToolType::Tool1);
    for (const ToolUnlockData& entry : toolUnlockData)
    {
        // The comparison is strict: a tool that unlocks at level 5 is first offered at level 6.
        // Tool1 may end up listed twice, which the overload below tolerates.
        if (entry.unlockAtLevel < levelNumber && !(isMaleCharacter && IsMaleExcluded(entry.toolType)))
            unlocked.push_back(entry.toolType);
    }
    return GenerateVIPLevel(levelNumber, vipLevelNumber, unlocked);
}

LevelData GameLevelGenerator::GenerateVIPLevel(int /*levelNumber*/, int vipLevelNumber,
                                               const std::vector<ToolType>& unlockedTools)
{
    // Skin-reward entries repeat kinds in the unlock table; counting the copies would ask for
    // more kinds than exist and the draw would never end.
    std::vector<ToolType> kinds;
    for (ToolType tool : unlockedTools)
    {
        if (!Contains(kinds, tool))
            kinds.push_back(tool);
    }

    static const WeightedRandomSelection picker(VipToolWeights);
    const size_t wanted = std::min(kinds.size(), static_cast<size_t>(MaxVipTools));
    std::vector<ToolType> chosen;
    int budget = VipDrawBudget;
    while (chosen.size() < wanted)
    {
        const auto tool = static_cast<ToolType>(picker.GetRandomValue());
        // Repeats and locked kinds cost no budget. This cannot spin for good, because the loop
        // goes on only while CanAddAny holds.
        if (Contains(chosen, tool) || !Contains(kinds, tool))
            continue;
        if (!ClashesWithFaceFix(tool, chosen))
            chosen.push_back(tool);
        --budget;
        // Once the face fix rules out every kind left (a man with every tool unlocked, say), the
        // rest of the budget could only go on rejections: end now, with the same list and error.
        const bool stuck = chosen.size() < wanted && !CanAddAny(kinds, chosen);
        if (stuck || (budget == 0 && chosen.size() < wanted))
        {
            engine::Debug::LogError("Level iteration Limits reached!!!");
            break;
        }
    }

    // Removed after the draw and not replaced, so the level may have one tool fewer than wanted.
    if (Contains(chosen, ToolType::Tool11) && VipCustomerHairCoversEars(vipLevelNumber))
        std::erase(chosen, ToolType::Tool11);
    SortByPlayOrder(chosen);

    const int v = vipLevelNumber;
    LevelData level;
    level.m_Tools = std::move(chosen);
    // The added 1 keeps variants from starting at 0: VIP number 16 gives 16 % 16 + 1 = 1, and 31
    // gives 16.
    level.finalEyebrow = v % 16 + 1;
    DrawEyebrowFlags(level);
    level.pimple = v % 4 + 1;
    level.facemask = v % 2 + 1;
    level.eyeMakeup = v % 5 + 1;
    level.diyEyeMakeup = v % 7 + 1;
    level.eyeLiner = v % 5 + 1;
    level.faceHair = v % 3 + 1;
    if (level.HasTool(ToolType::Tool7))
    {
        // Draws of 1 and 2 are thrown back, leaving 0, 3 and 4, so a VIP's face index is 1, 4 or
        // 5.
        int d = 0;
        do
            d = engine::Random::Range(0, 5);
        while (d == 1 || d == 2);
        level.faceIndexes = d + 1;
    }
    level.lipstick = v % 20 + 1;
    return level;
}
