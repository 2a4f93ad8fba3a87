/*
 * Feeds MetaLoader small tables and single rows, and checks how raw text is cleaned, how a table
 * is split into sections and how cells become typed values. The parameterised cases alter a valid
 * nine-section table and look only at whether it is accepted. Other tests call the row loaders
 * directly with cells already split, which pins each column to its field. Faults in the cells of a
 * whole table are expected as a ParseError that names line and section.
 */
#include "MetaTables.h"

#include "game/core/MetaLoader.h"
#include "game/core/Utils.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
// The table is a function, so its text is built when the test runs and not while the static array
// is being initialised.
struct ValidityCase
{
    const char* name;
    std::function<std::string()> table;
    bool valid;
};

// googletest finds this overload by argument-dependent lookup and prints the case name instead of
// the raw bytes of the struct.
void PrintTo(const ValidityCase& c, std::ostream* out)
{
    *out << c.name;
}

// Starts from a fresh set of blocks on each call, so a change made for one case cannot reach
// another.
std::string WithBlocks(const std::function<void(std::vector<MetaBlock>&)>& change)
{
    auto blocks = MinimalBlocks();
    change(blocks);
    return JoinBlocks(blocks);
}

class MetaValidity : public testing::TestWithParam<ValidityCase>
{
};

TEST_P(MetaValidity, CountsSectionRuns)
{
    MetaLoader loader;
    EXPECT_EQ(loader.LoadDataUsingCSV(GetParam().table()), GetParam().valid);
}

// A run is a stretch of rows of one section, and a valid table has exactly one run for each of the
// nine. Repeating [LEVELS] directly after itself continues its run, while [LEVELS] coming back at
// the end starts a tenth and is refused. Reaching nine is not enough either: without [COMMENTS]
// but with a second [LEVELS] run the count is right and the table still fails. Unknown blocks and
// sections without rows add nothing to the count.
const ValidityCase kValidityCases[] = {
    {"AllNineSections", [] { return MinimalTable(); }, true},
    {"CrLfLineEnds", [] { return JoinBlocks(MinimalBlocks(), "\r\n"); }, true},
    {"CrLineEnds", [] { return JoinBlocks(MinimalBlocks(), "\r"); }, true},
    {"NoFinalLineEnd", [] { return MinimalTable().substr(0, MinimalTable().size() - 1); }, true},
    {"SectionMissing", [] { return WithBlocks([](auto& b) { b.erase(b.begin() + 2); }); }, false},
    {"SectionMissingWhileAnotherComesBack",
     [] {
         return WithBlocks([](auto& b) {
             b.erase(b.begin() + 5); // no [COMMENTS], but nine runs
             b.push_back({"[LEVELS]", {"2,1,1,1,1,1,1,1,1,0,1,0"}});
         });
     },
     false},
    {"SectionWithoutRows", [] { return WithBlocks([](auto& b) { b[3].rows.clear(); }); }, false},
    {"SectionSplitByAnother",
     [] { return WithBlocks([](auto& b) { b.push_back({"[LEVELS]", {"2,1,1,1,1,1,1,1,1,0,1,0"}}); }); }, false},
    {"SameSectionTwiceInARow",
     [] { return WithBlocks([](auto& b) { b.insert(b.begin() + 1, {"[LEVELS]", {"2,1,1,1,1,1,1,1,1,0,1,0"}}); }); },
     true},
    {"UnknownBlockSkipped",
     [] { return WithBlocks([](auto& b) { b.insert(b.begin() + 3, {"[NOTES]", {"anything,at,all", "x"}}); }); },
     true},
    {"UnknownBlockDoesNotCount", [] { return WithBlocks([](auto& b) { b[8].header = "[SALON]"; }); }, false},
    {"BlankLineBeforeHeaderLosesSection",
     [] {
         // One empty line in front of a header is enough to make an otherwise complete table
         // invalid, so blocks must follow each other directly.
         std::string text = MinimalTable();
         const size_t at = text.find("[GIFT]");
         return text.insert(at, "\n");
     },
     false},
    {"EndWhereTitleExpected",
     [] {
         // "[END]" as the title row closes the block: its would-be rows become the next header.
         return "[COMMENTS]\n[END]\n" + MinimalTable();
     },
     true},
    {"EmptyText", [] { return std::string(); }, false},
};

