/*
 * Pins down the stored form and the fallback rules of BKPrefs, which keeps richer types on top of
 * the ints and strings of PlayerPrefs. The tests write through one of the two classes and read
 * through the other, so the stored text is checked as well as the round trip. Missing keys give a
 * default, while damaged values are treated by type: numbers give the default, dates throw,
 * objects come back fresh. TestWorld supplies the log that the object tests read.
 */
#include "game/core/BKPrefs.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/testing/TestWorld.h"
#include "game/core/DictionaryCharacterBodyPartIntFloat.h"
#include "game/core/Utils.h"

#include <gtest/gtest.h>

using engine::PlayerPrefs;

namespace
{
struct Wallet
{
    int coins = 7;
    std::string owner = "nobody";
    std::vector<int> history;
};
// Nothing here calls this pair by name: SetObject and GetObject reach it through the JSON
// conversion.
void to_json(engine::Json& json, const Wallet& wallet)
{
    json = {{"coins", wallet.coins}, {"owner", wallet.owner}, {"history", wallet.history}};
}
void from_json(const engine::Json& json, Wallet& wallet)
{
    // The fallbacks repeat the member initialisers of Wallet, so a missing key and a fresh Wallet
    // give the same value.
    wallet.coins = json.value("coins", 7);
    wallet.owner = json.value("owner", std::string("nobody"));
    wallet.history = json.value("history", std::vector<int>{});
}
} // namespace

TEST(BKPrefs, BoolsAreStoredAsOneOrZeroAndOnlyOneReadsTrue)
{
    engine::TestWorld world;
    BKPrefs::SetBool("on", true);
    BKPrefs::SetBool("off", false);
    // The default of -1 is neither stored form, so a key that was never written cannot pass for 1
    // or 0.
    EXPECT_EQ(PlayerPrefs::GetInt("on", -1), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("off", -1), 0);
    EXPECT_TRUE(BKPrefs::GetBool("on", false));
    EXPECT_FALSE(BKPrefs::GetBool("off", true));

    PlayerPrefs::SetInt("two", 2);
    // A key that exists but holds 2 reads false even with a default of true: the default only
    // counts when the key is missing.
    EXPECT_FALSE(BKPrefs::GetBool("two", true));
    EXPECT_TRUE(BKPrefs::GetBool("missing", true));
    EXPECT_FALSE(BKPrefs::GetBool("missing", false));
}

TEST(BKPrefs, LongsAndDecimalsAreTextAndBadTextGivesTheDefault)
{
    engine::TestWorld world;
    // This is 2^53 + 1, which a double cannot hold, so a detour through floating point would come
    // back as 9007199254740992.
    BKPrefs::SetLong("big", 9007199254740993LL);
    EXPECT_EQ(PlayerPrefs::GetString("big"), "9007199254740993");
    EXPECT_EQ(BKPrefs::GetLong("big", 0), 9007199254740993LL);
    BKPrefs::SetDecimal("price", 12.5);
    EXPECT_EQ(PlayerPrefs::GetString("price"), "12.5");
    BKPrefs::SetDecimal("tenth", 0.1);
    EXPECT_EQ(PlayerPrefs::GetString("tenth"), "0.1");
    EXPECT_DOUBLE_EQ(BKPrefs::GetDecimal("tenth", 0), 0.1);
    for (const double extreme : {1e100, -2.5e-30}) // long in fixed notation, still kept whole
    {
        BKPrefs::SetDecimal("extreme", extreme);
        // Compared exactly, not within a tolerance, so the text must carry enough digits to
        // rebuild the same double.
        EXPECT_EQ(BKPrefs::GetDecimal("extreme", 0), extreme);
    }

    struct Case
    {
        const char* text;
        long long asLong; // -1 is the default given
        double asDecimal; // -1 is the default given
    };
    // Spaces around the number and one leading sign are accepted; exponents, trailing letters and
    // second points are not. "3.25" is bad text for a long but fine as a decimal. The twenty nines
    // exceed the long long limit of about 9.2e18, so GetLong gives -1 while GetDecimal still reads
    // them.
    const Case cases[] = {
        {"12x", -1, -1},
        {"", -1, -1},
        {" 42 ", 42, 42},
        {"-17", -17, -17},
        {"+5", 5, 5},
        {"3.25", -1, 3.25},
        {"1e3", -1, -1},
        {"1.2.3", -1, -1},
        {"-", -1, -1},
        {"+-3", -1, -1},
        {"99999999999999999999", -1, 99999999999999999999.0},
    };
    for (const Case& c : cases)
    {
        PlayerPrefs::SetString("value", c.text);
        EXPECT_EQ(BKPrefs::GetLong("value", -1), c.asLong) << '"' << c.text << '"';
        EXPECT_DOUBLE_EQ(BKPrefs::GetDecimal("value", -1), c.asDecimal) << '"' << c.text << '"';
    }
    EXPECT_EQ(BKPrefs::GetLong("missing", 8), 8);
    EXPECT_DOUBLE_EQ(BKPrefs::GetDecimal("missing", 0.5), 0.5);
}

