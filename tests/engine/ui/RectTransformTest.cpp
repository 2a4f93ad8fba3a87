/*
 * Checks how anchors, pivot, anchored position and size delta become a local rect and world
 * corners, and how writing offsets, a world position or a parent feeds back into them. The rects
 * hang under the fixture's canvas, whose centre is world (540, 960), and are compared with values
 * worked out by hand from the parent's size. No frame is stepped: results are read straight after
 * the write.
 */
#include "UIFixture.h"

#include "engine/object/Instantiate.h"

namespace engine::test
{
namespace
{

class RectTransformTest : public UIFixture
{
};

TEST_F(RectTransformTest, AnchorsPivotAndPositionPlaceTheRectInItsParent)
{
    // The parent: 400 x 200, its pivot at the bottom left, placed at canvas (100, 50).
    RectTransform* parent = MakeRect("Parent", Root(), Vector2(0.5f), Vector2(0.5f), {0.f, 0.f}, {100.f, 50.f},
                                     {400.f, 200.f});
    const Vector3 parentOrigin(540.f + 100.f, 960.f + 50.f, 0.f); // world position of its bottom left
    struct Case
    {
        const char* what;
        Vector2 anchorMin, anchorMax, pivot, position, size;
        Rect expectedRect;          // local, around the pivot
        Vector2 expectedBottomLeft; // world, relative to the parent's bottom left
    };
    // The size is the parent's size times the anchor span, plus the size delta. For "stretched
    // with margins" that is 400 - 20 = 380 by 200 - 40 = 160; the pivot sits at the parent's
    // centre, so the bottom left is at 200 - 190 = 10 and 100 - 80 = 20.
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10.f, 20.f}, {50.f, 40.f},
         Rect(-25.f, -20.f, 50.f, 40.f), {200.f + 10.f - 25.f, 100.f + 20.f - 20.f}},
        {"stretched with margins", {0.f, 0.f}, {1.f, 1.f}, {0.5f, 0.5f}, {0.f, 0.f}, {-20.f, -40.f},
         Rect(-190.f, -80.f, 380.f, 160.f), {10.f, 20.f}},
        {"top left corner", {0.f, 1.f}, {0.f, 1.f}, {0.f, 1.f}, {5.f, -5.f}, {30.f, 30.f},
         Rect(0.f, -30.f, 30.f, 30.f), {5.f, 200.f - 5.f - 30.f}},
        {"bottom right corner", {1.f, 0.f}, {1.f, 0.f}, {1.f, 0.f}, {-10.f, 10.f}, {60.f, 20.f},
         Rect(-60.f, 0.f, 60.f, 20.f), {400.f - 10.f - 60.f, 10.f}},
        {"stretched across the top, pivot at the top", {0.f, 1.f}, {1.f, 1.f}, {0.5f, 1.f}, {0.f, 0.f},
         {0.f, 50.f}, Rect(-200.f, -50.f, 400.f, 50.f), {0.f, 150.f}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        RectTransform* rect = MakeRect(c.what, parent, c.anchorMin, c.anchorMax, c.pivot, c.position, c.size);
        EXPECT_EQ(rect->GetRect(), c.expectedRect);
        const Vector3 bottomLeft = rect->GetWorldCorners()[0] - parentOrigin;
        EXPECT_NEAR(bottomLeft.x, c.expectedBottomLeft.x, 1e-3f);
        EXPECT_NEAR(bottomLeft.y, c.expectedBottomLeft.y, 1e-3f);
    }
}

