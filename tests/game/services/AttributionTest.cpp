/*
 * Covers when the attribution SDK starts and what it writes to the services file. The token comes
 * from an environment variable, and adding the component is what triggers the start, so a test
 * prepares the token and the consent first. With both in place it has started before any frame is
 * stepped; without consent it is held and starts later, and without a token it does not start.
 */
#include "ServicesLines.h"

#include "engine/object/GameObject.h"
#include "engine/storage/FileUtil.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/testing/TestWorld.h"
#include "game/services/analytics/ServicesFile.h"
#include "game/services/attribution/AttributionInit.h"
#include "game/services/attribution/LocalAttributionSdk.h"
#include "game/services/settings/ServicesSettings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <regex>

namespace
{
class AttributionTest : public ::testing::Test
{
protected:
    // Environment variables belong to the whole process, so a token left set would reach the tests
    // that run after this one.
    ~AttributionTest() override { unsetenv(ServicesSettings::TokenVariable); }

    std::filesystem::path File() const { return world.DataFolder() / ServicesFile::FileName; }

    engine::TestWorld world;
};

TEST_F(AttributionTest, StartsWithTheTokenOfTheEnvironmentAndWritesOnlyItsLastFourCharacters)
{
    setenv(ServicesSettings::TokenVariable, "q7w8e9r0t1y2", 1);
    ConsentDoesNotApply();
    engine::GameObject::Create("AttributionInit")->AddComponent<AttributionInit>();
    EXPECT_TRUE(LocalAttributionSdk::Current().IsStarted());

    const std::string text = engine::FileUtil::ReadText(File()).value_or("");
    // One newline means one complete line, which lets the whole text be parsed as a single JSON
    // object.
    ASSERT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
    const nlohmann::json line = nlohmann::json::parse(text);
    EXPECT_EQ(line["service"], "attribution");
    EXPECT_EQ(line["event"], "start");
    EXPECT_EQ(line["environment"], "production");
    EXPECT_EQ(line["log_level"], "verbose");
    EXPECT_EQ(line["app_token"], "t1y2");
    EXPECT_TRUE(line["frame"].is_number_integer());
    EXPECT_TRUE(line["time"].is_number());
    EXPECT_TRUE(std::regex_match(line["ts"].get<std::string>(),
                                 std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z)")));
    // The token is cut to "t1y2"; its first eight characters may appear neither in the file nor in
    // any log line.
    EXPECT_EQ(text.find("q7w8e9r0"), std::string::npos);
    for (const auto& logged : world.Log().Lines())
        EXPECT_EQ(logged.text.find("q7w8e9r0"), std::string::npos) << logged.text;
}

TEST_F(AttributionTest, TheStartWaitsUntilThePlayerAllowsAdvertsInThisRunThenWritesOnce)
{
    using namespace QuorvelStudios::Suite::GDPR;
    setenv(ServicesSettings::TokenVariable, "q7w8e9r0t1y2", 1);
    // Granted in an earlier run, but this run's status is not known yet.
    engine::PlayerPrefs::SetInt(QuorvelGDPR::AdsConsentKey, 1);
    engine::GameObject::Create("AttributionInit")->AddComponent<AttributionInit>();
    // The frames give a wrongly released start time to happen. The stored grant alone must not
    // release it.
    world.Step(3);
    EXPECT_TRUE(LocalAttributionSdk::Current().IsHeld());
    EXPECT_FALSE(engine::FileUtil::Exists(File()));

    engine::AssetRegistry<QuorvelGDPRSettings>::Register(QuorvelGDPRSettings::AssetPath,
                                                         std::make_shared<QuorvelGDPRSettings>());
    QuorvelGDPR::Initialize(UserStatus::Applies); // no template registered: no dialog, the status stands
    world.Step(3);
    EXPECT_EQ(ServiceLines(world.DataFolder(), "attribution", "start").size(), 1u);
    EXPECT_TRUE(LocalAttributionSdk::Current().IsStarted());
    // Consent is withdrawn and granted again, which would add a second line if each grant
    // triggered a start.
    QuorvelGDPR::SaveChoices(false, false);
    QuorvelGDPR::SaveChoices(true, false);
    world.Step(3);
    EXPECT_EQ(ServiceLines(world.DataFolder(), "attribution").size(), 1u) << "written once";
}

TEST_F(AttributionTest, WithoutATokenItDoesNotStartAndSaysSoOnce)
{
    // The shell that runs the tests may have the variable set itself.
    unsetenv(ServicesSettings::TokenVariable);
    engine::GameObject::Create("AttributionInit")->AddComponent<AttributionInit>();
    EXPECT_FALSE(LocalAttributionSdk::Current().IsStarted());
    EXPECT_FALSE(engine::FileUtil::Exists(File()));
    int lines = 0;
    // Each log line equal to the whole message adds 1, so a repeated message would give 2.
    for (const auto& logged : world.Log().Lines())
        lines += logged.text == "Attribution: no app token set";
    EXPECT_EQ(lines, 1);
}
} // namespace
