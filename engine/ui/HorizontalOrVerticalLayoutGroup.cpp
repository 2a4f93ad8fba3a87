#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include "engine/ui/LayoutUtility.h"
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
    if (flag == value)
        return;
    flag = value;
    SetDirty();
}

void HorizontalOrVerticalLayoutGroup::ChildSizes(const RectTransform& child, int axis, float& min, float& preferred,
                                                 float& flexible) const
{
    if (m_ChildControl[axis])
    {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    else
    {
        min = preferred = child.GetRect().Size()[axis];
        flexible = 0.f;
    }
    if (m_ChildForceExpand[axis])
        flexible = std::max(flexible, 1.f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool vertical)
{
    const float padding = float(Padding().Along(axis));
    float totalMin = padding;
    float totalPreferred = padding;
    float totalFlexible = 0.f;
    const bool across = vertical != (axis == 1);
    for (const RectTransform* child : RectChildren())
    {
        float min = 0.f, preferred = 0.f, flexible = 0.f;
        ChildSizes(*child, axis, min, preferred, flexible);
        if (across)
        {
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
        totalMin -= m_Spacing;
        totalPreferred -= m_Spacing;
    }
    SetLayoutInputForAxis(totalMin, std::max(totalMin, totalPreferred), totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool vertical)
{
    const float size = GetRectTransform()->GetRect().Size()[axis];
    const bool control = m_ChildControl[axis];
    const float alignment = AlignmentOnAxis(axis);
    const bool across = vertical != (axis == 1);
    std::vector<RectTransform*> children = RectChildren();
    if (m_Reverse)
        std::reverse(children.begin(), children.end());

    if (across)
    {
        const float inner = size - float(Padding().Along(axis));
        for (RectTransform* child : children)
        {
            float min = 0.f, preferred = 0.f, flexible = 0.f;
            ChildSizes(*child, axis, min, preferred, flexible);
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
    if (TotalMin(axis) != TotalPreferred(axis))
        minToPreferred = std::clamp((size - TotalMin(axis)) / (TotalPreferred(axis) - TotalMin(axis)), 0.f, 1.f);
    for (RectTransform* child : children)
    {
        float min = 0.f, preferred = 0.f, flexible = 0.f;
        ChildSizes(*child, axis, min, preferred, flexible);
        const float childSize = min + (preferred - min) * minToPreferred + flexible * flexibleMultiplier;
        if (control)
            SetChildAlongAxis(*child, axis, position, childSize);
        else
            SetChildAlongAxis(*child, axis, position + (childSize - child->GetRect().Size()[axis]) * alignment);
        position += childSize + m_Spacing;
    }
}

} // namespace engine
