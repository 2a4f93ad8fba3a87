/*
 * Exercises the static helpers, directly where they need nothing else and inside a TestWorld where
 * they need a log, a data folder or a canvas. The expected values pin down edge cases that callers
 * can meet, such as zero and negative numbers, empty lines, lists of unequal length, broken UTF-8
 * and missing folders. The file and rect tests first build their own folders and object trees.
 */
#include "engine/object/GameObject.h"
#include "engine/storage/Json.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/wordgame/framework/Utilities.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace
{
using Lexicrest::Utilities;
using WordGame::SaveValue;

TEST(WordGameUtilitiesTest, NumberAndTextHelpers)
{
    struct GcdCase
    {
        int a, b, expected;
    };
    // A zero gives back the other number and two zeros give 0. A negative number gives 1, so -4
    // and 8 yield 1 and not 4.
    for (const GcdCase& c : {GcdCase{12, 18, 6}, {7, 7, 7}, {1, 5, 1}, {0, 5, 5}, {5, 0, 5}, {0, 0, 0}, {-4, 8, 1},
                             {1000000007, 998244353, 1}, {48, 180, 12}})
        EXPECT_EQ(Utilities::GCD(c.a, c.b), c.expected) << c.a << ", " << c.b;

    EXPECT_EQ(Utilities::CharToLower(U'Q'), U'q');
    EXPECT_EQ(Utilities::CharToLower(U'\u00C9'), U'\u00C9') << "accented capitals stay";
    EXPECT_EQ(Utilities::CharToLower(U'7'), U'7');
    // The values fit cubic easing: 0.5^3 = 0.125 going in and 1 - 0.5^3 = 0.875 going out.
    EXPECT_FLOAT_EQ(Utilities::EaseIn(0.5f), 0.125f);
    EXPECT_FLOAT_EQ(Utilities::EaseOut(0.5f), 0.875f);

    const engine::Vector2 turned = Utilities::Rotate({1.f, 0.f}, 90.f);
    EXPECT_NEAR(turned.x, 0.f, 1e-5f);
    EXPECT_NEAR(turned.y, 1.f, 1e-5f);

    // An empty line still yields a row with one empty field, so row numbers match line numbers.
    const auto lines = Utilities::ParseCSVFile("a,b\n\nc", ',');
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(lines[1], (std::vector<std::string>{""}));
    EXPECT_EQ(lines[2], (std::vector<std::string>{"c"}));
    EXPECT_EQ(Utilities::ParseCSVFile("x\r\n", ',').size(), 2u) << "a last empty line, carriage return kept";
    EXPECT_EQ(Utilities::ParseCSVFile("x\r\n", ',')[0][0], "x\r");
}

TEST(WordGameUtilitiesTest, ListHelpers)
{
    std::vector<int> a{1, 2, 2}, b{2, 1, 2};
    // Order does not matter but repeats count. A match empties both lists, so pass copies if the
    // contents are still needed.
    EXPECT_TRUE(Utilities::CompareLists(a, b));
    EXPECT_TRUE(a.empty() && b.empty());
    std::vector<int> c{1, 2}, d{1, 3};
    EXPECT_FALSE(Utilities::CompareLists(c, d));
    std::vector<int> e{1, 2}, f{1, 2, 3};
    EXPECT_FALSE(Utilities::CompareLists(e, f));
    EXPECT_EQ(e.size(), 2u) << "lists of other lengths are left alone";

    std::vector<int> numbers{1, 2, 3, 4};
    Utilities::Filter<int>(numbers, [](const int& n) { return n % 2 == 0; });
    EXPECT_EQ(numbers, (std::vector<int>{1, 3}));
    // The extra parentheses keep the macro from splitting its arguments at the comma between the
    // template types.
    EXPECT_EQ((Utilities::Map<int, std::string>(numbers, [](const int& n) { return std::to_string(n * 10); })),
              (std::vector<std::string>{"10", "30"}));
    int x = 1, y = 2;
    Utilities::SwapValue(x, y);
    EXPECT_EQ(x * 10 + y, 21);

    engine::TestWorld world;
    Utilities::PrintList(std::vector<std::string>{"tar", "rat"});
    EXPECT_TRUE(world.Log().Contains(engine::LogType::Log, "tar, rat"));
}

TEST(WordGameUtilitiesTest, JsonWriter)
{
    struct Case
    {
        const char* name;
        SaveValue value;
        const char* expected;
    };
    const Case cases[] = {
        {"map in insertion order", SaveValue::Map{{"a", 1}, {"b", SaveValue::List{true, "x"}}},
         R"({"a":1,"b":[true,"x"]})"},
        {"empty map and list", SaveValue::Map{{"m", SaveValue::MakeMap()}, {"l", SaveValue::MakeList()}},
         R"({"m":{},"l":[]})"},
        {"negative and large integers", SaveValue::List{-7, std::int64_t(4294967296)}, "[-7,4294967296]"},
        {"escapes", SaveValue(std::string("q\"b\\n\n\t\x01")), R"("q\"b\\n\n\t\u0001")"},
        {"keys are escaped too", SaveValue::Map{{"k\"", false}}, R"({"k\"":false})"},
        {"broken UTF-8 is replaced", SaveValue(std::string("a\xff")), "\"a\xef\xbf\xbd\""},
        {"UTF-8 kept", SaveValue(std::string("caf\xc3\xa9")), "\"caf\xc3\xa9\""},
    };
    for (const Case& c : cases)
    {
        const std::string text = Utilities::ConvertToJsonString(c.value, false);
        EXPECT_EQ(text, c.expected) << c.name;
        // With exceptions turned off, bad text parses to a discarded value, so this shows that the
        // output is readable JSON as well as equal to the expected text.
        EXPECT_FALSE(engine::Json::parse(text, nullptr, false).is_discarded()) << c.name;
    }
    EXPECT_EQ(Utilities::ConvertToJsonString(SaveValue::Map{{"a", "x\"y"}}, true), R"({\"a\":\"x\"y\"})")
        << "only the quotes the writer adds are escaped again";
}

