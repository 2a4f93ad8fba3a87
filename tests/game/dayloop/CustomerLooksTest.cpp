/*
 * Checks the customer tables for the sizes and genders the game counts on, and the lookup of a
 * tone by customer number.
 */
#include "game/content/CustomerLooks.h"

#include <gtest/gtest.h>

#include <set>

namespace
{
TEST(CustomerLooksTest, NormalAndVipCustomers)
{
    const auto normal = CustomerLooks::Normal();
    const auto vip = CustomerLooks::Vip();
    ASSERT_GE(normal->characterTones.size(), 8u);
    ASSERT_GE(vip->characterTones.size(), 6u);
    // Eye shadow and lipstick only go to customers 0 to 5.
    for (size_t i = 0; i < 6; ++i)
        EXPECT_FALSE(normal->characterTones[i].IsMale()) << "customer " << i;

    std::set<CharacterGender> vipGenders;
    for (const CharacterTone& tone : vip->characterTones)
        vipGenders.insert(tone.gender);
    EXPECT_EQ(vipGenders.size(), 2u);

    // Numbers start at 1 and wrap round: with 6 tones, number 8 gives index 1. An empty table
    // gives null.
    EXPECT_EQ(vip->ToneForNumber(1), &vip->characterTones[0]);
    EXPECT_EQ(vip->ToneForNumber(int(vip->characterTones.size()) + 2), &vip->characterTones[1]);
    EXPECT_EQ(CharactersData{}.ToneForNumber(1), nullptr);
}
} // namespace
