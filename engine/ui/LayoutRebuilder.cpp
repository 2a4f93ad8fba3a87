#include "engine/ui/LayoutRebuilder.h"

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

#include <vector>

namespace engine
{

namespace
{
int s_RebuildDepth = 0;

bool IsLive(const Component* component)
{
    const auto* behaviour = dynamic_cast<const Behaviour*>(component);
    return !behaviour || behaviour->IsActiveAndEnabled();
}

template <class T> bool HasLive(const RectTransform* rect)
{
    if (!rect)
        return false;
    for (const auto& component : rect->GetGameObject()->Components())
        if (dynamic_cast<T*>(component.get()) && IsLive(component.get()))
            return true;
    return false;
}

template <class T> void CollectLive(const RectTransform& rect, std::vector<T*>& found)
{
    found.clear();
    for (const auto& component : rect.GetGameObject()->Components())
        if (T* typed = dynamic_cast<T*>(component.get()); typed && IsLive(component.get()))
            found.push_back(typed);
}

template <class F> void ForEachActiveChild(const RectTransform& rect, F&& visit)
{
    for (const auto& child : rect.GetGameObject()->Children())
        if (child->ActiveInHierarchy())
            if (auto* childRect = dynamic_cast<RectTransform*>(child->GetTransform()))
                visit(*childRect);
}

void Calculate(RectTransform& rect, bool horizontal)
{
    std::vector<ILayoutElement*> elements;
    CollectLive(rect, elements);
    // A rect without layout elements ends the walk: nothing below it feeds this layout.
    if (elements.empty())
        return;
    ForEachActiveChild(rect, [horizontal](RectTransform& child) { Calculate(child, horizontal); });
    for (ILayoutElement* element : elements)
        horizontal ? element->CalculateLayoutInputHorizontal() : element->CalculateLayoutInputVertical();
}

void Control(RectTransform& rect, bool horizontal)
{
    std::vector<ILayoutController*> controllers;
    CollectLive(rect, controllers);
    if (controllers.empty())
        return;
    // Fitters size their own rect before groups place the children inside it.
    for (bool self : {true, false})
        for (ILayoutController* controller : controllers)
            if ((dynamic_cast<ILayoutSelfController*>(controller) != nullptr) == self)
                horizontal ? controller->SetLayoutHorizontal() : controller->SetLayoutVertical();
    ForEachActiveChild(rect, [horizontal](RectTransform& child) { Control(child, horizontal); });
}
} // namespace

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect)
{
    if (s_RebuildDepth > 0 || !rect.GetGameObject())
        return;
    RectTransform* root = &rect;
    while (RectTransform* parent = root->ParentRect())
    {
        if (!HasLive<ILayoutGroup>(parent))
            break;
        root = parent;
    }
    if (root == &rect && !HasLive<ILayoutController>(root))
        return;
    UISystem::Get().QueueLayout(*root);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect)
{
    ++s_RebuildDepth;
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