INSTANTIATE_TEST_SUITE_P(Tables, MetaValidity, testing::ValuesIn(kValidityCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MetaLoaderTest, TitleRowIsSkippedAndLineEndsDoNotMatter)
{
    // A size of one shows that the title row was not stored as data and that no line end produced
    // an extra row. The name is compared in full, so a carriage return left on the last cell would
    // fail too.
    for (const char* eol : {"\n", "\r\n", "\r"})
    {
        MetaLoader loader;
        ASSERT_TRUE(loader.LoadDataUsingCSV(JoinBlocks(MinimalBlocks(), eol))) << "eol " << int(eol[0]);
        ASSERT_EQ(loader.m_LevelModel.size(), 1u);
        EXPECT_EQ(loader.m_LevelModel[0]->m_LevelNumber, 1);
        ASSERT_EQ(loader.m_CharacterInfoModel.size(), 1u);
        EXPECT_EQ(loader.m_CharacterInfoModel[0].m_characterName, "Amelia");
    }
}

TEST(MetaLoaderTest, LevelRowColumns)
{
    MetaLoader loader;
    // The plain cells differ from each other, so two swapped columns would show. Tool numbers are
    // 0-based while the enum names start at 1: "10;0;6" gives Tool11, Tool1 and Tool7, in the
    // order of the cell. A thirteenth cell is ignored.
    loader.LoadLevelData({"12", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "10;0;6", "ignored"});
    const LevelData& level = *loader.m_LevelModel.at(0);
    EXPECT_EQ(level.m_LevelNumber, 12);
    EXPECT_EQ(level.finalEyebrow, 2);
    EXPECT_EQ(level.rawEyebrow, 3);
    EXPECT_EQ(level.tweezerEyebrows, 4);
    EXPECT_EQ(level.eyeMakeup, 5);
    EXPECT_EQ(level.eyeLiner, 6);
    EXPECT_EQ(level.pimple, 7);
    EXPECT_EQ(level.facemask, 8);
    EXPECT_EQ(level.faceHair, 9);
    EXPECT_EQ(level.faceIndexes, 10);
    EXPECT_EQ(level.lipstick, 11);
    EXPECT_EQ(level.m_Tools, (std::vector<ToolType>{ToolType::Tool11, ToolType::Tool1, ToolType::Tool7}));
    EXPECT_EQ(level.diyEyeMakeup, 0);
    EXPECT_FALSE(level.m_IsDayComplete);
}

TEST(MetaLoaderTest, OtherSectionColumns)
{
    MetaLoader loader;
    // The last cell lists the fix steps in order: "4;1" gives CheekBlow, then Jaw.
    loader.LoadFaceFixData({"3", "1", "0", "1", "2", "4;1"});
    // Tool numbers are 0-based here as well, so 9 is Tool10.
    loader.ToolsUnlockData({"9", "LIP BOTOX", "15"});
    loader.GiftsUnlockData({"7", "3", "2"});
    loader.LoadFeedbackComments({"5", "2", " Ouch! "});
    loader.LoadCharacterNames({"4", "Zara"});
    loader.LoadShopUpgradePrices({"2", "500"});

    const FaceFixLevel& fix = loader.m_FaceFixLevel.at(0);
    EXPECT_EQ(fix.m_LevelNumber, 3);
    EXPECT_EQ(fix.m_Jaw, 1);
    EXPECT_EQ(fix.m_Nose, 0);
    EXPECT_EQ(fix.m_CheekLeft, 1);
    EXPECT_EQ(fix.m_CheekRight, 2);
    EXPECT_EQ(fix.m_FaceFix, (std::vector<FaceFixSequence>{FaceFixSequence::CheekBlow, FaceFixSequence::Jaw}));
    EXPECT_EQ(loader.m_ToolsUnlockModel.at(0).toolType, ToolType::Tool10);
    EXPECT_EQ(loader.m_ToolsUnlockModel.at(0).toolName, "LIP BOTOX");
    EXPECT_EQ(loader.m_ToolsUnlockModel.at(0).unlockAtLevel, 15);
    EXPECT_EQ(loader.m_GiftsUnlockModel.at(0).UnlockLevel, 7);
    // Gifts keep the tool as the plain number from the cell, without turning it into a ToolType.
    EXPECT_EQ(loader.m_GiftsUnlockModel.at(0).ToolID, 3);
    EXPECT_EQ(loader.m_GiftsUnlockModel.at(0).ToolSkinID, 2);
    EXPECT_EQ(loader.m_CommentsModel.at(0).m_commentType, CommentType::Bad);
    EXPECT_EQ(loader.m_CommentsModel.at(0).m_comment, " Ouch! "); // texts are taken as they stand
    EXPECT_EQ(loader.m_CharacterInfoModel.at(0).m_characterId, 4);
    EXPECT_EQ(loader.m_ShopUpgrade.at(0).m_shopPrice, 500);
}

TEST(MetaLoaderTest, EmptyToolsCellGivesTool1)
{
    MetaLoader loader;
    // An empty cell still counts as one piece. It reads as 0, and 0 is the number of Tool1, so the
    // list is never left empty by it.
    loader.LoadLevelData({"1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", ""});
    EXPECT_EQ(loader.m_LevelModel.at(0)->m_Tools, std::vector<ToolType>{ToolType::Tool1});
}

TEST(MetaLoaderTest, SalonPriceCells)
{
    MetaLoader loader;
    // The cells after the first belong to Station, Furniture and Decor, and each row adds at most
    // one price to a group. "-1" and an empty cell add nothing, whereas "-" adds a price of 0 and
    // "7.5" is cut to 7. So Furniture keeps only 200 after three rows, while Decor ends with 300,
    // 0 and 7.
    loader.LoadSaloonUpgradePrices({"1", "100", "200", "300"});
    loader.LoadSaloonUpgradePrices({"2", "-1", "", "-"});
    loader.LoadSaloonUpgradePrices({"3", "110", "-1", "7.5"});
    ASSERT_EQ(loader.m_SaloonUpgrades.size(), 3u);
    EXPECT_EQ(loader.m_SaloonUpgrades[0].groupType, SaloonDecorationGroupType::Station);
    EXPECT_EQ(loader.m_SaloonUpgrades[1].groupType, SaloonDecorationGroupType::Furniture);
    EXPECT_EQ(loader.m_SaloonUpgrades[2].groupType, SaloonDecorationGroupType::Decor);
    EXPECT_EQ(loader.m_SaloonUpgrades[0].prices, (std::vector<int>{100, 110}));
    EXPECT_EQ(loader.m_SaloonUpgrades[1].prices, (std::vector<int>{200}));
    EXPECT_EQ(loader.m_SaloonUpgrades[2].prices, (std::vector<int>{300, 0, 7}));
}

TEST(MetaLoaderTest, BadCellsAreErrorsNamingTheLine)
{
    struct Case
    {
        const char* row;
        const char* fragment;
        size_t block = 0; // of MinimalBlocks
        const char* where = "line 3 ([LEVELS])";
    };
    const Case cases[] = {
        {"1,2,3", "3 cells"},             // short row
        {"1,2,3,4,5,6,7,8,9,10,11,0;x", "'x'"}, // bad tool piece
        {"1,2,3,4,5,6,7,8,9,10,11,11", "tool number 11"},
        {"1,2,3,4,5,6,7,8,9,10,11,-1", "tool number -1"},
        // Fix steps are face parts 1 to 4; an empty order reads as 0, which names none.
        {"1,1,0,0,0,1;5", "fix step 5", 2, "line 11 ([FACEFIX LEVELS])"},
        {"1,1,0,0,0,", "fix step 0", 2, "line 11 ([FACEFIX LEVELS])"},
    };
    for (const Case& c : cases)
    {
        auto blocks = MinimalBlocks();
        blocks[c.block].rows = {c.row};
        MetaLoader loader;
        try
        {
            loader.LoadDataUsingCSV(JoinBlocks(blocks));
            // Reached only if no exception came; without it a row that parses quietly would pass
            // the test.
            ADD_FAILURE() << c.row << " parsed";
        }
        catch (const MetaLoader::ParseError& error)
        {
            const std::string text = error.what();
            EXPECT_NE(text.find(c.where), std::string::npos) << text;
            EXPECT_NE(text.find(c.fragment), std::string::npos) << text;
        }
    }
}

TEST(UtilsTest, ToInt)
{
    // Digits after the point are cut off, not rounded, so "7.9" gives 7. Empty text and a lone "-"
    // count as 0.
    const std::pair<const char*, int> good[] = {
        {"", 0}, {"-", 0}, {"7", 7}, {"7.9", 7}, {" 42 ", 42}, {"-3", -3}, {"+5", 5}, {"12.7", 12}, {"7.", 7}, {"0", 0},
    };
    for (const auto& [text, value] : good)
        EXPECT_EQ(Utils::ToInt(text), value) << '"' << text << '"';

    // A digit must come before the point, nothing may stand between sign and digits, and a lone
    // space is refused although empty text is 0. The last value does not fit an int and throws
    // instead of wrapping round.
    for (const char* text : {"a", "7a", ".5", "- 3", "+-3", " ", "3 4", "99999999999"})
        EXPECT_THROW(Utils::ToInt(text), Utils::FormatError) << '"' << text << '"';
}

TEST(MetaLoaderTest, CleaningOfTheDownloadedText)
{
    // In the raw strings a backslash and a letter are two characters, as in the downloaded text.
    // An escaped \n becomes a real line break and takes an escaped \r beside it along, but an \r
    // without an \n stays as it is. A quote goes together with the backslash before it, so a\"nb
    // gives anb. In the last case one of two backslashes goes with the quote; the other then meets
    // the n and becomes a line break.
    const std::pair<std::string, std::string> cases[] = {
        {R"(a\nb)", "a\nb"},
        {R"(a\r\nb)", "a\nb"},
        {R"(a\n\rb)", "a\nb"},
        {R"(a\n\r\nb)", "a\n\nb"},
        {R"(a\rb)", R"(a\rb)"},
        {"\"[NAMES]\",\"x\"", "[NAMES],x"},
        {"real\nbreaks\r\nstay", "real\nbreaks\r\nstay"},
        // A quote between a backslash and an "n" must not leave an escape behind.
        {R"(a\"nb)", "anb"},
        {R"(a"\"nb)", "anb"},
        {R"(a\"\nb)", "a\nb"},
        {R"(a\\"nb)", "a\nb"},
    };
    for (const auto& [raw, clean] : cases)
    {
        const std::string cleaned = MetaLoader::CleanDownloadedText(raw);
        EXPECT_EQ(cleaned, clean) << raw;
        // Cleaned text must pass through unchanged, so no removal may join characters into a new
        // escape.
        EXPECT_EQ(MetaLoader::CleanDownloadedText(cleaned), cleaned) << "cleaning twice changes " << raw;
    }
}
} // namespace
