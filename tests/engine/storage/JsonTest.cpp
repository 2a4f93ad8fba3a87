/*
 * Checks the guards around JSON input: number conversion that refuses what does not fit, and a
 * nesting limit. JsonNumber answers with an empty optional where JsonGet throws, so the same bad
 * value is tried through both.
 */
#include "engine/storage/Json.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

using engine::Json;

TEST(JsonTest, NumbersConvertOnlyWhenTheyFit)
{
    struct Case
    {
        const char* text;
        std::optional<int> asInt;
        std::optional<float> asFloat;
    };
    // For int the value must be whole and in range: 3.0 passes, 2.5 does not, and 2147483648 is
    // one past the maximum. For float it is range that matters, not exactness: 2147483647 passes
    // although it rounds to 2147483648, while 1e300 is too large. Text and booleans are not
    // numbers, even "7".
    const Case cases[] = {
        {"7", 7, 7.f},
        {"-7", -7, -7.f},
        {"3.0", 3, 3.f},
        {"2.5", std::nullopt, 2.5f},
        {"2147483647", 2147483647, 2147483647.f},
        {"2147483648", std::nullopt, 2147483648.f},
        {"-2147483648", -2147483648, -2147483648.f},
        {"-2147483649.0", std::nullopt, -2147483649.f},
        {"1e10", std::nullopt, 1e10f},
        {"18446744073709551615", std::nullopt, 18446744073709551615.f},
        {"1e300", std::nullopt, std::nullopt},
        {"\"7\"", std::nullopt, std::nullopt},
        {"true", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases)
    {
        const Json value = Json::parse(c.text);
        EXPECT_EQ(engine::JsonNumber<int>(value), c.asInt) << c.text;
        EXPECT_EQ(engine::JsonNumber<float>(value), c.asFloat) << c.text;
    }
    // This is 2^63, one more than the largest int64. That maximum itself rounds to 2^63 as a
    // double, so a plain comparison in doubles would let it through.
    EXPECT_EQ(engine::JsonNumber<std::int64_t>(Json::parse("9223372036854775808.0")), std::nullopt);
    // A bare cast would wrap -1 to 255.
    EXPECT_EQ(engine::JsonNumber<std::uint8_t>(Json::parse("-1")), std::nullopt);

    // Two kinds of error: a number that does not fit is an invalid argument, a value that is no
    // number is a type error.
    EXPECT_THROW(engine::JsonGet<int>(Json::parse("1e10")), std::invalid_argument);
    EXPECT_THROW(engine::JsonGet<int>(Json::parse("\"1\"")), Json::type_error);
    EXPECT_EQ(engine::JsonGet<std::vector<int>>(Json::parse("[1,2]")), (std::vector<int>{1, 2}));
}

TEST(JsonTest, DeepNestingIsRefusedBeforeParsing)
{
    engine::TestWorld world;
    // Object, array, object make 3. The escaped quote does not end the string, so the brace after
    // it is not counted either.
    EXPECT_EQ(engine::JsonNestingDepth(R"({"a":[1,{"b":"[[[[\"{"}]})"), 3) << "brackets in strings do not count";
    const std::string deepest = std::string(engine::kMaxJsonDepth, '[') + std::string(engine::kMaxJsonDepth, ']');
    EXPECT_TRUE(engine::TryParseJson(deepest).has_value());
    // One more pair of brackets than the limit, so the two cases sit right on either side of it.
    const std::string deeper = "[" + deepest + "]";
    EXPECT_FALSE(engine::TryParseJson(deeper, "the test text").has_value());
    EXPECT_TRUE(world.Log().Contains(engine::LogType::Error, "the test text: nested deeper than 64 levels"));
}
