/*
 * Checks that the config records survive the trip to JSON text and back, and that damaged remote
 * text ends in default values plus a log entry. Encode writes a record as text, GenerateDictionary
 * files that text under its remote key, and Decode or ServerConfig::LoadValues reads it back
 * through the same keys. The last test loads the shared Configs through a component, so it depends
 * on frames being stepped. Each test opens its own TestWorld first, and the log that some of them
 * search belongs to that world.
 */
#include "engine/storage/Json.h"
#include "engine/testing/TestWorld.h"
#include "game/core/config/GameConfig.h"

#include <gtest/gtest.h>

using namespace BKKit::Configurations;

TEST(GameConfig, DefaultsEncodeToValidJsonAndRoundTrip)
{
    engine::TestWorld world;
    GameConfig config;
    EXPECT_EQ(config.LevelsBeforeVIPCustomer, 4);
    EXPECT_TRUE(config.CrossPromotionActiveState);
    EXPECT_EQ(config.EconomyConfigs.m_VersionID, "0.0.1");
    EXPECT_EQ(config.EconomyConfigs.m_Version, -1);

    // The dictionary holds variants. std::get throws when a value has another type and at() throws
    // when a key is gone, so changing either one fails here too.
    auto dictionary = config.GenerateDictionary();
    const std::string economy = std::get<std::string>(dictionary.at("economy_configs"));
    const std::string promo = std::get<std::string>(dictionary.at("cross_promo_configs"));
    // This compares the exact text, including the one space after the first comma, so a change in
    // spacing alone fails it although the JSON would mean the same.
    EXPECT_EQ(economy, R"({"version_id":"0.0.1", "version":-1,"file_path":""})");
    EXPECT_TRUE(engine::Json::accept(economy));
    EXPECT_TRUE(engine::Json::accept(promo)); // the accept text holds a line break: it must be escaped
    EXPECT_EQ(std::get<int>(dictionary.at("vip_customer_level")), 4);
    EXPECT_EQ(std::get<bool>(dictionary.at("cross_promo_state_android")), true);

    EXPECT_EQ(EconomyDataConfigs::Decode(economy), config.EconomyConfigs);
    EXPECT_EQ(CrossPromoDataConfigs::Decode(promo), config.CrossPromoDataConfigs);

    // The version id brings its own quotes. Encode takes it as already quoted and adds none, so
    // five characters go in and the three of 1.2 come back. The record therefore differs from the
    // original, and the fields are compared one by one.
    EconomyDataConfigs custom{"\"1.2\"", 7, "tables/economy.json"};
    EconomyDataConfigs back = EconomyDataConfigs::Decode(custom.Encode());
    EXPECT_EQ(back.m_VersionID, "1.2"); // text already quoted is written as it is
    EXPECT_EQ(back.m_Version, 7);
    EXPECT_EQ(back.m_RemoteFilePath, "tables/economy.json");
}

TEST(GameConfig, EveryRecordEncodesToValidJsonAndDecodesBack)
{
    engine::TestWorld world;
    // Texts that end in quotes without being one quoted text, escapes, line breaks, empty texts.
    const std::string texts[] = {"", "\"a\" and \"b\"", "back\\slash \"quote\"", "two\nlines\ttab", "\"",
                                 "caf\xc3\xa9 \U0001F60A", std::string("\"a\"\0\"", 5), std::string("\"a\0b\"", 5)};
    // The explicit length 5 keeps the zero byte inside the last two texts; built from a plain
    // literal they would stop at it. JSON forbids a raw zero byte in a string, so it has to be
    // escaped.
    for (const std::string& text : texts)
    {
        SCOPED_TRACE(text);
        const EconomyDataConfigs economy{text, 12, text};
        const CrossPromoDataConfigs promo{text, text, text};
        EXPECT_TRUE(engine::Json::accept(economy.Encode()));
        EXPECT_TRUE(engine::Json::accept(promo.Encode()));
        EXPECT_EQ(EconomyDataConfigs::Decode(economy.Encode()), economy);
        EXPECT_EQ(CrossPromoDataConfigs::Decode(promo.Encode()), promo);
    }
    // The bytes ff and fe cannot occur in UTF-8. Once they are replaced the original text is gone,
    // so this record is tested for valid JSON and not for a round trip.
    const CrossPromoDataConfigs broken{"bad \xff byte", "ok", "bad \xfe"};
    EXPECT_TRUE(engine::Json::accept(broken.Encode())) << "broken UTF-8 is replaced, not thrown";
}

