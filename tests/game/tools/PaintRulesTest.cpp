/*
 * Checks two static rules from tables, with no world or object built: the shape number found from
 * a mask's name, and the pair of lipstick limits for a customer type.
 */
#include "game/tools/eyemakeup/EyeMakeUp.h"
#include "game/tools/lipstick/LipStick.h"

#include <gtest/gtest.h>

namespace
{
TEST(PaintRules, FindMaskNumberReadsTheLastTwoDigitsAndGlam)
{
    struct Case
    {
        const char* name;
        bool vip;
        int shape;
    };
    // Glam adds ten to the two digits, so Glam11 asks for 21, one past the last entry, and gives
    // -1, as does a name without digits.
    const Case cases[] = {
        {"EyeMakeUp03", false, 2},     // entry 2 of the table
        {"EyeMakeUpGlam03", false, 1}, // 13: entry 12
        {"VipEyeMakeUp05", true, 1},
        {"EyeMakeUp21", false, -1},
        {"EyeMakeUpGlam11", false, -1},
        {"EyeMakeUp01", false, 3},
        {"EyeMakeUpGlam10", false, 1}, // 20: the last entry
        {"VipEyeMakeUp06", true, -1},
        {"NoDigits", false, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EyeMakeUp::FindMaskNumber(c.name, c.vip), c.shape) << c.name;
}

TEST(PaintRules, LipstickThresholdsFollowTheCustomerType)
{
    struct Case
    {
        CharacterType type;
        float next, complete;
    };
    // In these rows next is 0.9 of complete: 0.9 * 0.80 = 0.72 and 0.9 * 0.73 = 0.657.
    const Case cases[] = {
        {CharacterType::Caucasian, 0.72f, 0.80f},
        {CharacterType::Asian, 0.684f, 0.76f},
        {CharacterType::African, 0.657f, 0.73f},
        {CharacterType::VIPCharacter1, 0.675f, 0.75f},
        {CharacterType::VIPMaleCharacter1, 0.675f, 0.75f},
    };
    for (const Case& c : cases)
    {
        const LipStick::Thresholds limits = LipStick::ThresholdsOf(c.type);
        EXPECT_FLOAT_EQ(limits.next, c.next) << int(c.type);
        EXPECT_FLOAT_EQ(limits.complete, c.complete) << int(c.type);
    }
}
} // namespace