TEST(BKPrefs, DatesUseTheFixedTextAndRejectAnythingElse)
{
    engine::TestWorld world;
    // Single-digit parts show the zero padding, and month 3 with day 5 shows that the month comes
    // first.
    const DateTime date(2024, 3, 5, 14, 7, 9);
    BKPrefs::SetDate("when", date);
    EXPECT_EQ(PlayerPrefs::GetString("when"), "03/05/2024 14:07:09");
    EXPECT_EQ(BKPrefs::GetDate("when", DateTime()), date);
    // Sub-second parts are not stored: what comes back is equal to the second.
    EXPECT_EQ(BKPrefs::StringToDateTime(BKPrefs::DateTimeToString(date.AddSeconds(0.75))), date);

    const DateTime fallback(2000, 1, 1);
    EXPECT_EQ(BKPrefs::GetDate("missing", fallback), fallback);
    // Without a default a missing date reads as the current time. It has to fall between this
    // moment and five seconds later.
    const DateTime before = DateTime::Now();
    const DateTime now = BKPrefs::GetDate("missing");
    EXPECT_GE(now, before);
    EXPECT_LT(now.SecondsSince(before), 5.0);

    // Text that is present but malformed throws although a fallback is passed. The list covers
    // missing zero padding, missing seconds, days, months and hours out of range, a leading space
    // and wrong separators.
    for (const char* bad :
         {"3/5/2024 14:07:09", "03/05/2024 14:07", "02/30/2024 10:00:00", "13/01/2024 10:00:00",
          "03/05/2024 24:00:00", " 03/05/2024 14:07:09", "03-05-2024 14:07:09", "garbage"})
    {
        PlayerPrefs::SetString("when", bad);
        EXPECT_THROW(BKPrefs::GetDate("when", fallback), Utils::FormatError) << bad;
    }
    EXPECT_EQ(BKPrefs::StringToDateTime("02/29/2024 23:59:59"), DateTime(2024, 2, 29, 23, 59, 59));
}

TEST(BKPrefs, ObjectsAreJsonAndMissingOrUnreadableGiveAFreshObject)
{
    engine::TestWorld world;
    BKPrefs::SetObject("wallet", Wallet{40, "ana", {1, 2}});
    // Both sides are parsed before comparing, so key order and spacing in the stored text do not
    // matter.
    EXPECT_EQ(engine::Json::parse(PlayerPrefs::GetString("wallet")),
              engine::Json::parse(R"({"coins":40,"owner":"ana","history":[1,2]})"));
    const Wallet back = BKPrefs::GetObject<Wallet>("wallet");
    EXPECT_EQ(back.coins, 40);
    EXPECT_EQ(back.owner, "ana");
    EXPECT_EQ(back.history, (std::vector<int>{1, 2}));

    EXPECT_EQ(BKPrefs::GetObject<Wallet>("missing").coins, 7);
    PlayerPrefs::SetString("wallet", "{broken");
    EXPECT_EQ(BKPrefs::GetObject<Wallet>("wallet").owner, "nobody");
    // This text parses, but coins has the wrong type. The read still ends in a default Wallet,
    // whose coins are 7, instead of an exception.
    PlayerPrefs::SetString("wallet", R"({"coins":"many"})");
    EXPECT_EQ(BKPrefs::GetObject<Wallet>("wallet").coins, 7);
    EXPECT_TRUE(world.Log().Contains(engine::LogType::Error, "wallet"));
}

TEST(BKPrefs, DamagedDictionariesGiveAFreshOneAndALogLine)
{
    engine::TestWorld world;
    // A hundred thousand nested lists would exhaust the stack of a reader that recurses without a
    // depth limit.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    const std::string damaged[] = {
        R"({"keys":[1]})",                         // lists of different lengths
        R"({"keys":[1,1],"values":[1,2]})",        // a repeated key
        R"({"keys":[1e10],"values":[1]})",         // a key outside the int range
        R"({"keys":[-3e9],"values":[1]})",
        R"({"keys":[1.5],"values":[1]})",          // a key that is no whole number
        R"({"keys":[1],"values":[1e300]})",        // a weight outside the float range
        R"({"keys":"1","values":[1]})",
        R"([1,2])",
        R"({"keys":[)" + deep + "]}",
    };
    for (const std::string& text : damaged)
    {
        // Cleared in each round, so the error found below must come from this text and not from an
        // earlier one.
        world.Log().Clear();
        PlayerPrefs::SetString("weights", text);
        EXPECT_EQ(BKPrefs::GetObject<DictionaryIntFloat>("weights").Count(), 0) << text.substr(0, 60);
        EXPECT_TRUE(world.Log().Contains(engine::LogType::Error, "weights")) << text.substr(0, 60);
    }
    // The outer key 4e9 is above the int limit of 2147483647. In the next text only the inner key
    // is out of range, yet the whole outer dictionary is given up.
    PlayerPrefs::SetString("parts", R"({"keys":[4e9],"values":[{"keys":[1],"values":[2]}]})");
    EXPECT_EQ(BKPrefs::GetObject<DictionaryCharacterBodyPartIntFloat>("parts").Count(), 0);
    PlayerPrefs::SetString("parts", R"({"keys":[10],"values":[{"keys":[1e10],"values":[2]}]})");
    EXPECT_EQ(BKPrefs::GetObject<DictionaryCharacterBodyPartIntFloat>("parts").Count(), 0);
    PlayerPrefs::SetString("number", "1e10");
    EXPECT_EQ(BKPrefs::GetObject<int>("number"), 0);

    PlayerPrefs::SetString("weights", R"({"keys":[2.0,7],"values":[50,0.25]})");
    const DictionaryIntFloat weights = BKPrefs::GetObject<DictionaryIntFloat>("weights");
    ASSERT_EQ(weights.Count(), 2) << "whole numbers written as decimals still read";
    EXPECT_EQ(*weights.Find(2), 50.f);
    EXPECT_EQ(*weights.Find(7), 0.25f);
}
