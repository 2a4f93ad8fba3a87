#include "engine/object/GameObject.h"
#include "engine/storage/Resources.h"
#include "engine/testing/TestWorld.h"
#include "game/core/localization/Strings.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace QuorvelStudios::Localization;

namespace
{
class StringsTest : public ::testing::Test
{
protected:
    void SetLanguage(const char* language) { setenv("SALON_LANGUAGE", language, 1); }
    void TearDown() override
    {
        unsetenv("SALON_LANGUAGE");
        Strings::Translations().clear();
    }
    engine::TestWorld world;
};

TEST_F(StringsTest, PicksTheDeviceLanguageColumnElseEnglishElseTheFirst)
{
    const std::string file = "id\tEnglish\tFrench\nhello\tHello\tBonjour\n\n   \nbye\tBye\tSalut\n";
    struct Case
    {
        const char* language;
        std::string text;
        const char* expected;
        bool logsLanguageError;
    };
    const Case cases[] = {
        {"French", file, "Bonjour", false},
        {"French", "\xEF\xBB\xBF" + file, "Bonjour", false}, // a byte-order mark before the header
        {"German", file, "Hello", true},
        {"German", "id\tSpanish\tEnglish\nhello\tHola\tHello\n", "Hello", true},
        // The English column of the file before (third) must not carry over.
        {"German", "id\tFrench\tSpanish\nhello\tBonjour\tHola\n", "Bonjour", true},
    };
    for (const Case& c : cases)
    {
        Strings::Translations().clear();
        world.Log().Clear();
        SetLanguage(c.language);
        Strings::Instance().ParseStringsText("test", c.text);
        EXPECT_EQ(Strings::Get("hello"), c.expected) << c.language;
        EXPECT_EQ(world.Log().Contains("not available in this translation file"), c.logsLanguageError);
    }
    EXPECT_FALSE(Strings::Exists("bye")); // the last file had no such line
}

TEST_F(StringsTest, DuplicatesShortLinesAndUnknownIds)
{
    SetLanguage("English");
    Strings::Instance().ParseStringsText("t", std::string("id\tEnglish\na\tfirst\na\tsecond\nshort\n"));
    EXPECT_EQ(Strings::Get("a"), "first");
    EXPECT_TRUE(world.Log().Contains("duplicate element: a"));
    EXPECT_TRUE(world.Log().Contains("too few cells"));
    EXPECT_EQ(Strings::Get("missing"), "<err-localization>");
    EXPECT_TRUE(world.Log().Contains("Could not find id key for requested keyword: \"missing\""));
    EXPECT_THROW(Strings::Get(""), std::invalid_argument);
    EXPECT_THROW(Strings::Exists(""), std::invalid_argument);

    Strings::Instance().ParseStringsText("none", std::nullopt);
    EXPECT_TRUE(world.Log().Contains("Could not load your translation file named none"));
}

TEST_F(StringsTest, PlaceholdersAndNameValuePairs)
{
    SetLanguage("English");
    Strings::Instance().ParseStringsText("t", std::string("id\tEnglish\ngreet\tHi {name}, {name}!\ncount\t{n} left\n"));
    EXPECT_EQ(Strings::Get("count", std::vector<Parameter>{{"n", "Bo"}}), "Bo left");
    // A value is not searched again for its own placeholder; a later parameter does see it.
    EXPECT_EQ(Strings::Get("greet", std::vector<Parameter>{{"name", "{name}{name}"}}), "Hi {name}{name}, {name}{name}!");
    EXPECT_EQ(Strings::Get("count", std::vector<Parameter>{{"n", "{m}"}, {"m", "Zoe"}, {"none", "x"}}), "Zoe left");
    EXPECT_EQ(Strings::Get("greet", std::vector<std::string>{"name", "Ann", "x"}), "Hi Ann, Ann!");
    EXPECT_TRUE(world.Log().Contains("odd number of elements"));
}

TEST_F(StringsTest, ConsentStringsResourceParses)
{
    SetLanguage("Spanish");
    Strings::Instance().ParseStringsFile("GDPR_Strings");
    EXPECT_EQ(Strings::Get("gdpr_accept"), "Aceptar todo");
    EXPECT_EQ(world.Log().Count(engine::LogType::Error), 0);
    EXPECT_EQ(Strings::Instance().GetGameObject()->Name(), "LocalizationController (generated)");
}
} // namespace
