/*
 * Exercises a two-view switch with its button on one object in a fresh test world per test. The
 * fixture wires the views and a counting listener while the object is off, then activates it. The
 * tests flip the state by click or setter and compare the stored state, the visible view and the
 * listener count.
 */
#include "engine/object/GameObject.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ui/SwitchButton.h"

#include <gtest/gtest.h>

namespace
{
class SwitchButtonTest : public ::testing::Test
{
protected:
    SwitchButtonTest()
    {
        engine::GameObject* object = engine::GameObject::Create<engine::RectTransform>("MusicSwitch");
        onView = engine::GameObject::Create("On", object->GetTransform());
        offView = engine::GameObject::Create("Off", object->GetTransform());
        button = object->AddComponent<engine::Button>();
        // Switched off while the component is added, so that the views and the listener are in
        // place before activation; a call sent at creation would show up in the counter.
        object->SetActive(false);
        switchButton = object->AddComponent<SwitchButton>();
        switchButton->m_EnabledView = onView;
        switchButton->m_DisabledView = offView;
        switchButton->OnStateChange.Add([this] { ++changes; });
        object->SetActive(true);
    }
    // Both views are compared, so with both on or both off neither helper returns true.
    bool ShowsOn() const { return onView->ActiveSelf() && !offView->ActiveSelf(); }
    bool ShowsOff() const { return !onView->ActiveSelf() && offView->ActiveSelf(); }

    engine::TestWorld world;
    engine::GameObject* onView = nullptr;
    engine::GameObject* offView = nullptr;
    engine::Button* button = nullptr;
    SwitchButton* switchButton = nullptr;
    int changes = 0;
};

TEST_F(SwitchButtonTest, TakesItsOwnButtonAndShowsTheStateWhenCreated)
{
    EXPECT_TRUE(switchButton->m_Button.Is(button));
    EXPECT_TRUE(ShowsOff());
    EXPECT_EQ(changes, 0);
}

TEST_F(SwitchButtonTest, ClicksAndTheSetterTellTheListenersTheInitialStateAndResetDoNot)
{
    button->Press();
    EXPECT_TRUE(switchButton->Switch());
    EXPECT_TRUE(ShowsOn());
    EXPECT_EQ(changes, 1);

    switchButton->SetInitialState(false);
    EXPECT_TRUE(ShowsOff());
    switchButton->SetInitialState(true);
    EXPECT_TRUE(ShowsOn());
    switchButton->Reset();
    EXPECT_FALSE(switchButton->Switch());
    EXPECT_TRUE(ShowsOff());
    EXPECT_EQ(changes, 1);

    // Reset has already left the state false, so this sets the same value again.
    switchButton->SetSwitch(false);
    EXPECT_EQ(changes, 2) << "the setter fires even without a change";
    button->Press();
    EXPECT_TRUE(switchButton->Switch());
    EXPECT_EQ(changes, 3);
}

TEST_F(SwitchButtonTest, ListensOnlyWhileEnabledAndOnceAfterEveryEnable)
{
    switchButton->SetEnabled(false);
    button->Press();
    EXPECT_FALSE(switchButton->Switch());
    // A listener added twice by the two enables would flip twice on one click, ending at false
    // with two changes.
    switchButton->SetEnabled(true);
    switchButton->SetEnabled(false);
    switchButton->SetEnabled(true);
    button->Press();
    EXPECT_TRUE(switchButton->Switch()) << "one flip per click";
    EXPECT_EQ(changes, 1);
}
} // namespace
