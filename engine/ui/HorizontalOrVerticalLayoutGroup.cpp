/*
 * Lays children out in a row or column, one axis at a time. For each axis a calculation pass
 * stores the sizes of the children and reports their totals, and a placement pass shares the real
 * size of the rect out from those same numbers. On the axis the children run along, sizes and
 * spacing add up; on the other one the largest child decides.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine
{

void HorizontalOrVerticalLayoutGroup::SetSpacing(float spacing)
{
    if (spacing == m_Spacing)
        return;
    m_Spacing = spacing;
    SetDirty();
}

void HorizontalOrVerticalLayoutGroup::SetFlag(bool& flag, bool value)
{
    // The flag is a reference to one of the members, so the comparison here spares a new layout
    // when the value stays the same.
    if (flag == value)
        return;
    flag = value;
    SetDirty();
}

LayoutUtility::Sizes HorizontalOrVerticalLayoutGroup::ChildSizes(const RectTransform& child, int axis) const
{
    LayoutUtility::Sizes sizes;
    if (m_ChildControl[axis])
        sizes = LayoutUtility::GetSizes(child, axis);
    else
        sizes.min = sizes.preferred = child.GetRect().Size()[axis];
    if (m_ChildForceExpand[axis])
        sizes.flexible = std::max(sizes.flexible, 1.f);
    return sizes;
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis)
{
    const float padding = float(Padding().Along(axis));
    float totalMin = padding;
    float totalPreferred = padding;
    float totalFlexible = 0.f;
    // True when this axis is not the one the children run along: for a row that is axis 1, for a
    // column axis 0.
    const bool across = m_Vertical != (axis == 1);
    std::vector<LayoutUtility::Sizes>& sizes = m_Sizes[axis];
    sizes.clear();
    for (const RectTransform* child : RectChildren())
    {
        sizes.push_back(ChildSizes(*child, axis));
        const auto [min, preferred, flexible] = sizes.back();
        if (across)
        {
            // Two children with min 10 and 30, padding 20 and spacing 5 give a min of 20 + 30 = 50
            // here, but 20 + 10 + 30 + 5 = 65 along the line.
            totalMin = std::max(min + padding, totalMin);
            totalPreferred = std::max(preferred + padding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        }
        else
        {
            totalMin += min + m_Spacing;
            totalPreferred += preferred + m_Spacing;
            totalFlexible += flexible;
        }
    }
    if (!across && !RectChildren().empty())
    {
        // Spacing belongs between children only, so the one added after the last child is taken
        // off again.
        totalMin -= m_Spacing;
        totalPreferred -= m_Spacing;
    }
    SetLayoutInputForAxis(totalMin, std::max(totalMin, totalPreferred), totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis)
{
    const float size = GetRectTransform()->GetRect().Size()[axis];
    const bool control = m_ChildControl[axis];
    const float alignment = AlignmentOnAxis(axis);
    const bool across = m_Vertical != (axis == 1);
    const std::vector<RectTransform*>& children = RectChildren();
    // Sizes are stored by child index, so a list of another length cannot be used and is
    // calculated anew, together with the totals.
    if (m_Sizes[axis].size() != children.size())
        CalcAlongAxis(axis);
    const size_t count = children.size();
    // The child at place i along the axis, first to last (or last to first when reversed).
    const auto at = [&](size_t i) { return m_Reverse ? count - 1 - i : i; };

    if (across)
    {
        const float inner = size - float(Padding().Along(axis));
        for (size_t i = 0; i < count; ++i)
        {
            RectTransform* child = children[at(i)];
            const auto [min, preferred, flexible] = m_Sizes[axis][at(i)];
            // A flexible child fills the inner size, others stop at preferred: with 80 inside, min
            // 20 and preferred 50 the result is 80 or 50. The min wins even if it sticks out of
            // the rect.
            const float space = std::clamp(inner, min, flexible > 0.f ? size : preferred);
            const float start = StartOffset(axis, space);
            if (control)
                SetChildAlongAxis(*child, axis, start, space);
            else
                SetChildAlongAxis(*child, axis, start + (space - child->GetRect().Size()[axis]) * alignment);
        }
        return;
    }

    float position = float(axis == 0 ? Padding().left : Padding().top);
    float flexibleMultiplier = 0.f;
    const float surplus = size - TotalPreferred(axis);
    if (surplus > 0.f)
    {
        if (TotalFlexible(axis) == 0.f)
            position = StartOffset(axis, TotalPreferred(axis) - float(Padding().Along(axis)));
        else
            flexibleMultiplier = surplus / TotalFlexible(axis);
    }
    float minToPreferred = 0.f;
    // Below the preferred total all children grow from min by the same fraction: size 150 between
    // totals 100 and 200 gives 0.5, so a child of 20 to 60 gets 40. Equal totals are left out
    // because they would divide by zero.
    if (TotalMin(axis) != TotalPreferred(axis))
        minToPreferred = std::clamp((size - TotalMin(axis)) / (TotalPreferred(axis) - TotalMin(axis)), 0.f, 1.f);
    for (size_t i = 0; i < count; ++i)
    {
        RectTransform* child = children[at(i)];
        const auto [min, preferred, flexible] = m_Sizes[axis][at(i)];
        const float childSize = min + (preferred - min) * minToPreferred + flexible * flexibleMultiplier;
        if (control)
            SetChildAlongAxis(*child, axis, position, childSize);
        else
            SetChildAlongAxis(*child, axis, position + (childSize - child->GetRect().Size()[axis]) * alignment);
        position += childSize + m_Spacing;
    }
}

} // namespace engine
