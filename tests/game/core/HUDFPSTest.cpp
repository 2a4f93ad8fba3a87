/*
 * Tests the frame rate text and its colour by stepping a world at a fixed frame time and reading
 * what the HUDFPS component shows. The component gathers frames and turns them into text at
 * intervals; Sample does that at once.
 */
#include "engine/object/GameObject.h"
#include "engine/testing/TestWorld.h"
#include "engine/time/Time.h"
#include "game/core/debug/HUDFPS.h"

#include <gtest/gtest.h>

namespace
{
TEST(HUDFPSTest, ShowsTheAverageRateInGreenRedOrYellow)
{
    struct Case
    {
        float fps;
        const char* text;
        engine::Color color;
    };
    // The rates fall in the three colour bands: 30 and above is green, above 10 is red, 10 and
    // below is yellow. The exact borders are checked after the loop.
    const Case cases[] = {
        {40.f, "40.0", engine::Color::green},
        {30.f, "30.0", engine::Color::green}, // 1 / (1/30) lands a hair under 30

        {20.f, "20.0", engine::Color::red},
        {8.f, "8.0", engine::Color(1.f, 0.9215686f, 0.0156863f)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        engine::TestWorld world;
        auto* hud = engine::GameObject::Create("FPS")->AddComponent<HUDFPS>();
        world.StepSeconds(1.2f, 1.f / c.fps);
        EXPECT_EQ(hud->sFPS, c.text);
        EXPECT_NEAR(hud->color.r, c.color.r, 1e-6f);
        EXPECT_NEAR(hud->color.g, c.color.g, 1e-6f);
        EXPECT_NEAR(hud->color.b, c.color.b, 1e-6f);
    }
    EXPECT_EQ(HUDFPS::ColorFor(30.f), engine::Color::green);
    EXPECT_EQ(HUDFPS::ColorFor(29.99f), engine::Color::red);
    EXPECT_EQ(HUDFPS::ColorFor(10.01f), engine::Color::red);
    EXPECT_EQ(HUDFPS::ColorFor(10.f), engine::Color::yellow);
}

TEST(HUDFPSTest, PausedFramesAndAnEmptySampleLeaveTheShownRateAlone)
{
    engine::TestWorld world;
    auto* hud = engine::GameObject::Create("FPS")->AddComponent<HUDFPS>();
    hud->nbDecimal = 14;
    // A frame of 1/32 second is exact in binary, so all ten decimals below are zeros and not
    // rounding noise.
    world.Step(1, 1.f / 32.f);
    EXPECT_EQ(hud->sFPS, "") << "nothing counted when it starts";
    world.StepSeconds(0.6f, 1.f / 32.f);
    EXPECT_EQ(hud->sFPS, "32.0000000000") << "at most ten decimals";
    // Sampling here empties the count, so the next sample can see nothing but the paused frames.
    hud->Sample();
    const std::string shown = hud->sFPS;

    engine::Time::SetTimeScale(0.f);
    world.Step(5, 1.f / 32.f);
    engine::Time::SetTimeScale(1.f);
    hud->Sample();
    EXPECT_EQ(hud->sFPS, shown) << "paused frames are not counted, and no count shows nothing new";
}
} // namespace
