/*
 * Checks a panel that slides sideways until the button nearest to a centre mark lies on that mark.
 * With the mark at x = 0, a button at x is centred when the panel stands at -x. The component
 * places the panel by its start button, then moves it a little each frame unless a drag is in
 * progress.
 */
#include "engine/object/GameObject.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ui/ScrollRectSnap.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using engine::GameObject;
using engine::RectTransform;

RectTransform* MakeRect(const char* name, engine::Transform* parent, float x)
{
    auto* rect = static_cast<RectTransform*>(GameObject::Create<RectTransform>(name, parent)->GetTransform());
    rect->SetAnchoredPosition({x, 0.f});
    return rect;
}

// A centre mark at x = 0 and a panel whose first child is a label, then the buttons.
struct Row
{
    Row(const std::vector<float>& buttonXs, int startButton)
    {
        RectTransform* root = MakeRect("Root", nullptr, 0.f);
        center = MakeRect("Center", root, 0.f);
        panel = MakeRect("Panel", root, 0.f);
        // Must come first among the panel's children, as the first child is not counted as a
        // button. At x = 0 it would otherwise be the nearest one when the panel starts at 0.
        MakeRect("Label", panel, 0.f);
        for (float x : buttonXs)
            MakeRect("Button", panel, x);
        snap = root->GetGameObject()->AddComponent<ScrollRectSnap>();
        // These fields are set after the component is added, so the world must not be stepped
        // before the Row is complete.
        snap->panel = panel;
        snap->container = panel->GetGameObject();
        snap->center = center;
        snap->startButton = startButton;
    }
    RectTransform* center;
    RectTransform* panel;
    ScrollRectSnap* snap;
};

TEST(ScrollRectSnapTest, StartsAtTheStartButtonAndSettlesOnTheNearestWithTiesToTheLater)
{
    struct Case
    {
        const char* what;
        std::vector<float> buttonXs;
        int startButton;
        float startX;
        int nearest;
        float settledX;
    };
    // The start position follows the start button's number, not the real spacing: 3 gives -160
    // even with buttons at 110 and 210. There both are 50 from the mark, and the later one wins,
    // so the panel ends at -210.
    const Case cases[] = {
        {"default start, already centred", {80.f, 160.f, 240.f}, 3, -160.f, 1, -160.f},
        {"start 1 settles on the first button", {80.f, 160.f, 240.f}, 1, 0.f, 0, -80.f},
        {"a tie goes to the later button", {110.f, 210.f}, 3, -160.f, 1, -210.f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        engine::TestWorld world;
        Row row(c.buttonXs, c.startButton);
        world.Step(1, 1e-4f); // a frame too short for the panel to move far
        EXPECT_NEAR(row.panel->AnchoredPosition().x, c.startX, 0.1f);
        EXPECT_EQ(row.snap->bttn.size(), c.buttonXs.size()) << "the container's first child is no button";
        EXPECT_EQ(row.snap->NearestButton(), c.nearest);
        world.StepSeconds(2.f);
        EXPECT_EQ(row.panel->AnchoredPosition().x, c.settledX) << "lands exactly once close";
    }
}

TEST(ScrollRectSnapTest, StandsStillWhileDraggedAndMovesOnAfterwards)
{
    engine::TestWorld world;
    Row row({80.f, 160.f, 240.f}, 1);
    world.Step();
    EXPECT_LT(row.panel->AnchoredPosition().x, 0.f) << "moving towards the first button";
    row.snap->StartDrag();
    // From -37 the first button is 43 away and the second 123, so after the drag the panel goes on
    // to -80.
    row.panel->SetAnchoredPosition({-37.f, 0.f});
    world.Step(10);
    EXPECT_EQ(row.panel->AnchoredPosition().x, -37.f);
    row.snap->EndDrag();
    world.StepSeconds(2.f);
    EXPECT_EQ(row.panel->AnchoredPosition().x, -80.f);
}
} // namespace
