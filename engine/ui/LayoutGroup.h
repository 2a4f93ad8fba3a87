#pragma once
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/TextGenerator.h"
#include "engine/ui/UIBehaviour.h"

#include <vector>

namespace engine
{

class RectTransform;

struct RectOffset
{
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    int Horizontal() const { return left + right; }
    int Vertical() const { return top + bottom; }
    int Along(int axis) const { return axis == 0 ? Horizontal() : Vertical(); }
    bool operator==(const RectOffset&) const = default;
};

// Base of the groups that place their active children (those not ignoring layout): keeps the
// padding and the alignment of the children inside it, and the sizes the group itself asks for.
class LayoutGroup : public UIBehaviour, public ILayoutElement, public ILayoutGroup
{
public:
    const RectOffset& Padding() const { return m_Padding; }
    void SetPadding(const RectOffset& padding);
    TextAnchor ChildAlignment() const { return m_ChildAlignment; }
    void SetChildAlignment(TextAnchor alignment);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override {}
    float MinWidth() const override { return m_TotalMin[0]; }
    float PreferredWidth() const override { return m_TotalPreferred[0]; }
    float FlexibleWidth() const override { return m_TotalFlexible[0]; }
    float MinHeight() const override { return m_TotalMin[1]; }
    float PreferredHeight() const override { return m_TotalPreferred[1]; }
    float FlexibleHeight() const override { return m_TotalFlexible[1]; }
    int LayoutPriority() const override { return 0; }

    void OnEnable() override;
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override;

protected:
    const std::vector<RectTransform*>& RectChildren() const { return m_RectChildren; }
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    float TotalMin(int axis) const { return m_TotalMin[axis]; }
    float TotalPreferred(int axis) const { return m_TotalPreferred[axis]; }
    float TotalFlexible(int axis) const { return m_TotalFlexible[axis]; }
    // 0 start, 0.5 middle, 1 end of the axis (the top is the start vertically).
    float AlignmentOnAxis(int axis) const;
    // Where content of this size starts along the axis, padding and alignment counted.
    float StartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // Puts the child `position` from the start edge (left or top) and gives it `size`.
    static void SetChildAlongAxis(RectTransform& child, int axis, float position, float size);
    // The same, keeping the child's own size.
    static void SetChildAlongAxis(RectTransform& child, int axis, float position);
    void SetDirty();

private:
    RectOffset m_Padding;
    TextAnchor m_ChildAlignment = TextAnchor::UpperLeft;
    std::vector<RectTransform*> m_RectChildren;
    float m_TotalMin[2] = {0.f, 0.f};
    float m_TotalPreferred[2] = {0.f, 0.f};
    float m_TotalFlexible[2] = {0.f, 0.f};
};

} // namespace engine
