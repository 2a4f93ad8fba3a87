/*
 * Finds the rect a layout change must be rebuilt from, and runs the rebuild itself.
 * MarkLayoutForRebuild climbs to the topmost group and queues it with UISystem;
 * ForceRebuildLayoutImmediate works on the spot, alternating Calculate, which gathers sizes, and
 * Control, which applies them. Both use s_RebuildDepth, which blocks queueing during a pass.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/object/GameObject.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIParts.h"
#include "engine/ui/UISystem.h"

#include <vector>

namespace engine
{

namespace
{
// A count rather than a flag, so a rebuild nested in another does not lift the outer one's block
// when it ends.
int s_RebuildDepth = 0;

template <class F> void ForEachActiveChild(const RectTransform& rect, F&& visit)
{
    for (const auto& child : rect.GetGameObject()->Children())
        if (child->ActiveInHierarchy())
            if (auto* childRect = RectTransform::From(child->GetTransform()))
                visit(*childRect);
}

void Calculate(RectTransform& rect, bool horizontal)
{
    // A rect without layout elements ends the walk: nothing below it feeds this layout.
    if (rect.Parts().layoutElements.empty())
        return;
    // Children go first because a group's own totals can depend on theirs.
    ForEachActiveChild(rect, [horizontal](RectTransform& child) { Calculate(child, horizontal); });
    for (ILayoutElement* element : rect.Parts().layoutElements)
        horizontal ? element->CalculateLayoutInputHorizontal() : element->CalculateLayoutInputVertical();
}

void Control(RectTransform& rect, bool horizontal)
{
    const UIParts& parts = rect.Parts();
    if (!parts.HasLayoutController())
        return;
    // Fitters size their own rect before groups place the children inside it.
    for (ILayoutController* controller : parts.selfControllers)
        horizontal ? controller->SetLayoutHorizontal() : controller->SetLayoutVertical();
    for (ILayoutController* controller : rect.Parts().groupControllers)
        horizontal ? controller->SetLayoutHorizontal() : controller->SetLayoutVertical();
    ForEachActiveChild(rect, [horizontal](RectTransform& child) { Control(child, horizontal); });
}
} // namespace

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect)
{
    if (s_RebuildDepth > 0 || !rect.GetGameObject())
        return;
    RectTransform* root = &rect;
    // With group A above group B above the rect, the root becomes A; a plain rect between A and B
    // would stop the climb at B.
    while (RectTransform* parent = root->ParentRect())
    {
        if (!parent->Parts().hasLayoutGroup)
            break;
        root = parent;
    }
    // With no group above it and no controller of its own, the rect has nothing to lay out.
    if (root == &rect && !root->Parts().HasLayoutController())
        return;
    UISystem::Get().QueueLayout(*root);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect)
{
    ++s_RebuildDepth;
    const UIParts::Freeze freeze;
    // Widths are applied before heights are calculated, so a height that depends on the width, as
    // with wrapped text, can use the final one.
    Calculate(rect, true);
    Control(rect, true);
    Calculate(rect, false);
    Control(rect, false);
    --s_RebuildDepth;
}

bool LayoutRebuilder::IsRebuilding()
{
    return s_RebuildDepth > 0;
}

} // namespace engine
