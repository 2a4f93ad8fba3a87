/*
 * Checks the order of events when a BaseUIScreen opens and closes, its opening punch, and what it
 * does without a root. The fixture builds a hidden root with a panel inside and a screen on a
 * separate object. The animation override and the close listener both append to the same steps
 * list, so one comparison shows order and root state together.
 */
#include "engine/object/GameObject.h"
#include "engine/testing/TestWorld.h"
#include "engine/tween/Tweens.h"
#include "game/core/ui/BaseUIScreen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Records what the screen looked like when its open animation ran.
class RecordingScreen : public BaseUIScreen
{
    ENGINE_COMPONENT(RecordingScreen)
public:
    void AnimateOnOpen() override
    {
        // Recorded before the base call, so the line shows the state in which the animation
        // starts.
        steps.push_back(std::string("animate root=") + (m_UIObject->GetGameObject()->ActiveSelf() ? "on" : "off") +
                        " rewarded=" + (isRewardedButtonClicked ? "set" : "clear"));
        BaseUIScreen::AnimateOnOpen();
    }
    std::vector<std::string> steps;
};

class BaseUIScreenTest : public ::testing::Test
{
protected:
    BaseUIScreenTest()
    {
        engine::GameObject* root = engine::GameObject::Create("ScreenRoot");
        engine::GameObject* panel = engine::GameObject::Create("Panel", root->GetTransform());
        // Starts hidden, so a visible root can only be the work of Display.
        root->SetActive(false);
        screen = engine::GameObject::Create("Screen")->AddComponent<RecordingScreen>();
        screen->m_UIObject = root->GetTransform();
        screen->m_UIContainer = panel->GetTransform();
        screen->m_OnMenuClose.Add([this] {
            screen->steps.push_back(std::string("close root=") +
                                    (screen->m_UIObject->GetGameObject()->ActiveSelf() ? "on" : "off"));
        });
    }
    // A member, so the world already exists when the constructor body creates its objects.
    engine::TestWorld world;
    RecordingScreen* screen = nullptr;
};

TEST_F(BaseUIScreenTest, DisplayShowsTheRootBeforeTheAnimationAndRearmsTheRewardedButton)
{
    screen->isRewardedButtonClicked = true;
    screen->Display();
    // The flag is still set while the animation runs and clear once Display returns, so it is
    // reset after AnimateOnOpen.
    EXPECT_EQ(screen->steps, std::vector<std::string>{"animate root=on rewarded=set"});
    EXPECT_TRUE(screen->m_UIObject->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(screen->isRewardedButtonClicked);
}

TEST_F(BaseUIScreenTest, HideTellsTheListenersFirstEvenWhenNothingWasShown)
{
    screen->Hide();
    screen->Display();
    screen->Hide();
    // The first entry comes from the Hide before any Display. The last says "on" because the
    // listeners run before the root is switched off.
    const std::vector<std::string> expected{"close root=off", "animate root=on rewarded=clear", "close root=on"};
    EXPECT_EQ(screen->steps, expected);
    EXPECT_FALSE(screen->m_UIObject->GetGameObject()->ActiveSelf());
}

TEST_F(BaseUIScreenTest, TheOpenPunchSwellsThePanelAndSettlesBackInAFifthOfASecond)
{
    engine::Transform& panel = *screen->m_UIContainer;
    screen->Display();
    world.Step(2);
    EXPECT_TRUE(engine::Tweens::IsTweening(&panel));
    EXPECT_GT(panel.LocalScale().x, 1.f);
    world.StepSeconds(0.25f);
    EXPECT_FALSE(engine::Tweens::IsTweening(&panel));
    EXPECT_NEAR(panel.LocalScale().x, 1.f, 1e-5f);
}

TEST_F(BaseUIScreenTest, AScreenWithoutARootLogsItsNameAndStillTellsTheListeners)
{
    screen->m_UIObject = nullptr;
    int closes = 0;
    // The fixture's listener dereferences m_UIObject, which is null now, so it has to go before
    // Hide fires the event.
    screen->m_OnMenuClose.RemoveAll();
    screen->m_OnMenuClose.Add([&closes] { ++closes; });
    screen->Hide();
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(world.Log().Contains(engine::LogType::Error, "Screen: the screen has no root object"));
}
} // namespace
