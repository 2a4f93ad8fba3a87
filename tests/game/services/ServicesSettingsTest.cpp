/*
 * Checks how ServicesSettings validates single values and how it layers its sources: packed
 * defaults first, then the data folder's file, then the environment for the token. Most cases call
 * Read with JSON text directly, which needs no file on disk; the last goes through Current and a
 * real file. A refused value leaves the earlier layer's value standing, so the tests look at both
 * the resulting field and the log, which names the field but must not reveal a token.
 */
#include "engine/storage/FileUtil.h"
#include "engine/testing/TestWorld.h"
#include "game/services/settings/ServicesSettings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace
{
using AutoClose = LocalMediationSettings::AutoClose;

TEST(ServicesSettings, ChecksTokensLinksAndIdentifiers)
{
    struct Case
    {
        const char* value;
        bool token, link, identifier;
    };
    // A token is exactly 12 lower-case letters or digits: 10 or 13 characters fail, and so does
    // upper case. A link needs https and a host, and is refused for a user part, a host starting
    // with a hyphen, a colon without a port, a space or a control character. An identifier is
    // looser: any text here that is not empty and has no space or control character passes, so
    // most bad links are still valid identifiers.
    const Case cases[] = {
        {"a1b2c3d4e5f6", true, false, true},
        {"a1b2c3d4e5", false, false, true},          // too short for a token
        {"a1b2c3d4e5f6g", false, false, true},       // too long for a token
        {"A1B2C3D4E5F6", false, false, true},        // upper case
        {"a1b2c3 d4e5f", false, false, false},       // a space
        {"", false, false, false},
        {"https://store.example.com/app/abc1234", false, true, true},
        {"https://store.example.com:443/app?id=7#top", false, true, true},
        {"https://store.example.com", false, true, true},
        {"http://store.example.com/app", false, false, true},
        {"javascript:alert(1)", false, false, true},
        {"https://", false, false, true},
        {"https:///app", false, false, true},
        {"https://-bad.example.com/", false, false, true},
        {"https://user@store.example.com/", false, false, true},
        {"https://store.example.com/a b", false, false, false},
        {"https://store.example.com/\x01", false, false, false},
        {"https://store.example.com:/app", false, false, true},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(ServicesSettings::IsValidToken(c.value), c.token) << c.value;
        EXPECT_EQ(ServicesSettings::IsValidStoreLink(c.value), c.link) << c.value;
        EXPECT_EQ(ServicesSettings::IsValidIdentifier(c.value), c.identifier) << c.value;
    }
    // The length limit is inclusive: 64 characters pass and 65 do not.
    EXPECT_TRUE(ServicesSettings::IsValidIdentifier(std::string(64, 'k')));
    EXPECT_FALSE(ServicesSettings::IsValidIdentifier(std::string(65, 'k')));
}

TEST(ServicesSettings, TheDataFolderFileOverridesThePackedDefaultsFieldByFieldAndTheEnvironmentGivesTheToken)
{
    engine::TestWorld world;
    const std::string packed = R"json({"interstitial_ad_unit": "packed-inter", "rewarded_ad_unit": "packed-rewarded",
                                   "local_mediation": {"load_seconds": 2.0, "fill_rate": 0.5}})json";
    const std::string file = R"json({"rewarded_ad_unit": "file-rewarded", "attribution_token": "filetoken123",
                                 "store_link": "https://store.example.com/sister",
                                 "privacy_policy_link": "https://salon.example.com/privacy",
                                 "privacy_links": [{"network": "Zeta Ads", "link": "https://zeta.example.com/p"},
                                                   {"network": "Alpha", "link": "https://alpha.example.com/p"}],
                                 "local_mediation": {"fill_rate": 0.25, "no_fill": ["banner", "app_open"],
                                                     "auto_close": false, "consent_state": 7}})json";

    // The null third argument means that the environment gives no token, so the file's token
    // stands.
    ServicesSettings settings = ServicesSettings::Read(packed, file, nullptr);
    EXPECT_EQ(settings.interstitial_ad_unit, "packed-inter");
    EXPECT_EQ(settings.rewarded_ad_unit, "file-rewarded");
    EXPECT_EQ(settings.attribution_token, "filetoken123");
    EXPECT_EQ(settings.store_link, "https://store.example.com/sister");
    EXPECT_EQ(settings.privacy_policy_link, "https://salon.example.com/privacy");
    using Links = std::vector<std::pair<std::string, std::string>>;
    // Kept as a list of pairs, not a sorted map: "Zeta Ads" stays ahead of "Alpha".
    EXPECT_EQ(settings.privacy_links, (Links{{"Zeta Ads", "https://zeta.example.com/p"}, {"Alpha", "https://alpha.example.com/p"}}))
        << "in the order given";
    // The nested object is merged by field as well: the file names only fill_rate, so 0.5 becomes
    // 0.25 while the packed load_seconds of 2 survives.
    EXPECT_FLOAT_EQ(settings.local_mediation.load_seconds, 2.f);
    EXPECT_FLOAT_EQ(settings.local_mediation.fill_rate, 0.25f);
    EXPECT_EQ(settings.local_mediation.no_fill, (std::set<AdFormat>{AdFormat::Banner, AdFormat::AppOpen}));
    // The setting also takes a JSON boolean, and false maps to Never.
    EXPECT_EQ(settings.local_mediation.auto_close, AutoClose::Never);
    EXPECT_EQ(settings.local_mediation.consent_state, 7) << "unknown states pass through";
    EXPECT_FLOAT_EQ(settings.local_mediation.advert_seconds, 3.f) << "untouched fields keep their defaults";

    EXPECT_EQ(ServicesSettings::Read(packed, file, "envtoken4567").attribution_token, "envtoken4567");
    // Emptied so that the log checks below see only what the next Read writes.
    world.Log().Clear();
    // This value has the right length of 12, so it is refused for its characters alone, and the
    // file's token is used instead.
    EXPECT_EQ(ServicesSettings::Read(packed, file, "NOT-A-TOKEN!").attribution_token, "filetoken123");
    EXPECT_TRUE(world.Log().Contains("SALON_ATTRIBUTION_TOKEN"));
    EXPECT_FALSE(world.Log().Contains("NOT-A-TOKEN!")) << "a token is never logged";
}