TEST_F(RectTransformTest, ChildrenFollowTheirParentsSizeAndOffsetsEditTheEdges)
{
    RectTransform* parent = MakeBox("Parent", {0.f, 0.f}, {400.f, 200.f});
    RectTransform* fill = MakeRect("Fill", parent, {0.f, 0.f}, {1.f, 1.f}, Vector2(0.5f), {0.f, 0.f}, {-10.f, -10.f});
    RectTransform* corner = MakeRect("Corner", parent, {1.f, 1.f}, {1.f, 1.f}, {1.f, 1.f}, {0.f, 0.f}, {20.f, 20.f});

    parent->SetSizeDelta({600.f, 300.f});
    EXPECT_EQ(fill->GetRect().Size(), Vector2(590.f, 290.f));
    // The anchor is the parent's top right, half of 600 x 300 away from its centred pivot. The
    // local position follows the parent's size while the anchored position stays zero.
    EXPECT_EQ(Vector2(corner->LocalPosition()), Vector2(300.f, 150.f));
    EXPECT_EQ(corner->AnchoredPosition(), Vector2(0.f));

    // Each offset runs from an anchor corner to the rect's matching corner, so positive minimums
    // and negative maximums shrink it: 600 - 20 - 40 = 540 wide, 300 - 30 - 50 = 220 high.
    fill->SetOffsetMin({20.f, 30.f});
    fill->SetOffsetMax({-40.f, -50.f});
    EXPECT_EQ(fill->GetRect().Size(), Vector2(600.f - 60.f, 300.f - 80.f));
    EXPECT_EQ(fill->OffsetMin(), Vector2(20.f, 30.f));
    EXPECT_EQ(fill->OffsetMax(), Vector2(-40.f, -50.f));

    // With anchors spanning the parent's 600 units, a width of 100 needs a size delta of 100 - 600
    // = -500; a delta of 100 would give 700.
    fill->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100.f);
    EXPECT_FLOAT_EQ(fill->GetRect().width, 100.f);
    fill->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 10.f, 40.f);
    EXPECT_FLOAT_EQ(fill->GetWorldCorners()[1].y, parent->GetWorldCorners()[1].y - 10.f);
    EXPECT_FLOAT_EQ(fill->GetRect().height, 40.f);
}

TEST_F(RectTransformTest, WritingTheWorldPositionMovesTheAnchoredPosition)
{
    RectTransform* parent = MakeBox("Parent", {0.f, 0.f}, {400.f, 200.f});
    // Anchored to the parent's bottom left, which lies (200, 100) below and left of its centre.
    RectTransform* rect = MakeRect("Child", parent, {0.f, 0.f}, {0.f, 0.f}, Vector2(0.5f), {50.f, 50.f}, {10.f, 10.f});
    rect->SetPosition({540.f, 960.f, 0.f}); // the parent's centre
    EXPECT_EQ(rect->AnchoredPosition(), Vector2(200.f, 100.f));

    // Re-parenting without keeping the world position keeps the anchored values instead.
    RectTransform* other = MakeBox("Other", {-300.f, 0.f}, {100.f, 100.f});
    rect->SetParent(other, false);
    EXPECT_EQ(rect->AnchoredPosition(), Vector2(200.f, 100.f));
    EXPECT_EQ(Vector2(rect->LocalPosition()), Vector2(-50.f + 200.f, -50.f + 100.f));
    rect->SetParent(parent, true);
    EXPECT_EQ(Vector2(rect->Position()), Vector2(540.f - 300.f + 150.f, 960.f + 50.f));
}

TEST_F(RectTransformTest, ACopyUnderAnotherParentFitsThatParent)
{
    RectTransform* small = MakeBox("Small", {0.f, 0.f}, {100.f, 100.f});
    RectTransform* large = MakeBox("Large", {0.f, 0.f}, {500.f, 300.f});
    RectTransform* item = MakeRect("Item", small, {0.f, 0.f}, {1.f, 1.f}, Vector2(0.5f), {0.f, 0.f}, {-10.f, -10.f});
    // The copy takes over anchors and size delta, not the size: 100 - 10 = 90 under Small becomes
    // 500 - 10 = 490 by 300 - 10 = 290 here, leaving a margin of 5 on each side.
    GameObject* copy = Instantiate(*item->GetGameObject(), large);
    auto* copyRect = static_cast<RectTransform*>(copy->GetTransform());
    EXPECT_EQ(copyRect->GetRect().Size(), Vector2(490.f, 290.f));
    EXPECT_EQ(copyRect->GetWorldCorners()[0], large->GetWorldCorners()[0] + Vector3(5.f, 5.f, 0.f));
}

} // namespace
} // namespace engine::test
