#include "engine/input/InputInjector.h"
#include "engine/object/GameObject.h"
#include "engine/testing/TestWorld.h"
#include "game/core/ui/Swipe.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
std::string Flags(const Swipe& swipe)
{
    std::string flags;
    if (swipe.Tap())
        flags += "tap ";
    if (swipe.SwipeLeft())
        flags += "left ";
    if (swipe.SwipeRight())
        flags += "right ";
    if (swipe.SwipeUp())
        flags += "up ";
    if (swipe.SwipeDown())
        flags += "down ";
    return flags;
}

TEST(SwipeTest, ADragCountsOnlyPastTheThresholdAndReportsOneDirectionForOneFrame)
{
    struct Case
    {
        engine::Vector2 drag;
        const char* flags;
        const char* flagsAtTwiceTheDrag; // the same finger moved on as far again
    };
    const Case cases[] = {
        {{125.f, 0.f}, "", "right "},  {{126.f, 0.f}, "right ", ""}, {{-126.f, 0.f}, "left ", ""},
        {{0.f, 126.f}, "up ", ""},     {{0.f, -126.f}, "down ", ""}, {{0.f, -125.f}, "", "down "},
        {{100.f, 100.f}, "up ", ""},   {{-100.f, 90.f}, "left ", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "drag " << c.drag.x << ", " << c.drag.y);
        engine::TestWorld world;
        auto* swipe = engine::GameObject::Create("Swipe")->AddComponent<Swipe>();
        const engine::Vector2 start{300.f, 400.f};
        engine::InputInjector::TouchDown(0, start);
        world.Step();
        EXPECT_EQ(Flags(*swipe), "tap ");
        engine::InputInjector::TouchMove(0, start + c.drag);
        world.Step();
        EXPECT_EQ(Flags(*swipe), c.flags);
        EXPECT_EQ(swipe->isDraging, std::string(c.flags).empty()) << "a swipe ends the drag";
        engine::InputInjector::TouchMove(0, start + c.drag * 2.f);
        world.Step();
        EXPECT_EQ(Flags(*swipe), c.flagsAtTwiceTheDrag)
            << "the flags last one frame; after a swipe the finger swipes again only from a new press";
    }
}

TEST(SwipeTest, LiftingTheFingerEndsTheDrag)
{
    engine::TestWorld world;
    auto* swipe = engine::GameObject::Create("Swipe")->AddComponent<Swipe>();
    engine::InputInjector::TouchDown(0, {10.f, 10.f});
    world.Step();
    engine::InputInjector::TouchMove(0, {60.f, 10.f});
    world.Step();
    EXPECT_EQ(swipe->SwipeDelta(), engine::Vector2(50.f, 0.f));
    engine::InputInjector::TouchUp(0, {60.f, 10.f});
    world.Step();
    EXPECT_FALSE(swipe->isDraging);
    EXPECT_EQ(swipe->SwipeDelta(), engine::Vector2(0.f));
}
} // namespace
