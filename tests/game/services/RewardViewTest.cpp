/*
 * Builds a reward popup by hand, shows it with an amount and closes it by an injected touch on its
 * button. The OnClose listener notes whether the popup is still active when called, which proves
 * the order: tell the owner first, hide second.
 */
#include "engine/core/Screen.h"
#include "engine/input/InputInjector.h"
#include "engine/object/GameObject.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/ui/UIBuild.h"
#include "game/services/ui/RewardView.h"
#include "game/services/ui/RewardViewRefs.h"

#include <gtest/gtest.h>

namespace
{
using namespace engine;

TEST(RewardView, ShowsTheAmountAndTellsItsOwnerBeforeItHides)
{
    TestWorld world;
    Screen::SetResolution(1080, 1920);
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    auto* canvas = static_cast<RectTransform*>(UIBuild::OverlayCanvas("Canvas", 0)->GetTransform());
    RectTransform* panel = UIBuild::Rect("Popup", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {600.f, 400.f});
    GameObject* popup = panel->GetGameObject();
    // Hidden before the view is added, so that its references are in place by the time Display
    // first shows it.
    popup->SetActive(false);
    auto* refs = popup->AddComponent<RewardViewRefs>();
    refs->m_CashAmountText = UIBuild::Label(UIBuild::Rect("Cash", panel, {0.5f, 1.f}, {0.5f, 1.f}, {0.5f, 1.f}, {0.f, -40.f}, {400.f, 120.f}),
                                            "", 80, Color::white);
    RectTransform* close = UIBuild::Rect("Close", panel, {0.5f, 0.f}, {0.5f, 0.f}, {0.5f, 0.f}, {0.f, 40.f}, {300.f, 120.f});
    UIBuild::Fill(close, Color::white);
    refs->m_CloseButton = close->GetGameObject()->AddComponent<Button>();
    auto* view = popup->AddComponent<RewardView>();
    view->m_Refs = refs;
    view->m_UIObject = panel;

    std::vector<bool> shownWhenTold;
    view->OnClose.Add([&] { shownWhenTold.push_back(popup->ActiveSelf()); });
    // The second round proves the popup can be reopened. If each Display added another click
    // handler, two rounds would give 1 + 2 = 3 calls instead of 2.
    for (int cycle = 0; cycle < 2; ++cycle)
    {
        view->SetRewardAmount(100);
        view->Display();
        world.Step();
        EXPECT_EQ(refs->m_CashAmountText->GetText(), "100");
        const auto corners = close->GetWorldCorners();
        // Corners 0 and 2 are diagonal, so their mean is the middle. At canvas scale 1 the panel's
        // bottom edge is at 960 - 200 = 760, the button spans 800 to 920, and the touch lands at
        // (540, 860).
        const Vector2 centre((corners[0].x + corners[2].x) / 2.f, (corners[0].y + corners[2].y) / 2.f);
        InputInjector::TouchDown(0, centre);
        InputInjector::TouchUp(0, centre);
        world.Step(2);
        EXPECT_FALSE(popup->ActiveSelf());
    }
    EXPECT_EQ(shownWhenTold, (std::vector<bool>{true, true})) << "told once per close, while still shown";
}
} // namespace
