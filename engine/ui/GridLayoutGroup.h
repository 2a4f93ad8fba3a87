#pragma once
#include "engine/ui/LayoutGroup.h"

namespace engine
{

// Places its children in cells of one size, row by row (or column by column) from a corner.
// The number of columns or rows can be fixed; otherwise as many fit as the rect allows.
class GridLayoutGroup : public LayoutGroup
{
    ENGINE_COMPONENT(GridLayoutGroup)
public:
    enum class Corner
    {
        UpperLeft,
        UpperRight,
        LowerLeft,
        LowerRight,
    };
    enum class Axis
    {
        Horizontal,
        Vertical,
    };
    enum class Constraint
    {
        Flexible,
        FixedColumnCount,
        FixedRowCount,
    };

    Corner StartCorner() const { return m_StartCorner; }
    void SetStartCorner(Corner corner);
    Axis StartAxis() const { return m_StartAxis; }
    void SetStartAxis(Axis axis);
    const Vector2& CellSize() const { return m_CellSize; }
    void SetCellSize(const Vector2& size);
    const Vector2& Spacing() const { return m_Spacing; }
    void SetSpacing(const Vector2& spacing);
    Constraint GetConstraint() const { return m_Constraint; }
    void SetConstraint(Constraint constraint);
    int ConstraintCount() const { return m_ConstraintCount; }
    void SetConstraintCount(int count); // at least 1

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    void PlaceCells();

    Corner m_StartCorner = Corner::UpperLeft;
    Axis m_StartAxis = Axis::Horizontal;
    Vector2 m_CellSize{100.f, 100.f};
    Vector2 m_Spacing{0.f, 0.f};
    Constraint m_Constraint = Constraint::Flexible;
    int m_ConstraintCount = 2;
};

} // namespace engine
