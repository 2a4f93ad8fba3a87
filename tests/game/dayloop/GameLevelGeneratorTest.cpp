/*
 * Checks the levels drawn for normal customers and for VIPs, and the weighted pick on its own.
 * Because the draws are random, the tests make many of them, assert the rules on each level and
 * compare everything seen with the full set expected. A VIP's tools come either from an unlock
 * table with the customer's sex or from a list of kinds given directly, and the tests use both
 * forms. The fixture supplies by hand the manager, game data and VIP looks, as no scene is loaded.
 */
#include "engine/math/Random.h"
#include "engine/object/GameObject.h"
#include "engine/testing/TestWorld.h"
#include "game/content/CustomerLooks.h"
#include "game/dayloop/GameLevelGenerator.h"
#include "game/dayloop/GameManager.h"
#include "game/dayloop/WeightedRandomSelection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace
{
using enum ToolType;

bool InPlayOrder(const std::vector<ToolType>& tools)
{
    // The comparison is strict, so a repeated tool still counts as sorted; Distinct catches
    // repeats separately.
    return std::is_sorted(tools.begin(), tools.end(), [](ToolType a, ToolType b) {
        return GameLevelGenerator::PlayOrderPosition(a) < GameLevelGenerator::PlayOrderPosition(b);
    });
}

// Takes a copy because it sorts. Sorting brings equal tools side by side, which is what
// adjacent_find needs.
bool Distinct(std::vector<ToolType> tools)
{
    std::sort(tools.begin(), tools.end());
    return std::adjacent_find(tools.begin(), tools.end()) == tools.end();
}

std::vector<ToolUnlockData> Unlocks(std::initializer_list<std::pair<ToolType, int>> entries)
{
    std::vector<ToolUnlockData> table;
    for (const auto& [tool, level] : entries)
        table.push_back({tool, "", level});
    return table;
}

// Every kind unlocked by level 11.
const std::vector<ToolUnlockData> kAllUnlocked = Unlocks({{Tool1, 1}, {Tool5, 2}, {Tool6, 3}, {Tool4, 4},
                                                          {Tool2, 5}, {Tool8, 6}, {Tool3, 7}, {Tool10, 8},
                                                          {Tool9, 9}, {Tool7, 10}, {Tool11, 11}});

class GeneratorTest : public testing::Test
{
protected:
    GeneratorTest()
    {
        engine::GameObject* object = engine::GameObject::Create("GameManager");
        m_Manager = object->AddComponent<GameManager>();
        m_Data = object->AddComponent<GameDataController>();
        // The manager's reference to its data is set directly, since both components are created
        // here and not loaded from a scene.
        m_Manager->m_GameData = m_Data;
        m_Manager->m_VIPCharacterInfo = CustomerLooks::Vip();
    }

    engine::TestWorld m_World{2024};
    GameManager* m_Manager = nullptr;
    GameDataController* m_Data = nullptr;
};

TEST_F(GeneratorTest, NormalLevels)
{
    std::map<size_t, int> counts;
    std::set<ToolType> seen;
    std::map<std::string, std::set<int>> variants;
    for (int i = 0; i < 4000; ++i)
    {
        const LevelData level = GameLevelGenerator::GenerateLevel();
        counts[level.m_Tools.size()]++;
        seen.insert(level.m_Tools.begin(), level.m_Tools.end());
        ASSERT_TRUE(Distinct(level.m_Tools));
        ASSERT_TRUE(InPlayOrder(level.m_Tools));
        // These two kinds exclude each other, so no normal level may hold both.
        ASSERT_FALSE(level.HasTool(Tool6) && level.HasTool(Tool7));
        variants["finalEyebrow"].insert(level.finalEyebrow);
        variants["eyeMakeup"].insert(level.eyeMakeup);
        variants["diyEyeMakeup"].insert(level.diyEyeMakeup);
        variants["eyeLiner"].insert(level.eyeLiner);
        variants["pimple"].insert(level.pimple);
        variants["facemask"].insert(level.facemask);
        variants["faceHair"].insert(level.faceHair);
        variants["lipstick"].insert(level.lipstick);
        if (level.HasTool(Tool7))
            variants["faceIndexes"].insert(level.faceIndexes);
        else
            ASSERT_EQ(level.faceIndexes, 0);
        // With Tool1 at least one of the two brow values is 1: a tweezer value of -1 always comes
        // with a raw brow of 1, while a tweezer value of 1 leaves the raw brow at -1 or 1. Without
        // Tool1 both stay at -1. The two map keys keep these cases apart.
        if (level.HasTool(Tool1))
        {
            variants["tweezer"].insert(level.tweezerEyebrows);
            variants[level.tweezerEyebrows == 1 ? "rawWithTweezer" : "rawWithoutTweezer"].insert(level.rawEyebrow);
        }
        else
        {
            ASSERT_EQ(level.tweezerEyebrows, -1);
            ASSERT_EQ(level.rawEyebrow, -1);
        }
        ASSERT_EQ(level.m_LevelNumber, 0);
        ASSERT_FALSE(level.m_IsDayComplete);
    }
    // Two and four tools a quarter of the time each, three half of the time.
    EXPECT_EQ(counts.size(), 3u);
    // Over 4000 draws a share of one quarter has a standard deviation of about 0.007, so 0.03
    // leaves room for more than four of them. The number of sizes is checked before this, because
    // indexing the map would add a missing key.
    EXPECT_NEAR(counts[2] / 4000.0, 0.25, 0.03);
    EXPECT_NEAR(counts[3] / 4000.0, 0.50, 0.03);
    EXPECT_NEAR(counts[4] / 4000.0, 0.25, 0.03);
    EXPECT_EQ(seen.size(), size_t(ToolTypeCount)) << "locked kinds too";

    const auto range = [](int from, int to) {
        std::set<int> all;
        for (int v = from; v <= to; ++v)
            all.insert(v);
        return all;
    };
    const std::map<std::string, std::set<int>> expected{
        {"finalEyebrow", range(1, 16)}, {"eyeMakeup", range(1, 20)}, {"diyEyeMakeup", range(1, 7)},
        {"eyeLiner", range(1, 12)},     {"pimple", range(1, 4)},     {"facemask", range(1, 3)},
        {"faceHair", range(1, 3)},      {"lipstick", range(1, 20)},  {"faceIndexes", range(1, 5)},
        {"tweezer", {-1, 1}},           {"rawWithTweezer", {-1, 1}}, {"rawWithoutTweezer", {1}},
    };
    // Equality works both ways: a value outside its range fails, and so does one that was never
    // drawn.
    EXPECT_EQ(variants, expected);
}

TEST_F(GeneratorTest, GivenToolsKeepTheirOrder)
{
    // A given list is taken as it stands and not sorted into play order, yet the face row is still
    // drawn because Tool7 is in it.
    const LevelData level = GameLevelGenerator::GenerateLevel({Tool11, Tool7, Tool1});
    EXPECT_EQ(level.m_Tools, (std::vector<ToolType>{Tool11, Tool7, Tool1}));
    EXPECT_GE(level.faceIndexes, 1);
}

TEST_F(GeneratorTest, SameSeedSameLevels)
{
    engine::Random::InitState(77);
    const LevelData a = GameLevelGenerator::GenerateLevel();
    const LevelData b = GameLevelGenerator::GenerateVIPLevel(40, 3, kAllUnlocked, false);
    // Both calls are repeated in the same order, since the VIP draw goes on from the random state
    // that the normal level leaves behind.
    engine::Random::InitState(77);
    EXPECT_EQ(GameLevelGenerator::GenerateLevel().m_Tools, a.m_Tools);
    EXPECT_EQ(GameLevelGenerator::GenerateVIPLevel(40, 3, kAllUnlocked, false).m_Tools, b.m_Tools);
}

TEST_F(GeneratorTest, VipToolsComeFromTheUnlockTable)
{
    struct Case
    {
        const char* name;
        int level;
        bool male;
        std::vector<ToolUnlockData> table;
        std::set<ToolType> allowed;
    };
    // An entry counts only when its level is below the current one: at level 10 the entry for 9 is
    // in and the entry for 10 is not. A woman has Tool1 without any entry, while a man needs one
    // and otherwise may end up with no tools at all.
    const Case cases[] = {
        {"WomanBelowEveryEntry", 3, false, Unlocks({{Tool5, 5}, {Tool6, 8}}), {Tool1}},
        {"ManBelowEveryEntry", 3, true, Unlocks({{Tool5, 5}, {Tool6, 8}}), {}},
        {"EntryCountsFromTheNextLevel", 10, false, Unlocks({{Tool5, 9}, {Tool6, 10}}), {Tool1, Tool5}},
        {"ManGetsOnlyWhatSuitsHim", 50, true, kAllUnlocked, {Tool1, Tool4, Tool6, Tool7}},
        {"ManGetsTool1OnlyFromAnEntry", 50, true, Unlocks({{Tool4, 2}, {Tool2, 3}, {Tool6, 4}}), {Tool4, Tool6}},
        {"WomanEverything", 50, false, kAllUnlocked,
         {Tool1, Tool2, Tool3, Tool4, Tool5, Tool6, Tool7, Tool8, Tool9, Tool10, Tool11}},
    };
    for (const Case& c : cases)
    {
        std::set<ToolType> seen;
        for (int vip = 1; vip <= 300; ++vip)
        {
            const LevelData level = GameLevelGenerator::GenerateVIPLevel(c.level, vip, c.table, c.male);
            seen.insert(level.m_Tools.begin(), level.m_Tools.end());
            ASSERT_LE(level.m_Tools.size(), 5u) << c.name;
            ASSERT_TRUE(Distinct(level.m_Tools)) << c.name;
            ASSERT_TRUE(InPlayOrder(level.m_Tools)) << c.name;
            // The rule is wider than for normal levels: here Tool7 also excludes Tool8.
            ASSERT_FALSE(level.HasTool(Tool7) && (level.HasTool(Tool6) || level.HasTool(Tool8))) << c.name;
            // With at most two kinds allowed there is nothing to choose between, so every draw
            // must use them all. None of these short lists holds a pair that excludes each other.
            if (c.allowed.size() <= 2)
            {
                ASSERT_EQ(level.m_Tools.size(), c.allowed.size()) << c.name << ": all of a short list";
            }
        }
        EXPECT_EQ(seen, c.allowed) << c.name;
    }
}

TEST_F(GeneratorTest, VipVariantsFollowTheVipNumber)
{
    const LevelData a = GameLevelGenerator::GenerateVIPLevel(60, 5, kAllUnlocked, false);
    const LevelData b = GameLevelGenerator::GenerateVIPLevel(60, 25, kAllUnlocked, false);
    EXPECT_EQ(a.eyeMakeup, b.eyeMakeup);
    EXPECT_EQ(a.eyeLiner, b.eyeLiner);
    EXPECT_EQ(a.pimple, b.pimple);
    EXPECT_EQ(a.facemask, b.facemask);
    EXPECT_EQ(a.lipstick, b.lipstick);
    // The final brow is the VIP number's remainder by 16, plus one: VIP 5 gets 6 and VIP 25 gets
    // 10. The five variants compared above agree because they come out the same for two numbers
    // twenty apart, which the brow does not, 20 being no multiple of 16.
    EXPECT_EQ(a.finalEyebrow, 5 % 16 + 1);
    EXPECT_EQ(b.finalEyebrow, 25 % 16 + 1);
    EXPECT_EQ(a.eyeMakeup, 1);
    EXPECT_EQ(a.diyEyeMakeup, 6);
    EXPECT_EQ(a.eyeLiner, 1);
    EXPECT_EQ(a.pimple, 2);
    EXPECT_EQ(a.facemask, 2);
    EXPECT_EQ(a.faceHair, 3);
    EXPECT_EQ(a.lipstick, 6);

    // Normal levels use face rows 1 to 5, but a VIP gets only 1, 4 or 5. As before, 0 means that
    // Tool7 is absent.
    std::set<int> faceRows;
    for (int vip = 1; vip <= 400; ++vip)
    {
        const LevelData level = GameLevelGenerator::GenerateVIPLevel(60, vip, {Tool1, Tool7, Tool4});
        if (level.HasTool(Tool7))
            faceRows.insert(level.faceIndexes);
        else
            EXPECT_EQ(level.faceIndexes, 0);
    }
    EXPECT_EQ(faceRows, (std::set<int>{1, 4, 5}));
}

TEST_F(GeneratorTest, RepeatedKindsInTheTableAreDrawnOnce)
{
    // Skin rewards repeat kinds once everything is unlocked, and the table may name Tool1 too.
    std::vector<ToolUnlockData> table = Unlocks({{Tool1, 1}, {Tool5, 2}});
    // Adds Tool5 and Tool1 in turn at levels 3 to 8, all below 30. The table then has eight
    // entries but two kinds, and the draw must aim for two, or it would run into its iteration
    // limit and log the error checked at the end.
    for (int i = 0; i < 6; ++i)
        table.push_back({i % 2 ? Tool1 : Tool5, "", 3 + i});
    for (int vip = 1; vip <= 200; ++vip)
    {
        const LevelData level = GameLevelGenerator::GenerateVIPLevel(30, vip, table, false);
        ASSERT_EQ(level.m_Tools, (std::vector<ToolType>{Tool1, Tool5}));
    }
    EXPECT_FALSE(m_World.Log().Contains("Level iteration Limits reached!!!"));
}

TEST_F(GeneratorTest, DrawEndsWhenTheFaceFixRulesOutTheRest)
{
    // Four kinds wanted, but the face fix excludes the blackheads and the lipstick.
    std::set<std::vector<ToolType>> outcomes;
    for (int vip = 1; vip <= 200; ++vip)
        outcomes.insert(GameLevelGenerator::GenerateVIPLevel(30, vip, {Tool1, Tool7, Tool6, Tool8}).m_Tools);
    // Once Tool7 is drawn, only Tool1 can join it; once Tool6 or Tool8 is drawn, Tool7 is out and
    // the other three fill the level. Tool7 stands before Tool1 because the result is in play
    // order.
    EXPECT_EQ(outcomes, (std::set<std::vector<ToolType>>{{Tool7, Tool1}, {Tool1, Tool6, Tool8}}));
    // Every one of them falls short of four, which is the draw's logged error.
    EXPECT_EQ(m_World.Log().Count(engine::LogType::Error), 200);
    EXPECT_TRUE(m_World.Log().Contains(engine::LogType::Error, "Level iteration Limits reached!!!"));
}

TEST_F(GeneratorTest, EarPiercingDroppedWhenTheHairCoversTheEars)
{
    const auto looks = CustomerLooks::Vip();
    std::set<bool> outcomes;
    // VIP numbers start at 1, and this range goes through the looks the fixture gave the manager.
    // The tool is kept or dropped by the hair alone, so the repeated draws for one VIP must all
    // agree.
    for (int vip = 1; vip <= int(looks->characterTones.size()); ++vip)
    {
        const CharacterTone& tone = *looks->ToneForNumber(vip);
        if (tone.IsMale())
            continue;
        for (int draw = 0; draw < 20; ++draw)
        {
            const LevelData level = GameLevelGenerator::GenerateVIPLevel(30, vip, {Tool1, Tool11});
            EXPECT_EQ(level.HasTool(Tool11), !tone.HairCoversEars()) << "VIP " << vip;
            EXPECT_TRUE(level.HasTool(Tool1));
            outcomes.insert(level.HasTool(Tool11));
        }
    }
    // Guards the test itself: if the looks all had the ears covered, or all had them free, one
    // side of the rule would go unchecked.
    EXPECT_EQ(outcomes.size(), 2u) << "the VIP looks cover both cases";
}

TEST(WeightedRandomSelectionTest, PicksByRunningSum)
{
    engine::TestWorld world(5);
    bool thrown = false;
    // The exception is caught by hand because its message is compared as well as its type.
    try
    {
        WeightedRandomSelection(std::span<const float>{});
    }
    catch (const std::invalid_argument& error)
    {
        thrown = true;
        EXPECT_STREQ(error.what(), "Nothing to select");
    }
    EXPECT_TRUE(thrown);

    const float only[] = {0.0f, 1.0f, 0.0f};
    const float none[] = {0.0f, 0.0f};
    const float split[] = {0.25f, 0.75f};
    // An option is picked when the roll falls below its running sum. The sums for `only` are 0, 1,
    // 1, so index 1 wins; for `split` they are 0.25 and 1, so index 0 takes a quarter of the
    // rolls. With `none` both sums are 0 and the last index, 1, is the fallback.
    WeightedRandomSelection always(only), nothing(none), quarter(split);
    int zeros = 0;
    for (int i = 0; i < 4000; ++i)
    {
        EXPECT_EQ(always.GetRandomValue(), 1);
        EXPECT_EQ(nothing.GetRandomValue(), 1) << "below every sum: the last option";
        zeros += quarter.GetRandomValue() == 0;
    }
    EXPECT_NEAR(zeros / 4000.0, 0.25, 0.03);
    // Each option keeps its index and its own probability, 0.75 here, not the running sum of 1.
    EXPECT_EQ(quarter.options[1].GetValue(), 1);
    EXPECT_FLOAT_EQ(quarter.options[1].probability, 0.75f);
}
} // namespace
