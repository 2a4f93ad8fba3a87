#pragma once
#include "engine/events/Event.h"

#include <nlohmann/json.hpp>
#include <string>

namespace Lexicrest
{

// The word game's analytics, raised for the host to forward; nothing listens by default.
class LC_Analytics
{
public:
    // Event name and its parameters (null for none).
    static inline engine::Event<const std::string&, const nlohmann::json&> OnWordGameAnalyticEvent;
    // A funnel step's name.
    static inline engine::Event<const std::string&> OnWordGameFunnelAnalyticEvent;

    static void SendGameOpenEvent() { SendEvent("word_game_open", nullptr); }
    static void SendGameCloseEvent() { SendEvent("word_game_close", nullptr); }
    static void SendGameTutorialStartedEvent() { SendEvent("word_game_tutorial_started", nullptr); }
    static void SendGameTutorialCompletedEvent()
    {
        SendEvent("word_game_tutorial_completed", nullptr);
        SendFunnelEvent("Tut_complete");
    }
    static void SendLevelCompleteEvent(int level)
    {
        SendEvent("word_game_level_completed", {{"level", level}});
        SendFunnelEvent("Level_" + std::to_string(level) + "_complete");
    }
    static void SendLevelCategoryCompleteEvent(const std::string& category, int level)
    {
        SendEvent("word_game_category_completed", {{"category", category}, {"level", level}});
    }
    static void SendVideoAdUIEvent(const std::string& placement)
    {
        SendEvent("video_ad_ui", 1, {{"placement", placement}});
    }
    static void SendVideoAdRequestEvent(const std::string& placement)
    {
        SendEvent("video_ad_request", 1, {{"request", placement}});
    }
    static void SendVideoAdImpressionEvent(const std::string& placement)
    {
        SendEvent("video_ad_impression", 1, {{"placement", placement}});
    }

    static void SendEvent(const std::string& eventName, const nlohmann::json& data)
    {
        OnWordGameAnalyticEvent.Invoke(eventName, data);
    }
    // The value to sum is not forwarded.
    static void SendEvent(const std::string& eventName, int /*valueToSum*/, const nlohmann::json& data)
    {
        SendEvent(eventName, data);
    }
    static void SendFunnelEvent(const std::string& eventName)
    {
        OnWordGameFunnelAnalyticEvent.Invoke(eventName);
    }
};

// The placement every word-game advert event names.
inline constexpr const char* kHintPlacement = "rv_lexicrest_hint";

} // namespace Lexicrest
