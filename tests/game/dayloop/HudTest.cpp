/*
 * Drives the real HUD on a canvas of its own and checks its timed parts: the sliding tool panels,
 * the pop-ups, the Next button with the retry dialogue, and the make-up buttons. The fixture fixes
 * the screen size, wires the HUD while it is inactive and then wakes it. Each test calls the HUD
 * directly and steps the world to points just before and after a change is due. Button presses are
 * followed from the make-up panel's event to the HUD's own.
 */
#include "engine/core/Screen.h"
#include "engine/input/InputInjector.h"
#include "engine/object/Find.h"
#include "engine/object/GameObject.h"
#include "engine/testing/TestWorld.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/content/screens/DayLoopScreens.h"
#include "game/dayloop/ui/DiyMakeupView.h"
#include "game/dayloop/ui/GameplayView.h"

#include <gtest/gtest.h>

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace
{
// The HUD as the game builds it, shown on an overlay canvas of its own.
class Hud : public ::testing::Test
{
protected:
    Hud()
    {
        // The pop-up positions expected below follow from this size: the centre is (540, 960) and
        // the height 1920.
        engine::Screen::SetResolution(1080, 1920);
        engine::Canvas* canvas = UIBuild::OverlayCanvas("UI", 0);
        GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        // Wired while inactive, as the game scene does, so the HUD wakes with its references.
        canvas->GetGameObject()->SetActive(false);
        hud = DayLoopScreens::BuildHud(static_cast<engine::RectTransform*>(canvas->GetTransform()), shapes);
        hud->GetGameObject()->SetActive(true);
        canvas->GetGameObject()->SetActive(true);
        world.Step(); // the canvas takes the screen's size
    }

    // The pop-ups on screen: copies of the templates under the HUD itself.
    std::vector<engine::Transform*> PopUps() const
    {
        // Collected in child order. The tests count on later pop-ups coming later in this list.
        std::vector<engine::Transform*> shown;
        for (int i = 0; i < hud->GetTransform()->ChildCount(); ++i)
            if (engine::Transform* child = hud->GetTransform()->GetChild(i); child->GetGameObject()->Name().starts_with("PopUp"))
                shown.push_back(child);
        return shown;
    }

    engine::TestWorld world;
    ScreenKit::Shapes shapes;
    GameplayView* hud = nullptr;
};
} // namespace

TEST_F(Hud, ToolMenusSlideUpFromAThousandUnitsBelowInHalfASecond)
{
    // The menus are indexed by the numeric value of the tool type.
    engine::Transform* wax = hud->m_ToolsMenu[size_t(ToolType::Tool5)].Get();
    engine::Transform* mask = hud->m_ToolsMenu[size_t(ToolType::Tool4)].Get();
    // Taken before either panel has moved, so these are the resting places that the slides must
    // end on.
    const Vector3 waxAt = wax->LocalPosition(), maskAt = mask->LocalPosition();
    hud->ShowTool(ToolType::Tool5);
    EXPECT_NEAR(wax->LocalPosition().y, waxAt.y - GameplayView::PanelDrop, 0.01f);
    EXPECT_TRUE(wax->GetGameObject()->ActiveSelf());
    world.StepSeconds(0.25f);
    // Halfway through the slide the panel must be strictly between its start and its rest, which a
    // jump to either end would fail.
    EXPECT_GT(wax->LocalPosition().y, waxAt.y - GameplayView::PanelDrop);
    EXPECT_LT(wax->LocalPosition().y, waxAt.y);
    world.StepSeconds(0.3f);
    EXPECT_NEAR(wax->LocalPosition().y, waxAt.y, 0.01f);

    // The next tool's panel comes up while the last one drops away and is put back hidden.
    hud->ShowTool(ToolType::Tool4);
    world.StepSeconds(0.25f);
    // Still on its way down, as hiding it at once would leave it at its resting height.
    EXPECT_LT(wax->LocalPosition().y, waxAt.y);
    world.StepSeconds(0.3f);
    EXPECT_FALSE(wax->GetGameObject()->ActiveSelf());
    EXPECT_NEAR(wax->LocalPosition().y, waxAt.y, 0.01f) << "back where it rests";
    EXPECT_NEAR(mask->LocalPosition().y, maskAt.y, 0.01f);
    EXPECT_EQ(hud->m_CurrentTool.Get(), mask);
}