TEST(GameConfig, BadRemoteTextsFallBackAndLog)
{
    engine::TestWorld world;
    EconomyDataConfigs economy = EconomyDataConfigs::Decode("{not json");
    EXPECT_EQ(economy, EconomyDataConfigs::Default());
    EXPECT_TRUE(world.Log().Contains("data : {not json"));
    EXPECT_TRUE(world.Log().Contains("Exception:\n"));

    // A missing field keeps what was read before it.
    CrossPromoDataConfigs promo = CrossPromoDataConfigs::Decode(R"({"speech_bubble":"Hi","accept":"Yes"})");
    // Fields are filled in the order bubble, accept, decline. The missing decline stops the
    // reading there, so the first two hold the remote text and the third keeps its default.
    EXPECT_EQ(promo.m_DialogueText, "Hi");
    EXPECT_EQ(promo.m_DialogueAcceptButtonText, "Yes");
    EXPECT_EQ(promo.m_DialogueDeclineButtonText, "Nope");

    // Nesting deep enough to overflow the stack when written back, a text past the size cap and
    // a version that is no int: refused, with the defaults.
    const std::string deep = "{\"version_id\":" + std::string(100000, '[') + std::string(100000, ']') +
                             ", \"version\":1,\"file_path\":\"\"}";
    const std::string deepPromo = "{\"speech_bubble\":" + std::string(5000, '[') + std::string(5000, ']') + "}";
    const std::string longText = R"({"version_id":"a", "version":1,"file_path":")" + std::string(20000, 'x') + "\"}";
    // 1e10 is beyond the 2147483647 a 32-bit int can hold, and 2.5 has a fraction. Each of the
    // four texts must be refused as a whole, so even its readable version id "a" is dropped.
    for (const std::string& text : {deep, longText, std::string(R"({"version_id":"a", "version":1e10,"file_path":""})"),
                                    std::string(R"({"version_id":"a", "version":2.5,"file_path":""})")})
    {
        // Without clearing, the exception logged for the previous text would satisfy the check
        // below.
        world.Log().Clear();
        EXPECT_EQ(EconomyDataConfigs::Decode(text), EconomyDataConfigs::Default()) << text.substr(0, 60);
        EXPECT_TRUE(world.Log().Contains("Exception:\n"));
    }
    EXPECT_EQ(CrossPromoDataConfigs::Decode(deepPromo), CrossPromoDataConfigs::Default());
    // The log was last cleared before the 2.5 text, which has no nesting, so this message can come
    // only from the promo text.
    EXPECT_TRUE(world.Log().Contains("nested deeper than 64"));
    // A version written as 3.0 is a whole number and passes, unlike 2.5 above.
    EXPECT_EQ(EconomyDataConfigs::Decode(R"({"version_id":"a", "version":3.0,"file_path":""})").m_Version, 3);

    EXPECT_EQ(CrossPromoDataConfigs::TrimInvertedCommas("\"abc\""), "abc");
    // One character is less than a pair of quotes, so nothing is left.
    EXPECT_EQ(CrossPromoDataConfigs::TrimInvertedCommas("a"), "");
}

TEST(GameConfig, ServerValuesLoadAndBadIntegersRaise)
{
    engine::TestWorld world;
    std::map<std::string, std::string> remote{
        {"economy_configs", R"({"version_id":"2.0", "version":3,"file_path":"x"})"},
        {"vip_customer_level", "6"},
        {"cross_promo_state_android", "0"},
        {"cross_promo_configs", R"({"speech_bubble":"a", "accept":"b","decline":"c"})"},
    };
    ServerConfig server;
    // remote.at throws on an unknown key, so this call also shows that no key beyond the four in
    // the map is asked for. The lambda reads the map by reference and sees the changes made in the
    // loop below.
    server.LoadValues([&](const std::string& key) { return remote.at(key); });
    EXPECT_EQ(server.LevelsBeforeVIPCustomer, 6);
    EXPECT_FALSE(server.CrossPromotionActiveState);
    EXPECT_EQ(server.EconomyConfigs.m_Version, 3);
    EXPECT_EQ(server.CrossPromoDataConfigs.m_DialogueDeclineButtonText, "c");

    // One text is no number and two do not fit an int. All must surface as std::invalid_argument;
    // std::out_of_range, which std::stoi throws on overflow, is a sibling class and would fail the
    // test.
    for (const char* bad : {"six", "99999999999", "-99999999999"})
    {
        remote["vip_customer_level"] = bad;
        EXPECT_THROW(server.LoadValues([&](const std::string& key) { return remote.at(key); }), std::invalid_argument)
            << bad;
    }
}

#include "engine/object/GameObject.h"
#include "game/content/ConfigAssets.h"
#include "game/core/config/Configs.h"
#include "game/core/config/ConfigsInjector.h"

TEST(GameConfig, InjectorLoadsTheAssetsOneFrameAfterStart)
{
    engine::TestWorld world;
    RegisterConfigAssets();
    // The pointer is static, so a config left by an earlier test has to go before the null check
    // below can mean anything.
    Configs::GameConfigs.reset();
    engine::GameObject::Create("configs")->AddComponent<ConfigsInjector>();
    world.Step(1);
    EXPECT_EQ(Configs::GameConfigs, nullptr);
    world.Step(1);
    // ASSERT leaves the test here on null, before the next line dereferences the pointer.
    ASSERT_NE(Configs::GameConfigs, nullptr);
    EXPECT_EQ(Configs::GameConfigs->LevelsBeforeVIPCustomer, 4);
    EXPECT_NE(Configs::AppConfigs, nullptr);
}
