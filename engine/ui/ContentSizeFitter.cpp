/*
 * Resizes its own rect, one axis at a time, to the minimum or preferred size that LayoutUtility
 * reports. Mode changes, enabling, disabling and changes of the rect's dimensions only mark the
 * layout for rebuild; the resizing itself happens when the layout calls SetLayoutHorizontal and
 * SetLayoutVertical.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine
{

void ContentSizeFitter::SetHorizontalFit(FitMode mode)
{
    m_Fit[0] = mode;
    SetDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode mode)
{
    m_Fit[1] = mode;
    SetDirty();
}

void ContentSizeFitter::Fit(int axis)
{
    RectTransform* rect = GetRectTransform();
    if (!rect || m_Fit[axis] == FitMode::Unconstrained)
        return;
    // Axis 0 is horizontal and 1 vertical, here as in m_Fit.
    const float size = m_Fit[axis] == FitMode::MinSize ? LayoutUtility::GetMinSize(*rect, axis)
                                                       : LayoutUtility::GetPreferredSize(*rect, axis);
    rect->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

void ContentSizeFitter::SetDirty()
{
    if (RectTransform* rect = GetRectTransform())
        LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

} // namespace engine
