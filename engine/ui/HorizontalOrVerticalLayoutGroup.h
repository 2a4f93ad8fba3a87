#pragma once
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutUtility.h"

#include <vector>

namespace engine
{

// Lines its children up along one axis with spacing between them. With "control" set for an
// axis it sizes the children from their min, preferred and flexible sizes; with "force expand"
// every child counts as flexible, so spare room is shared out.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup
{
public:
    void CalculateLayoutInputHorizontal() override
    {
        LayoutGroup::CalculateLayoutInputHorizontal();
        CalcAlongAxis(0);
    }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1); }

    float Spacing() const { return m_Spacing; }
    void SetSpacing(float spacing);
    bool ChildForceExpandWidth() const { return m_ChildForceExpand[0]; }
    void SetChildForceExpandWidth(bool expand) { SetFlag(m_ChildForceExpand[0], expand); }
    bool ChildForceExpandHeight() const { return m_ChildForceExpand[1]; }
    void SetChildForceExpandHeight(bool expand) { SetFlag(m_ChildForceExpand[1], expand); }
    bool ChildControlWidth() const { return m_ChildControl[0]; }
    void SetChildControlWidth(bool control) { SetFlag(m_ChildControl[0], control); }
    bool ChildControlHeight() const { return m_ChildControl[1]; }
    void SetChildControlHeight(bool control) { SetFlag(m_ChildControl[1], control); }
    bool ReverseArrangement() const { return m_Reverse; }
    void SetReverseArrangement(bool reverse) { SetFlag(m_Reverse, reverse); }

protected:
    // `vertical`: the children run along the vertical axis.
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : m_Vertical(vertical) {}

private:
    void CalcAlongAxis(int axis);
    void SetChildrenAlongAxis(int axis);
    void SetFlag(bool& flag, bool value);
    LayoutUtility::Sizes ChildSizes(const RectTransform& child, int axis) const;

    bool m_Vertical = false;
    float m_Spacing = 0.f;
    bool m_ChildForceExpand[2] = {true, true};
    bool m_ChildControl[2] = {true, true};
    bool m_Reverse = false;
    // The children's sizes found by the calculation of each axis, used again to place them.
    std::vector<LayoutUtility::Sizes> m_Sizes[2];
};

} // namespace engine
