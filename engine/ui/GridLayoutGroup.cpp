/*
 * Sizes and places the children of a layout group as equal cells in a grid. The two calculate
 * methods report how much room the grid wants, and the two set methods then act on the size it was
 * given. The vertical calculation reads the width of the rect, so the horizontal pass has to be
 * finished by then. No cell is positioned before SetLayoutVertical, which works out columns and
 * rows again from the final rect. The setters mark the layout dirty and move nothing themselves.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine
{

namespace
{
int CeilDiv(int count, int per)
{
    // Not (count + per - 1) / per: `per` is INT_MAX when cells of no size fit without end.
    return per > 0 ? count / per + (count % per != 0 ? 1 : 0) : count;
}

// How many cells of `cell` with `spacing` fit in `length`.
int CellsThatFit(float length, float cell, float spacing)
{
    if (cell + spacing <= 0.f)
        return INT_MAX;
    // The last cell has no spacing after it, so one spacing is added to the length: 320 with cells
    // of 100 and spacing 10 gives 330 / 110 = 3. The 0.001 keeps a rounding error from losing a
    // cell that fits exactly. At least one cell is reported even when the length is too short for
    // it.
    return std::max(1, int(std::floor((length + spacing + 0.001f) / (cell + spacing))));
}
} // namespace

void GridLayoutGroup::SetStartCorner(Corner corner)
{
    m_StartCorner = corner;
    SetDirty();
}

void GridLayoutGroup::SetStartAxis(Axis axis)
{
    m_StartAxis = axis;
    SetDirty();
}

void GridLayoutGroup::SetCellSize(const Vector2& size)
{
    m_CellSize = size;
    SetDirty();
}

void GridLayoutGroup::SetSpacing(const Vector2& spacing)
{
    m_Spacing = spacing;
    SetDirty();
}

void GridLayoutGroup::SetConstraint(Constraint constraint)
{
    m_Constraint = constraint;
    SetDirty();
}

void GridLayoutGroup::SetConstraintCount(int count)
{
    // A count of at least 1 keeps the divisions into lines meaningful and gives the grid a column
    // or row to fill.
    m_ConstraintCount = std::max(1, count);
    SetDirty();
}

void GridLayoutGroup::CalculateLayoutInputHorizontal()
{
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int count = int(RectChildren().size());
    int minColumns = 1;
    int preferredColumns = 1;
    if (m_Constraint == Constraint::FixedColumnCount)
        minColumns = preferredColumns = m_ConstraintCount;
    else if (m_Constraint == Constraint::FixedRowCount)
        minColumns = preferredColumns = CeilDiv(count, m_ConstraintCount);
    else
        preferredColumns = int(std::ceil(std::sqrt(float(count))));
    const float padding = float(Padding().Horizontal());
    // Each column brings one spacing and the surplus one is taken off: padding 20 and 3 columns of
    // 100 with spacing 10 give 20 + 330 - 10 = 340.
    const auto width = [&](int columns) { return padding + (m_CellSize.x + m_Spacing.x) * float(columns) - m_Spacing.x; };
    SetLayoutInputForAxis(width(minColumns), width(preferredColumns), -1.f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical()
{
    const int count = int(RectChildren().size());
    int rows = 1;
    if (m_Constraint == Constraint::FixedColumnCount)
        rows = CeilDiv(count, m_ConstraintCount);
    else if (m_Constraint == Constraint::FixedRowCount)
        rows = m_ConstraintCount;
    else
    {
        // The number of rows follows from the columns that fit the current width, so a stale width
        // would give a wrong height.
        const float width = GetRectTransform()->GetRect().width - float(Padding().Horizontal());
        rows = CeilDiv(count, CellsThatFit(width, m_CellSize.x, m_Spacing.x));
    }
    const float height = float(Padding().Vertical()) + (m_CellSize.y + m_Spacing.y) * float(rows) - m_Spacing.y;
    SetLayoutInputForAxis(height, height, -1.f, 1);
}

void GridLayoutGroup::SetLayoutHorizontal()
{
    // Cells are placed on both axes at once, in the vertical pass, when the size is known.
    for (RectTransform* child : RectChildren())
    {
        // Both anchors sit on one point, the upper left corner, so the size delta alone sets the
        // size of the child.
        child->SetAnchors({0.f, 1.f}, {0.f, 1.f});
        child->SetSizeDelta(m_CellSize);
    }
}

void GridLayoutGroup::SetLayoutVertical()
{
    PlaceCells();
}

void GridLayoutGroup::PlaceCells()
{
    const int count = int(RectChildren().size());
    // The clamps below need an upper bound of at least 1, which an empty grid would not give.
    if (count == 0)
        return;
    const Rect& rect = GetRectTransform()->GetRect();
    int columns = 1;
    int rows = 1;
    if (m_Constraint == Constraint::FixedColumnCount)
    {
        columns = m_ConstraintCount;
        rows = std::max(1, CeilDiv(count, columns));
    }
    else if (m_Constraint == Constraint::FixedRowCount)
    {
        rows = m_ConstraintCount;
        columns = std::max(1, CeilDiv(count, rows));
    }
    else
    {
        columns = CellsThatFit(rect.width - float(Padding().Horizontal()), m_CellSize.x, m_Spacing.x);
        rows = CellsThatFit(rect.height - float(Padding().Vertical()), m_CellSize.y, m_Spacing.y);
    }
    const bool alongRows = m_StartAxis == Axis::Horizontal;
    const int perLine = alongRows ? columns : rows;
    int usedColumns = 0;
    int usedRows = 0;
    if (alongRows)
    {
        // Only the lines in use count for alignment, and the clamp also brings an INT_MAX from
        // CellsThatFit down to the number of children.
        usedColumns = std::clamp(columns, 1, count);
        usedRows = std::clamp(rows, 1, CeilDiv(count, perLine));
    }
    else
    {
        usedRows = std::clamp(rows, 1, count);
        usedColumns = std::clamp(columns, 1, CeilDiv(count, perLine));
    }
    const Vector2 required(float(usedColumns) * m_CellSize.x + float(usedColumns - 1) * m_Spacing.x,
                           float(usedRows) * m_CellSize.y + float(usedRows - 1) * m_Spacing.y);
    const Vector2 start(StartOffset(0, required.x), StartOffset(1, required.y));
    const bool fromRight = m_StartCorner == Corner::UpperRight || m_StartCorner == Corner::LowerRight;
    const bool fromBottom = m_StartCorner == Corner::LowerLeft || m_StartCorner == Corner::LowerRight;
    for (int i = 0; i < count; ++i)
    {
        // Index i runs along a line first, then on to the next one. With 7 children in 3 columns
        // and 3 used rows, child 3 gets column 0, row 1; starting from the right turns that into
        // column 2.
        int column = alongRows ? i % perLine : i / perLine;
        int row = alongRows ? i / perLine : i % perLine;
        if (fromRight)
            column = usedColumns - 1 - column;
        if (fromBottom)
            row = usedRows - 1 - row;
        RectTransform& child = *RectChildren()[size_t(i)];
        SetChildAlongAxis(child, 0, start.x + (m_CellSize.x + m_Spacing.x) * float(column), m_CellSize.x);
        SetChildAlongAxis(child, 1, start.y + (m_CellSize.y + m_Spacing.y) * float(row), m_CellSize.y);
    }
}

} // namespace engine
