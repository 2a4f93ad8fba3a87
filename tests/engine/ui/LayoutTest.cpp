/*
 * Checks where layout groups, grids and size fitters put their children. Each test builds a small
 * tree, steps the world once so that the layout runs, and compares the resulting rects; after a
 * change it steps again before reading. Positions are taken from world corners and turned into
 * offsets from the parent's top-left corner, so the expected values are plain sums of padding,
 * spacing and sizes.
 */
#include "UIFixture.h"

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <vector>

namespace engine::test
{
namespace
{

class LayoutTest : public UIFixture
{
protected:
    // Where a child sits inside its parent, measured from the parent's top-left corner, y down.
    static Rect PlaceInParent(const RectTransform& child)
    {
        // Corner 1 is the top left; 0 is the bottom left and 2 the top right. World y grows
        // upwards, so the child's top is subtracted from the parent's to get a y that grows
        // downwards.
        const Vector3 parentTopLeft = child.ParentRect()->GetWorldCorners()[1];
        const auto corners = child.GetWorldCorners();
        return Rect(corners[1].x - parentTopLeft.x, parentTopLeft.y - corners[1].y, corners[2].x - corners[1].x,
                    corners[1].y - corners[0].y);
    }

    // The minimum width is set to half the preferred one, which the case that is too narrow
    // depends on. A flexible width of -1 counts as not set: such a child takes no spare room of
    // its own accord.
    RectTransform* Child(RectTransform* parent, float preferredWidth, float flexibleWidth = -1.f)
    {
        RectTransform* rect = MakeBox("Child", {0.f, 0.f}, {30.f, 30.f}, parent);
        LayoutElement* element = Add<LayoutElement>(rect);
        element->SetPreferredWidth(preferredWidth);
        element->SetMinWidth(preferredWidth / 2.f);
        element->SetPreferredHeight(40.f);
        element->SetFlexibleWidth(flexibleWidth);
        return rect;
    }
};

TEST_F(LayoutTest, HorizontalGroupSharesTheWidthByMinPreferredAndFlexibleSizes)
{
    // Padding and gaps take 10 + 20 + 2 * 10 = 50 and the preferred widths 350, so a group 600
    // wide has 200 to spare. Centring moves the children by half of that, from 10 to 110. Force
    // expand gives each child 200 / 3, and a single flexible child takes all 200 and grows to 400.
    struct Case
    {
        const char* what;
        float groupWidth;
        bool forceExpand;
        TextAnchor alignment;
        float flexibleOfMiddle;
        std::vector<float> xs, widths;
    };
    // Padding 10 left and 20 right, spacing 10; preferred widths 100, 200, 50 (minimums half).
    const Case cases[] = {
        {"preferred sizes from the left", 600.f, false, TextAnchor::UpperLeft, -1.f, {10, 120, 330}, {100, 200, 50}},
        {"preferred sizes centred", 600.f, false, TextAnchor::UpperCenter, -1.f, {110, 220, 430}, {100, 200, 50}},
        {"spare room shared by force expand", 600.f, true, TextAnchor::UpperLeft, -1.f,
         {10, 120 + 200.f / 3, 330 + 400.f / 3}, {100 + 200.f / 3, 200 + 200.f / 3, 50 + 200.f / 3}},
        {"spare room to the only flexible child", 600.f, false, TextAnchor::UpperLeft, 1.f, {10, 120, 530},
         {100, 400, 50}},
        {"too narrow: half way from minimum to preferred", 30.f + 20.f + 175.f + 87.5f, false, TextAnchor::UpperLeft,
         -1.f, {10, 95, 255}, {75, 150, 37.5f}},
    };
    // In the narrow case the group is 312.5 wide, which leaves 262.5 for the children. That is
    // half way between their minimums, 175, and their preferred widths, 350, so each gets three
    // quarters of its preferred width: 75, 150 and 37.5.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        RectTransform* group = MakeBox("Group", {0.f, 0.f}, {c.groupWidth, 100.f});
        auto* layout = Add<HorizontalLayoutGroup>(group);
        // The order is left, right, top, bottom; the top value is the y = 5 checked below.
        layout->SetPadding({10, 20, 5, 5});
        layout->SetSpacing(10.f);
        layout->SetChildForceExpandWidth(c.forceExpand);
        // Otherwise the children could be stretched over the group's height instead of keeping
        // their preferred 40.
        layout->SetChildForceExpandHeight(false);
        layout->SetChildAlignment(c.alignment);
        // The elements of a braced list are evaluated from left to right, so the children are
        // created in the order of the expected values.
        RectTransform* children[] = {Child(group, 100.f), Child(group, 200.f, c.flexibleOfMiddle), Child(group, 50.f)};
        world.Step();
        for (size_t i = 0; i < 3; ++i)
        {
            const Rect placed = PlaceInParent(*children[i]);
            EXPECT_NEAR(placed.x, c.xs[i], 0.01f) << i;
            EXPECT_NEAR(placed.width, c.widths[i], 0.01f) << i;
            EXPECT_NEAR(placed.y, 5.f, 0.01f) << i;
            EXPECT_NEAR(placed.height, 40.f, 0.01f) << i;
        }
        Object::DestroyImmediate(group->GetGameObject());
    }
}

TEST_F(LayoutTest, NestedGroupsAndFittersFollowChangesOnTheNextFrame)
{
    // A column that fits its height to two rows of two boxes each.
    RectTransform* column = MakeRect("Column", Root(), {0.5f, 1.f}, {0.5f, 1.f}, {0.5f, 1.f}, {0.f, 0.f}, {400.f, 10.f});
    auto* vertical = Add<VerticalLayoutGroup>(column);
    vertical->SetSpacing(8.f);
    vertical->SetPadding({0, 0, 4, 6});
    vertical->SetChildForceExpandHeight(false);
    // Just the height is fitted; the width stays at the 400 given above.
    Add<ContentSizeFitter>(column)->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    std::vector<RectTransform*> boxes;
    for (int row = 0; row < 2; ++row)
    {
        RectTransform* line = MakeBox("Row", {0.f, 0.f}, {10.f, 10.f}, column);
        Add<HorizontalLayoutGroup>(line)->SetChildForceExpandWidth(false);
        for (int i = 0; i < 2; ++i)
            boxes.push_back(Child(line, 50.f));
    }
    world.Step();
    // Top padding, row, spacing, row and bottom padding add up to 98, replacing the height of 10
    // it was made with.
    EXPECT_FLOAT_EQ(column->GetRect().height, 4.f + 40.f + 8.f + 40.f + 6.f);
    EXPECT_NEAR(PlaceInParent(*boxes[1]).x, 50.f, 0.01f);
    // The parent of the last box is the second row.
    EXPECT_NEAR(PlaceInParent(*boxes[3]->ParentRect()).y, 4.f + 40.f + 8.f, 0.01f);

    boxes[0]->GetGameObject()->GetComponent<LayoutElement>()->SetPreferredWidth(120.f);
    // A change two levels down has to travel up through the row to the column within one step. The
    // row is as high as its tallest box, 100, so the column becomes 158.
    boxes[2]->GetGameObject()->GetComponent<LayoutElement>()->SetPreferredHeight(100.f);
    world.Step();
    EXPECT_NEAR(PlaceInParent(*boxes[1]).x, 120.f, 0.01f);
    EXPECT_FLOAT_EQ(column->GetRect().height, 4.f + 40.f + 8.f + 100.f + 6.f);

    // Hidden or ignoring children leave no gap.
    boxes[0]->GetGameObject()->SetActive(false);
    world.Step();
    EXPECT_NEAR(PlaceInParent(*boxes[1]).x, 0.f, 0.01f);
    boxes[0]->GetGameObject()->SetActive(true);
    // Unlike the hidden case before, the box stays active here; the row just places its neighbour
    // as if it were not there.
    boxes[0]->GetGameObject()->GetComponent<LayoutElement>()->SetIgnoreLayout(true);
    world.Step();
    EXPECT_NEAR(PlaceInParent(*boxes[1]).x, 0.f, 0.01f);
}

TEST_F(LayoutTest, GridWithFixedColumnsSizedToItsContent)
{
    RectTransform* board = MakeBox("Board", {0.f, 0.f}, {10.f, 10.f});
    auto* grid = Add<GridLayoutGroup>(board);
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(5);
    grid->SetCellSize({112.f, 112.f});
    grid->SetSpacing({10.f, 10.f});
    auto* fitter = Add<ContentSizeFitter>(board);
    fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 23; ++i)
        cells.push_back(MakeBox("Cell", {0.f, 0.f}, {1.f, 1.f}, board));
    world.Step();
    // 23 cells in 5 columns need 5 rows, the last one partly filled. Each side is 5 * 112 + 4 * 10
    // = 600.
    EXPECT_EQ(board->GetRect().Size(), Vector2(600.f, 600.f));
    EXPECT_EQ(PlaceInParent(*cells[0]), Rect(0.f, 0.f, 112.f, 112.f));
    // 7 = 1 * 5 + 2 puts this cell in row 1, column 2, both counted from 0. A column or row starts
    // every 112 + 10 = 122 units.
    EXPECT_EQ(PlaceInParent(*cells[7]), Rect(2 * 122.f, 122.f, 112.f, 112.f));
    EXPECT_EQ(PlaceInParent(*cells[22]), Rect(2 * 122.f, 4 * 122.f, 112.f, 112.f));

