#pragma once

// Analytics event names; nothing reads them yet.
struct AnalyticsConstants
{
    static constexpr const char* FirstTimeGameStart = "game_started_for_first_time";
};
