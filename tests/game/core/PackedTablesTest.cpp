/*
 * Checks the content of the shipped tables rather than the parser. SetUp loads and parses the
 * named table anew for each test, and the tests then read the loader's lists. googletest skips a
 * test body after a fatal failure in SetUp, so the bodies can rely on a table that was found and
 * accepted. Many checks collect values in a set and compare it with the exact set expected, which
 * catches missing values as well as stray ones.
 */
#include "engine/storage/Resources.h"
#include "game/core/MetaLoader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace
{

// The tables the game ships: what the content of a designer's table must hold. One test per
// table, each run on every packed file, so a failure names both.
class PackedTables : public testing::TestWithParam<const char*>
{
protected:
    void SetUp() override
    {
        const auto text = engine::Resources::LoadText(std::string("Files/") + GetParam());
        ASSERT_TRUE(text.has_value());
        ASSERT_TRUE(loader.LoadDataUsingCSV(*text));
    }

    // Both ends are included: Range(1, 4) is {1, 2, 3, 4}. If from is greater than to, the set is
    // empty.
    static std::set<int> Range(int from, int to)
    {
        std::set<int> all;
        for (int v = from; v <= to; ++v)
            all.insert(v);
        return all;
    }

    MetaLoader loader;
};

TEST_P(PackedTables, LevelsUseEveryToolAndEveryLook)
{
    ASSERT_GE(loader.m_LevelModel.size(), 40u);
    std::set<ToolType> used;
    std::set<int> finalEyebrow, eyeMakeup, eyeLiner, pimple, facemask, faceHair, lipstick, faceRows;
    for (size_t i = 0; i < loader.m_LevelModel.size(); ++i)
    {
        const LevelData& level = *loader.m_LevelModel[i];
        // Levels must be listed in order from 1 without gaps, so the level at index i has number i
        // + 1.
        EXPECT_EQ(level.m_LevelNumber, int(i) + 1);
        EXPECT_GE(level.m_Tools.size(), 2u) << "level " << i + 1;
        EXPECT_LE(level.m_Tools.size(), 4u) << "level " << i + 1;
        // Index 0 to 5, which is levels 1 to 6.
        if (i < 6)
        {
            EXPECT_EQ(level.m_Tools.size(), 2u) << "the first levels are gentle";
        }
        // These two tools may each appear, but not in the same level.
        EXPECT_FALSE(level.HasTool(ToolType::Tool6) && level.HasTool(ToolType::Tool7)) << "level " << i + 1;
        used.insert(level.m_Tools.begin(), level.m_Tools.end());
        finalEyebrow.insert(level.finalEyebrow);
        eyeMakeup.insert(level.eyeMakeup);
        eyeLiner.insert(level.eyeLiner);
        pimple.insert(level.pimple);
        facemask.insert(level.facemask);
        faceHair.insert(level.faceHair);
        lipstick.insert(level.lipstick);
        // The face row matters here only for levels with Tool7; values in other levels do not
        // raise the number of face-fix rows required below.
        if (level.HasTool(ToolType::Tool7))
            faceRows.insert(level.faceIndexes);
        // Without Tool1 both of these columns must hold -1, so a new level row has to be changed
        // in all three places together.
        if (!level.HasTool(ToolType::Tool1))
        {
            EXPECT_TRUE(level.rawEyebrow == -1 && level.tweezerEyebrows == -1) << "level " << i + 1;
        }
    }
    EXPECT_EQ(used.size(), size_t(ToolTypeCount));
    // The looks are gathered from every level, whatever its tools. A -1 in one of these columns
    // would therefore fail, just as a number that no level uses would.
    EXPECT_EQ(finalEyebrow, Range(1, 16));
    EXPECT_EQ(eyeMakeup, Range(1, 20));
    EXPECT_EQ(eyeLiner, Range(1, 12));
    EXPECT_EQ(pimple, Range(1, 4));
    EXPECT_EQ(facemask, Range(1, 3));
    EXPECT_EQ(faceHair, Range(1, 3));
    EXPECT_EQ(lipstick, Range(1, 20));
    // Reading the last element of an empty set is undefined, so the test stops here if no level
    // has Tool7. The highest row used needs one more than its number: row 7 asks for 8 rows, while
    // row 3 still asks for the minimum of 6.
    ASSERT_FALSE(faceRows.empty());
    // Face-fix rows are 0-based; generated levels use rows up to 5.
    EXPECT_GE(loader.m_FaceFixLevel.size(), std::max<size_t>(6, size_t(*faceRows.rbegin()) + 1));
}

TEST_P(PackedTables, ToolUnlocksComeOnceEachAtRisingLevels)
{
    // Every tool unlocks once, at rising levels, the early ones within the first three days.
    std::set<ToolType> unlockable;
    // Starting at 0 means the first unlock must be at level 1 or later. The comparison is strict,
    // so two tools at the same level fail.
    int previous = 0;
    for (const ToolUnlockData& entry : loader.m_ToolsUnlockModel)
    {
        EXPECT_GT(entry.unlockAtLevel, previous) << entry.toolName;
        previous = entry.unlockAtLevel;
        EXPECT_FALSE(entry.toolName.empty());
        unlockable.insert(entry.toolType);
    }
    // The two counts work together. If one tool is listed twice and another is missing, the list
    // has the right length but the set is one short.
    EXPECT_EQ(unlockable.size(), size_t(ToolTypeCount));
    EXPECT_EQ(loader.m_ToolsUnlockModel.size(), size_t(ToolTypeCount));
    // Index 3 is the fourth unlock, and since the levels rise, the three before it come earlier
    // still.
    EXPECT_LE(loader.m_ToolsUnlockModel.at(3).unlockAtLevel, 9);
}

TEST_P(PackedTables, GiftsUnlockAtDistinctLevels)
{
    std::set<int> giftLevels;
    // insert reports false for a value already present. Only repeats fail; the gifts need not be
    // in rising order.
    for (const GiftData& gift : loader.m_GiftsUnlockModel)
        EXPECT_TRUE(giftLevels.insert(gift.UnlockLevel).second) << "gift level " << gift.UnlockLevel << " twice";
}

TEST_P(PackedTables, CommentsCoverEveryVerdict)
{
    std::set<CommentType> commentTypes;
    for (const CommentsModel& comment : loader.m_CommentsModel)
        commentTypes.insert(comment.m_commentType);
    // Equality asks for at least one comment of each verdict and allows no other type.
    EXPECT_EQ(commentTypes, (std::set<CommentType>{CommentType::Perfect, CommentType::Good, CommentType::Bad}));
}

TEST_P(PackedTables, CharactersAreEnoughToVary) { EXPECT_GE(loader.m_CharacterInfoModel.size(), 30u); }

TEST_P(PackedTables, ShopUpgradesAreEight) { EXPECT_EQ(loader.m_ShopUpgrade.size(), 8u); }

TEST_P(PackedTables, SaloonUpgradesAreThreeGroupsOfDifferentLengths)
{
    ASSERT_EQ(loader.m_SaloonUpgrades.size(), 3u);
    // Equal lengths collapse into one element: groups with 8, 6 and 8 prices would leave two, so a
    // size of three proves that all differ.
    const std::set<size_t> lengths{loader.m_SaloonUpgrades[0].prices.size(), loader.m_SaloonUpgrades[1].prices.size(),
                                   loader.m_SaloonUpgrades[2].prices.size()};
    EXPECT_EQ(lengths.size(), 3u) << "the three groups differ in length";
}

TEST_P(PackedTables, FaceFixLevelsAreAtLeastFive) { EXPECT_GE(loader.m_FaceFixLevel.size(), 5u); }

TEST_P(PackedTables, VipLevelsExist) { EXPECT_FALSE(loader.m_VIPLevelModel.empty()); }

// The table name serves both as the end of the resource path and as the suffix of the test name,
// so a new name must contain only characters that googletest allows there.
INSTANTIATE_TEST_SUITE_P(Resources, PackedTables, testing::Values("ControlMetaData", "metaData"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });
} // namespace