    grid->SetStartCorner(GridLayoutGroup::Corner::LowerRight);
    world.Step();
    // Starting from the lower right puts cell 0 in the last column and the last row.
    EXPECT_EQ(PlaceInParent(*cells[0]), Rect(4 * 122.f, 4 * 122.f, 112.f, 112.f));
    grid->SetStartAxis(GridLayoutGroup::Axis::Vertical);
    grid->SetStartCorner(GridLayoutGroup::Corner::UpperLeft);
    world.Step();
    // Filling downwards, the first column takes cells 0 to 4, so cell 7 is in column 1, row 2.
    EXPECT_EQ(PlaceInParent(*cells[7]), Rect(1 * 122.f, 2 * 122.f, 112.f, 112.f));
}

TEST_F(LayoutTest, TextAsksForItsPreferredSize)
{
    RectTransform* label = MakeBox("Label", {0.f, 0.f}, {10.f, 10.f});
    Text* text = Add<Text>(label);
    text->SetFontSize(40);
    // Keeps the text from wrapping at the box's starting width of 10, so its preferred width grows
    // with the text.
    text->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    text->SetText("Wide label");
    auto* fitter = Add<ContentSizeFitter>(label);
    fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    world.Step();
    // Compared with the text's own answer and not with fixed numbers, so the test does not depend
    // on the metrics of the font.
    EXPECT_FLOAT_EQ(label->GetRect().width, text->PreferredWidth());
    EXPECT_FLOAT_EQ(label->GetRect().height, text->PreferredHeight());
    const float before = label->GetRect().width;
    text->SetText("Wide label, wider");
    world.Step();
    EXPECT_GT(label->GetRect().width, before);
}

} // namespace
} // namespace engine::test