TEST(WordGameUtilitiesTest, FilesAreFoundDirectFirstAndBreadthFirst)
{
    engine::TestWorld world;
    namespace fs = std::filesystem;
    const fs::path root = world.DataFolder() / "search";
    const auto touch = [](const fs::path& file) {
        fs::create_directories(file.parent_path());
        // The temporary stream closes at the end of the statement, so the file is written before a
        // search starts.
        std::ofstream(file) << "x";
    };
    touch(root / "a" / "deep" / "level.json");
    touch(root / "b" / "level.txt");
    touch(root / "level.json");
    touch(root / "a" / "other.json");
    // The name is given without its extension, and the file directly in the root wins over those
    // in subfolders.
    EXPECT_EQ(Utilities::FindFile("level", root), root / "level.json");
    fs::remove(root / "level.json");
    // Now the file two levels down in a is found, not level.txt one level down in b.
    EXPECT_EQ(Utilities::FindFile("level", root), root / "a" / "deep" / "level.json");
    EXPECT_FALSE(Utilities::FindFile("Level", root)) << "names are case-sensitive";

    const auto files = Utilities::GetFilesRecursively(root, "*.json");
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0], root / "a" / "other.json") << "a folder's files before its subfolders";
    EXPECT_EQ(files[1], root / "a" / "deep" / "level.json");
    EXPECT_TRUE(Utilities::GetFilesRecursively(root / "none", "*").empty());
}

TEST(WordGameUtilitiesTest, ARectPositionIsExpressedInAnotherRect)
{
    engine::TestWorld world;
    using engine::RectTransform;
    engine::GameObject* canvasObject = engine::GameObject::Create<RectTransform>("Canvas");
    canvasObject->AddComponent<engine::Canvas>();
    engine::Canvas::ForceUpdateCanvases();
    auto* root = static_cast<RectTransform*>(canvasObject->GetTransform());
    const auto make = [](const char* name, RectTransform* parent, engine::Vector2 pivot, engine::Vector2 position,
                         engine::Vector2 size) {
        auto* rect = static_cast<RectTransform*>(engine::GameObject::Create<RectTransform>(name, parent)->GetTransform());
        rect->SetPivot(pivot);
        rect->SetAnchoredPosition(position);
        rect->SetSizeDelta(size);
        return rect;
    };
    // A coin icon at the top right, a container elsewhere with a corner pivot and a scale.
    RectTransform* bar = make("Bar", root, {0.5f, 0.5f}, {300.f, 800.f}, {400.f, 100.f});
    RectTransform* icon = make("Icon", bar, {0.f, 1.f}, {-150.f, 20.f}, {60.f, 60.f});
    RectTransform* container = make("Container", root, {0.f, 0.f}, {-500.f, -900.f}, {1000.f, 1800.f});
    // At a scale of 2, a distance of 100 canvas units is 50 in here, so the conversion has to take
    // the scale into account.
    container->SetLocalScale({2.f, 2.f, 1.f});

    const engine::Vector2 local = Utilities::SwitchToRectTransform(*icon, *container);
    RectTransform* coin = make("Coin", container, {0.5f, 0.5f}, local, {10.f, 10.f});
    // The result is measured from the container's pivot, so the coin's anchors go there. The
    // position is then set again, because the one passed to make was applied under the old
    // anchors.
    coin->SetAnchors(container->Pivot(), container->Pivot());
    coin->SetAnchoredPosition(local);
    const engine::Vector3 at = coin->Position(), target = icon->Position();
    EXPECT_NEAR(at.x, target.x, 0.01f);
    EXPECT_NEAR(at.y, target.y, 0.01f);
}

} // namespace