TEST(ServicesSettings, BadValuesAreLoggedByFieldAndTheEarlierValueStays)
{
    engine::TestWorld world;
    const std::string packed = R"json({"banner_ad_unit": "packed-banner", "store_link": "https://store.example.com/ok",
                                   "privacy_links": [{"network": "Local", "link": "https://local.example.com/p"}]})json";
    const std::string file = R"json({"banner_ad_unit": "has space", "store_link": "javascript:alert(1)",
                                 "privacy_policy_link": "http://plain.example.com",
                                 "privacy_links": [{"network": "A", "link": "https://a.example.com"},
                                                   {"network": "A", "link": "https://b.example.com"}],
                                 "attribution_token": "Secret-Token", "sdk_key": "",
                                 "adunit_typo": "x",
                                 "local_mediation": {"fill_rate": 1.5, "load_seconds": -1, "advert_seconds": 0,
                                                     "no_fill": ["video"], "offline": "yes", "auto_close": "sometimes"}})json";
    const ServicesSettings settings = ServicesSettings::Read(packed, file, nullptr);
    EXPECT_EQ(settings.banner_ad_unit, "packed-banner");
    EXPECT_EQ(settings.store_link, "https://store.example.com/ok");
    // Plain http is refused, and as the packed text has no such link, the field stays empty.
    EXPECT_EQ(settings.privacy_policy_link, "");
    ASSERT_EQ(settings.privacy_links.size(), 1u) << "a list naming a network twice is refused whole";
    EXPECT_EQ(settings.privacy_links[0].first, "Local");
    EXPECT_EQ(settings.attribution_token, "");
    // The field is empty either way; only the log line checked below shows that an empty key was
    // refused.
    EXPECT_EQ(settings.sdk_key, "");
    const LocalMediationSettings defaults;
    // Compared with a fresh struct, because the packed text sets none of these. The file's 1.5, -1
    // and 0 are out of range, and the values after them have the wrong type or an unknown name.
    EXPECT_FLOAT_EQ(settings.local_mediation.fill_rate, defaults.fill_rate);
    EXPECT_FLOAT_EQ(settings.local_mediation.load_seconds, defaults.load_seconds);
    EXPECT_FLOAT_EQ(settings.local_mediation.advert_seconds, defaults.advert_seconds);
    EXPECT_TRUE(settings.local_mediation.no_fill.empty());
    EXPECT_FALSE(settings.local_mediation.offline);
    EXPECT_EQ(settings.local_mediation.auto_close, AutoClose::HeadlessOnly);

    // The quotes are part of the search, so a match needs the whole field name, with nested fields
    // given by their dotted path. The unknown field "adunit_typo" has to be reported as well.
    for (const char* field : {"\"banner_ad_unit\"", "\"store_link\"", "\"privacy_policy_link\"", "\"privacy_links\"",
                              "\"attribution_token\"", "\"sdk_key\"",
                              "\"adunit_typo\"", "\"local_mediation.fill_rate\"", "\"local_mediation.load_seconds\"",
                              "\"local_mediation.advert_seconds\"", "\"local_mediation.no_fill\"",
                              "\"local_mediation.offline\"", "\"local_mediation.auto_close\""})
        EXPECT_TRUE(world.Log().Contains(field)) << field;
    EXPECT_FALSE(world.Log().Contains("Secret-Token"));
}

TEST(ServicesSettings, AFileThatIsNotJsonIsLoggedAndIgnored)
{
    engine::TestWorld world;
    // Written before the first call of Current, which reads the file once and keeps the result.
    ASSERT_TRUE(engine::FileUtil::WriteTextAtomic(world.DataFolder() / ServicesSettings::FileName, "{ not json"));
    // A token from the shell would otherwise fill attribution_token, which is expected to be
    // empty.
    unsetenv(ServicesSettings::TokenVariable);

    const ServicesSettings& settings = ServicesSettings::Current();
    EXPECT_TRUE(world.Log().Contains("services.json"));
    // What stands is the packed file, which holds local labels only: no token, key or link.
    EXPECT_EQ(settings.rewarded_ad_unit, "local-rewarded");
    EXPECT_EQ(settings.app_open_ad_unit, "local-app-open");
    EXPECT_EQ(settings.sdk_key, "");
    EXPECT_EQ(settings.attribution_token, "");
    EXPECT_EQ(settings.store_link, "");
    EXPECT_EQ(settings.privacy_policy_link, "");
    EXPECT_TRUE(settings.privacy_links.empty());
    // Comparing addresses shows that the second call returns the same object and not an equal new
    // one.
    EXPECT_EQ(&ServicesSettings::Current(), &settings) << "read once per engine";
}
} // namespace
