/*
 * Gives layout groups their shared steps: collecting children, storing the totals the group asks
 * for, and turning alignment into positions. The horizontal calculation fills the list handed out
 * by RectChildren(), so it has to run before anything reads that list. Changes to padding or
 * alignment queue a rebuild, as does turning the group on or off.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/object/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine
{

void LayoutGroup::SetPadding(const RectOffset& padding)
{
    if (padding == m_Padding)
        return;
    m_Padding = padding;
    SetDirty();
}

void LayoutGroup::SetChildAlignment(TextAnchor alignment)
{
    if (alignment == m_ChildAlignment)
        return;
    m_ChildAlignment = alignment;
    SetDirty();
}

void LayoutGroup::CalculateLayoutInputHorizontal()
{
    // Only the horizontal pass refreshes the list; the vertical one does nothing here and leaves
    // it as it is.
    m_RectChildren.clear();
    for (const auto& child : GetGameObject()->Children())
        if (child->ActiveInHierarchy())
            if (auto* rect = RectTransform::From(child->GetTransform()); rect && !rect->Parts().IgnoresLayout())
                m_RectChildren.push_back(rect);
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis)
{
    m_TotalMin[axis] = totalMin;
    m_TotalPreferred[axis] = totalPreferred;
    m_TotalFlexible[axis] = totalFlexible;
}

float LayoutGroup::AlignmentOnAxis(int axis) const
{
    const int anchor = int(m_ChildAlignment);
    // Relies on anchors numbered row by row, three to a row: anchor 5 gives 5 % 3 = 2, so 1.0
    // across, and 5 / 3 = 1, so 0.5 down.
    return axis == 0 ? float(anchor % 3) * 0.5f : float(anchor / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) const
{
    const float required = requiredSpaceWithoutPadding + float(m_Padding.Along(axis));
    const float available = GetRectTransform()->GetRect().Size()[axis];
    const float surplus = available - required;
    // With 200 available, padding of 10 left and 20 right and content of 100, the surplus is 70,
    // and centred content starts at 10 + 35 = 45. A negative surplus shifts centred or end-aligned
    // content back past the padding.
    return float(axis == 0 ? m_Padding.left : m_Padding.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size)
{
    child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, position, size);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position)
{
    SetChildAlongAxis(child, axis, position, child.GetRect().Size()[axis]);
}

void LayoutGroup::SetDirty()
{
    if (RectTransform* rect = GetRectTransform(); rect && IsActive())
        LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

void LayoutGroup::OnEnable()
{
    SetDirty();
}

void LayoutGroup::OnDisable()
{
    // Bypasses SetDirty, whose IsActive() test could drop the request while the group is being
    // turned off.
    if (RectTransform* rect = GetRectTransform())
        LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

void LayoutGroup::OnRectTransformDimensionsChange()
{
    // Only the outermost group reacts: inner ones are laid out by it.
    const RectTransform* parent = GetRectTransform() ? GetRectTransform()->ParentRect() : nullptr;
    if (!parent || !parent->Parts().hasLayoutGroup)
        SetDirty();
}

} // namespace engine
