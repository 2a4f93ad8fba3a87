/*
 * Checks a logger that keeps callbacks instead of texts and shows them in ten rows, the newest in
 * row 9. The static operations look up the single logger, creating it if there is none, and do
 * nothing but warn when two exist.
 */
#include "engine/object/GameObject.h"
#include "engine/testing/TestWorld.h"
#include "game/core/debug/ScreenLogger.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

namespace
{
TEST(ScreenLoggerTest, KeepsTheTenNewestCallbacksInOrderAndClearsThemAll)
{
    engine::TestWorld world;
    for (int i = 0; i < 11; ++i)
        ScreenLogger::Observe([i] { return "line " + std::to_string(i); });
    ScreenLogger& logger = *ScreenLogger::Instance();
    ASSERT_EQ(logger.logs.size(), 10u);
    EXPECT_EQ(logger.RowText(0), "line 1") << "the eleventh pushed the first out";
    EXPECT_EQ(logger.RowText(9), "line 10");

    ScreenLogger::Clear();
    for (size_t row = 0; row < 10; ++row)
        EXPECT_EQ(logger.RowText(row), "");
    ASSERT_EQ(logger.logs.size(), 10u) << "clearing frees the rows, it keeps them";

    // The cut after 100 characters comes well before the two-byte character at the end, so neither
    // of its bytes may appear.
    ScreenLogger::Observe([] { return std::string(120, 'x') + "\xc3\xa9"; });
    EXPECT_EQ(logger.RowText(9), std::string(100, 'x')) << "a row shows at most 100 characters";
}

TEST(ScreenLoggerTest, TheCallbackIsAskedForItsTextAtEveryReading)
{
    engine::TestWorld world;
    int state = 1;
    // Captured by reference, so a reading sees the current value, and the variable has to live as
    // long as the row is read.
    ScreenLogger::Observe([&state] { return "ad state " + std::to_string(state); });
    EXPECT_EQ(ScreenLogger::Instance()->RowText(9), "ad state 1");
    state = 2;
    EXPECT_EQ(ScreenLogger::Instance()->RowText(9), "ad state 2");
}
TEST(ScreenLoggerTest, WithTwoLoggersTheStaticOperationsDoNothingButSaySo)
{
    const std::pair<const char*, std::function<void()>> operations[] = {
        {"Observe", [] { ScreenLogger::Observe([] { return std::string("lost"); }); }},
        {"SetEnablGUILogs", [] { ScreenLogger::SetEnablGUILogs(false); }},
        {"Clear", [] { ScreenLogger::Clear(); }},
        {"EnablGUILogs", [] { EXPECT_FALSE(ScreenLogger::EnablGUILogs()); }},
    };
    for (const auto& [name, operation] : operations)
    {
        // A new world for each operation, because only the first lookup fails: after the error the
        // singleton keeps the first logger it found, and a second operation would reach it.
        engine::TestWorld world;
        ScreenLogger* first = engine::GameObject::Create("a")->AddComponent<ScreenLogger>();
        engine::GameObject::Create("b")->AddComponent<ScreenLogger>();
        // Added on the object itself, without the static lookup. The row and the flag checked
        // below would change if Observe, Clear or SetEnablGUILogs still got through.
        first->AddObserver([] { return std::string("kept"); });
        operation(); // the first access finds two: no instance
        EXPECT_EQ(first->RowText(9), "kept") << name;
        EXPECT_TRUE(first->enablGUILogs) << name;
        EXPECT_TRUE(world.Log().Contains(engine::LogType::Error, "More than one Singleton Found!")) << name;
        EXPECT_TRUE(world.Log().Contains(engine::LogType::Warning,
                                         std::string("no single logger; ") + name + " does nothing"));
    }
}
} // namespace
