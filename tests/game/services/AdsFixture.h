#pragma once
#include "engine/core/EventsRecord.h"
#include "engine/core/Screen.h"
#include "engine/input/InputInjector.h"
#include "engine/object/GameObject.h"
#include "engine/storage/FileUtil.h"
#include "engine/testing/TestWorld.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/content/ServiceObjects.h"
#include "game/services/analytics/AnalyticsCaller.h"
#include "game/services/ads/MediationKeys.h"
#include "game/services/ads/QuorvelKitAds.h"
#include "game/services/mediation/AdvertScreen.h"
#include "game/services/mediation/LocalMediationSdk.h"
#include "game/services/settings/ServicesSettings.h"

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

// A fresh engine with a 1080 x 1920 screen, an event system, the events record open in the data
// folder and the local mediation SDK set to short times: initialised after 0.1 s, loads in 0.2 s,
// adverts 1 s long, closing themselves (headless).
class AdsFixture : public ::testing::Test
{
protected:
    using Ads = BK::SDKs::QuorvelKitAds;

    explicit AdsFixture(unsigned seed = 12345) : world(seed)
    {
        engine::Screen::SetResolution(1080, 1920);
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        recordFile = world.DataFolder() / "events.jsonl";
        engine::EventsRecord::Open(recordFile);
        LocalMediationSettings& settings = Sdk().Settings();
        settings.init_seconds = 0.1f;
        settings.load_seconds = 0.2f;
        settings.advert_seconds = 1.f;
        keys = BuildMediationKeys(ServicesSettings::Current());
    }
    ~AdsFixture() override
    {
        engine::EventsRecord::Close();
        AnalyticsCaller::AnalyticsSystem = nullptr; // handed over when a test builds scene 0's objects
    }

    static LocalMediationSdk& Sdk() { return LocalMediationSdk::Current(); }

    // Starts the wrapper and waits until the three formats are loaded.
    void StartAds()
    {
        Ads::LoadAds(keys);
        ASSERT_TRUE(StepUntil([this] {
            return Sdk().IsReady(AdFormat::Interstitial, keys->InterKey) && Ads::IsRewardedAdReady() &&
                   Sdk().IsReady(AdFormat::AppOpen, keys->AppOpenKey);
        }));
    }

    // Steps frames until `done` holds; false after `seconds` of unscaled time without it.
    bool StepUntil(const std::function<bool()>& done, double seconds = 10.0)
    {
        const double end = engine::Time::UnscaledSecondsAsDouble() + seconds;
        while (!done())
        {
            if (engine::Time::UnscaledSecondsAsDouble() > end)
                return false;
            world.Step();
        }
        return true;
    }

    // The record's advert lines, optionally of one result.
    std::vector<nlohmann::json> Adverts(std::string_view result = {}, std::string_view kind = {}) const
    {
        std::vector<nlohmann::json> lines;
        std::istringstream text(engine::FileUtil::ReadText(recordFile).value_or(""));
        for (std::string line; std::getline(text, line);)
        {
            nlohmann::json json = nlohmann::json::parse(line);
            if (json["event"] == "advert" && (result.empty() || json["result"] == result) &&
                (kind.empty() || json["kind"] == kind))
                lines.push_back(std::move(json));
        }
        return lines;
    }

    bool StepUntilAdvert(std::string_view result, std::string_view kind, size_t count = 1, double seconds = 10.0)
    {
        return StepUntil([&] { return Adverts(result, kind).size() >= count; }, seconds);
    }

    // Presses the advert screen's close button with a finger.
    void TapClose()
    {
        AdvertScreen* screen = Sdk().Screen();
        ASSERT_TRUE(screen && screen->IsOpen());
        Tap(*static_cast<engine::RectTransform*>(screen->m_CloseButton->GetTransform()));
    }

    void Tap(const engine::RectTransform& rect)
    {
        const auto corners = rect.GetWorldCorners();
        const engine::Vector2 centre((corners[0].x + corners[2].x) / 2.f, (corners[0].y + corners[2].y) / 2.f);
        engine::InputInjector::TouchDown(0, centre);
        engine::InputInjector::TouchUp(0, centre);
        world.Step(2);
    }

    engine::TestWorld world;
    std::filesystem::path recordFile;
    std::shared_ptr<MediationKeys> keys;
};
