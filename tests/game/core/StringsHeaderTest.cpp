#include "engine/testing/TestWorld.h"
#include "game/core/localization/Strings.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace QuorvelStudios::Localization;

namespace
{

// How the header row decides which column is read, and what a header without ids does.
TEST(StringsHeader, ChoosesTheColumnByTheHeaderAlone)
{
    struct Case
    {
        const char* language;
        const char* text;
        const char* expected; // what "hello" reads, or null when nothing was loaded
        int errors;
    };
    const Case cases[] = {
        {"ChineseSimplified", "id\tEnglish\tChinese\nhello\tHello\tNiHao\n", "NiHao", 0},
        {"ChineseSimplified", "id\tChinese\tChineseSimplified\nhello\tNiHao\tJianti\n", "Jianti", 0},
        {"French", "English\tFrench\nHello\tBonjour\n", nullptr, 1}, // no id column: one error, no rows
        {"French", "id\tnotes\nhello\tgreeting\n", nullptr, 3}, // no language column at all
    };
    for (const Case& c : cases)
    {
        engine::TestWorld world;
        Strings::Translations().clear();
        setenv("SALON_LANGUAGE", c.language, 1);
        Strings::Instance().ParseStringsText("test", std::string(c.text));
        if (c.expected)
            EXPECT_EQ(Strings::Translations().at("hello"), c.expected) << c.text;
        else
            EXPECT_TRUE(Strings::Translations().empty()) << c.text;
        EXPECT_EQ(world.Log().Count(engine::LogType::Error), c.errors) << c.text;
    }
    unsetenv("SALON_LANGUAGE");
    Strings::Translations().clear();
}

} // namespace