TEST_F(Hud, PopUpsWaitForTheTimerUnlessForcedAndAppearWhereTheFingerLastWas)
{
    hud->ShowTool(ToolType::Tool2);
    EXPECT_FALSE(hud->TimerToShowText(false)) << "a new tool gives 5 s";
    // The steps end at 4.9 s and 5.1 s, on either side of the 5 s wait.
    world.StepSeconds(4.9f);
    EXPECT_FALSE(hud->TimerToShowText(false));
    world.StepSeconds(0.2f);
    ASSERT_TRUE(hud->TimerToShowText(false));
    // Showing a pop-up starts a new wait of at least 3 s and less than 6 s, which is why the
    // unforced call a few frames later is refused.
    EXPECT_GE(hud->timerToShowExpressions, 3.f);
    EXPECT_LT(hud->timerToShowExpressions, 6.f);
    ASSERT_EQ(PopUps().size(), 1u);
    const Vector3 first = PopUps()[0]->Position();
    EXPECT_NEAR(first.x, 540.f, 1.f) << "before any touch: the screen's centre";
    EXPECT_NEAR(first.y, 960.f, 1.f);

    // A finger that touched and lifted: both forced pop-ups of one frame go where it was.
    engine::InputInjector::TouchDown(0, Vector2(300.f, 1100.f));
    engine::InputInjector::TouchUp(0, Vector2(300.f, 1100.f));
    world.Step(2);
    // The finger is already up, so the place must come from the last touch and not from a current
    // one.
    EXPECT_FALSE(hud->TimerToShowText(false));
    EXPECT_TRUE(hud->TimerToShowText(true));
    EXPECT_TRUE(hud->TimerToShowText(true));
    const auto popUps = PopUps();
    // The pop-up from the centre is still alive and comes first, so index 2 is the newer of the
    // two forced ones.
    ASSERT_EQ(popUps.size(), 3u);
    EXPECT_NEAR(popUps[2]->Position().x, 300.f, 1.f);
    EXPECT_NEAR(popUps[2]->Position().y, 1100.f, 1.f);

    // They rise towards the same height, fade, and are gone after 2 s.
    world.StepSeconds(GameplayView::PopUpSeconds);
    // The end height is a share of the screen height and does not depend on the start at 1100.
    EXPECT_NEAR(popUps[2]->Position().y, 1920.f * GameplayView::PopUpRiseTo, 1.f);
    EXPECT_LT(popUps[2]->GetGameObject()->GetComponentInChildren<engine::Graphic>()->GetColor().a, 0.02f);
    // Steps from the end of the animation to 0.1 s past the lifetime, by which time the earlier
    // pop-up is gone too.
    world.StepSeconds(GameplayView::PopUpLifetime - GameplayView::PopUpSeconds + 0.1f);
    EXPECT_TRUE(PopUps().empty());
}

TEST_F(Hud, EnablingAnActiveNextButtonKeepsItAsItIsAndTheRetryDialoguePlaysOnce)
{
    engine::Button* next = hud->m_NextButton.Get();
    hud->EnableNextButton(false);
    ASSERT_TRUE(next->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(next->IsInteractable());
    // Used as a marker: a call that set up the button again would make it interactable, as the
    // first one left it.
    next->SetInteractable(false);
    hud->EnableNextButton(true);
    EXPECT_FALSE(next->IsInteractable()) << "already active: nothing changes";
    hud->DisableNextButton();
    EXPECT_FALSE(next->GetGameObject()->ActiveSelf());

    hud->ShowRetryDialogue();
    EXPECT_FALSE(hud->m_RetryDailogueButton->GetGameObject()->ActiveSelf()) << "the button comes last";
    world.StepSeconds(0.5f);
    hud->ShowRetryDialogue(); // open already: the sequence is not started again
    // This makes 0.85 s since the first call. Had the second call started the sequence again, it
    // would be only 0.35 s in.
    world.StepSeconds(0.35f);
    EXPECT_TRUE(hud->m_RetryDailogueOuchText->ActiveSelf());
    EXPECT_TRUE(hud->m_RetryDailogueAngryIcon->ActiveSelf());
    EXPECT_TRUE(hud->m_RetryDailogueButton->GetGameObject()->ActiveSelf());
    hud->HideRetryDialogue();
    EXPECT_FALSE(hud->m_RetryDailogueObject->ActiveSelf());
}

TEST_F(Hud, TheMakeUpPanelGivesOnePressOneEventWhateverTheShadesBefore)
{
    DiyMakeupView* panel = hud->m_MakeupView.Get();
    panel->GetGameObject()->SetActive(true);
    std::vector<std::pair<int, int>> pressed;
    hud->m_ToolMenuButtonClicked.Add([&](int type, int index) { pressed.emplace_back(type, index); });
    const std::vector<engine::Color> three(3, engine::Color(0.8f, 0.2f, 0.4f, 1.f));
    const std::vector<engine::Color> six(6, engine::Color(0.2f, 0.4f, 0.8f, 1.f));
    // Going from six shades to three and back makes the panel fill the same buttons again. A
    // listener left over from an earlier round would show up as a second event for one press.
    for (const auto* shades : {&six, &three, &six})
        panel->CreateMakeUpButtons(*shades);
    ASSERT_GE(panel->m_MakeupColorButtons.size(), 6u);
    // There may be more buttons than shades; the ones beyond the sixth have to stay hidden.
    for (size_t i = 0; i < panel->m_MakeupColorButtons.size(); ++i)
        EXPECT_EQ(panel->m_MakeupColorButtons[i]->GetGameObject()->ActiveSelf(), i < 6) << "shade button " << i;
    std::vector<std::pair<int, int>> direct;
    panel->m_ToolMenuButtonClicked.Add([&](int type, int index) { direct.emplace_back(type, index); });
    panel->m_MakeupColorButtons[4]->onClick.Invoke();
    panel->m_MakeupBrushTypeButtons[1]->onClick.Invoke();
    ASSERT_EQ(direct.size(), 2u);
    // The first number tells the kind of button, 0 for a shade and 1 for a brush type, and the
    // second is its index.
    EXPECT_EQ(pressed, (std::vector<std::pair<int, int>>{{0, 4}, {1, 1}})) << "each press once, through the HUD";

    panel->CreateMakeUpButtons(three);
    pressed.clear();
    // Invoking the event directly goes past the button's hidden state, so the silence must come
    // from the panel's own wiring. Index 4 lies beyond the three shades.
    panel->m_MakeupColorButtons[4]->onClick.Invoke();
    EXPECT_TRUE(pressed.empty()) << "a hidden shade button answers nothing";
}
