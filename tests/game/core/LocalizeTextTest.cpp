/*
 * Builds labels in a test world and checks that a translated string reaches the text element on
 * the same object, with its {placeholders} filled from the label's parameters. The fixture puts
 * one entry into the static translation table and its destructor empties that table, so no test
 * sees another's strings. MakeLabel sets the keyword right after adding the component;
 * world.Step() then lets the component start and write for the first time.
 */
#include "engine/object/GameObject.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/localization/LocalizeText.h"

#include <gtest/gtest.h>

using namespace QuorvelStudios::Localization;

namespace
{
class LocalizeTextTest : public ::testing::Test
{
protected:
    LocalizeTextTest()
    {
        Strings::Translations()["greet"] = "Hi {name}, day {n}";
    }
    ~LocalizeTextTest() override { Strings::Translations().clear(); }

    // The member text points to the newest label that has a text element. A call with withText
    // false leaves it unchanged, so a test that makes several labels must copy the pointer before
    // the next call.
    LocalizeText* MakeLabel(const std::string& keyword, bool withText = true)
    {
        engine::GameObject* object = engine::GameObject::Create<engine::RectTransform>("Label");
        if (withText)
            text = object->AddComponent<engine::Text>();
        auto* localize = object->AddComponent<LocalizeText>();
        localize->keyword = keyword;
        return localize;
    }

    engine::TestWorld world;
    engine::Text* text = nullptr;
};

TEST_F(LocalizeTextTest, WritesTheTranslationWhenItStartsAndAgainForEveryParameterSet)
{
    LocalizeText* label = MakeLabel("greet");
    label->parameters = {{"name", "Ann"}};
    // No parameter n exists yet, so its placeholder stays in the text as written.
    world.Step();
    EXPECT_TRUE(label->_Localized);
    EXPECT_EQ(text->GetText(), "Hi Ann, day {n}");

    label->SetParameter("n", "3");
    EXPECT_EQ(text->GetText(), "Hi Ann, day 3") << "a new parameter is added and written at once";
    label->SetParameter("name", "Bo");
    EXPECT_EQ(text->GetText(), "Hi Bo, day 3");
    EXPECT_EQ(label->parameters.size(), 2u);

    text->SetText("changed elsewhere");
    label->Localize();
    EXPECT_EQ(text->GetText(), "changed elsewhere") << "written once until a parameter changes";
}

TEST_F(LocalizeTextTest, MissingKeywordTextElementOrIdAreLoggedAndNothingBreaks)
{
    LocalizeText* unnamed = MakeLabel("");
    MakeLabel("nope");
    engine::Text* unknownText = text;
    LocalizeText* textless = MakeLabel("greet", false);
    world.Step();

    EXPECT_FALSE(unnamed->_Localized) << "it may still be given a keyword";
    EXPECT_TRUE(world.Log().Contains(engine::LogType::Warning, "Keyword for localization is not initialized"));
    EXPECT_EQ(unknownText->GetText(), "<err-localization>");
    EXPECT_TRUE(textless->_Localized);
    EXPECT_TRUE(world.Log().Contains(engine::LogType::Error, "Label has no text element"));
}
} // namespace
