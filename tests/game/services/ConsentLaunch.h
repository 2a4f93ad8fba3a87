#pragma once
#include "ServicesLines.h"

#include "engine/core/Engine.h"
#include "engine/core/EventsRecord.h"
#include "engine/core/Screen.h"
#include "engine/input/InputInjector.h"
#include "engine/object/GameObject.h"
#include "engine/storage/FileUtil.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/testing/TestWorld.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/content/ServiceObjects.h"
#include "game/services/analytics/AnalyticsCaller.h"
#include "game/services/consent/GDPRDialog.h"
#include "game/services/mediation/LocalMediationSdk.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>

// Launches of the game's services in one data folder, as a player's relaunches would be: each a
// fresh engine over the same preference store and files, with scene 0's service objects, a
// 1080 x 1920 screen and the local SDK at short times (initialised after 0.1 s, loads in 0.2 s).
// "services.json" is written before each launch from the stand-in settings given.
class ConsentLaunchTest : public ::testing::Test
{
public: // the table's answer steps drive the launch too
    static constexpr const char* Token = "q7w8e9r0t1y2";

    ConsentLaunchTest()
    {
        unsetenv(ServicesSettings::TokenVariable);
        recordFile = world.DataFolder() / "events.jsonl";
        engine::EventsRecord::Open(recordFile);
    }
    ~ConsentLaunchTest() override
    {
        run.reset();
        engine::EventsRecord::Close();
        AnalyticsCaller::AnalyticsSystem = nullptr; // scene 0's application component handed it over
    }

    void Launch(const nlohmann::json& standIn = nlohmann::json::object(), const nlohmann::json& services = {})
    {
        run.reset(); // the previous run ends, flushing what it queued
        nlohmann::json settings = {{"attribution_token", Token},
                                   {"local_mediation", {{"init_seconds", 0.1}, {"load_seconds", 0.2}, {"advert_seconds", 1.0}}}};
        settings["local_mediation"].update(standIn);
        if (services.is_object())
            settings.update(services);
        ASSERT_TRUE(engine::FileUtil::WriteTextAtomic(world.DataFolder() / ServicesSettings::FileName, settings.dump()));
        engine::PlayerPrefs::Reopen();
        run = std::make_unique<engine::Engine>();
        engine::Screen::SetResolution(1080, 1920);
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        BuildServiceObjects();
        StepSeconds(0.6f); // initialised, the banner loaded
    }

    void Step(int frames = 1)
    {
        for (int i = 0; i < frames; ++i)
            run->Tick(engine::TestWorld::kFrameTime);
    }
    void StepSeconds(float seconds) { Step(int(seconds / engine::TestWorld::kFrameTime + 0.5f)); }

    // A finger's tap on the middle of a button.
    void Tap(engine::Button* button)
    {
        ASSERT_NE(button, nullptr);
        const auto corners = static_cast<engine::RectTransform*>(button->GetTransform())->GetWorldCorners();
        const engine::Vector2 centre((corners[0].x + corners[2].x) / 2.f, (corners[0].y + corners[2].y) / 2.f);
        engine::InputInjector::TouchDown(0, centre);
        Step();
        engine::InputInjector::TouchUp(0, centre);
        Step();
    }

    static QuorvelStudios::Suite::GDPR::GDPRDialog* Dialog()
    {
        return QuorvelStudios::Suite::GDPR::QuorvelGDPR::Dialog();
    }

    std::vector<nlohmann::json> Lines(std::string_view service, std::string_view event = {}) const
    {
        return ServiceLines(world.DataFolder(), service, event);
    }

    engine::TestWorld world;
    std::unique_ptr<engine::Engine> run;
    std::filesystem::path recordFile;
};
