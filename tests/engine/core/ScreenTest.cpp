/*
 * Checks that Screen clips the safe area to the screen, resets it when the resolution changes, and
 * refuses a size of zero.
 */
#include "engine/core/Screen.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

namespace engine
{
namespace
{

TEST(Screen, ResolutionSafeAreaAndRefusals)
{
    TestWorld world;
    EXPECT_EQ(Screen::Width(), 1080);
    EXPECT_EQ(Screen::Height(), 1920);
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::Portrait);

    Screen::SetSafeArea(Rect(-10.f, 80.f, 2000.f, 1700.f));
    // The width is cut to 1080 and the left edge to 0; vertically 80 + 1700 = 1780 still fits into
    // 1920, so nothing changes there.
    EXPECT_EQ(Screen::SafeArea(), Rect(0.f, 80.f, 1080.f, 1700.f));

    Screen::SetResolution(540, 960);
    EXPECT_EQ(Screen::SafeArea(), Rect(0.f, 0.f, 540.f, 960.f));

    Screen::SetResolution(0, 960);
    EXPECT_EQ(Screen::Width(), 540);
    EXPECT_TRUE(world.Log().Contains(LogType::Error, "not a screen size"));
}

} // namespace
} // namespace engine
