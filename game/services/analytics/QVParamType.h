/*
 * Holds parameter keys as compile-time strings, each spelled exactly like its constant, so
 * renaming a constant does not change the key by itself.
 */
#pragma once

// Analytics parameter names; nothing reads them yet.
struct QVParamType
{
    static constexpr const char* step = "step";
    static constexpr const char* current_step = "current_step";
    static constexpr const char* current_step_name = "current_step_name";
    static constexpr const char* current_day = "current_day";
    static constexpr const char* cash_reward_earned = "cash_reward_earned";
    static constexpr const char* current_soft_balance = "current_soft_balance";
};
