/*
 * Checks, over a table of levels, the day, the customers served that day and the day's length.
 */
#include "game/core/GameConst.h"
#include "game/salon/lobby/MainMenuView.h"

#include <gtest/gtest.h>

namespace
{
// Days of 2, 3 and 4 customers, then 61 days of 5 (levels 1 to 314); days of 5 after the table.
TEST(LobbyDays, DayAndCustomersServedThatDayAcrossTheTableAndPastItsEnd)
{
    struct Case
    {
        int level, day, served, dots;
    };
    // Level 6 opens day 3 because 2 + 3 levels come before it. The table ends at 2 + 3 + 4 + 61 *
    // 5 = 314. DayLength() counts days from 0, hence the - 1 below.
    const Case cases[] = {
        {0, 1, 0, 2},     {1, 1, 0, 2},     {2, 1, 1, 2},     {3, 2, 0, 3},     {5, 2, 2, 3},
        {6, 3, 0, 4},     {9, 3, 3, 4},     {10, 4, 0, 5},    {14, 4, 4, 5},    {15, 5, 0, 5},
        {314, 64, 4, 5},  {315, 65, 0, 5},  {319, 65, 4, 5},  {320, 66, 0, 5},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE("level " + std::to_string(c.level));
        EXPECT_EQ(MainMenuView::GetDay(c.level), c.day);
        EXPECT_EQ(MainMenuView::GetLevelsCompletedForDay(c.level), c.served);
        EXPECT_EQ(GameConst::DayLength(MainMenuView::GetDay(c.level) - 1), c.dots);
    }
}
} // namespace
