#include "engine/ui/LayoutUtility.h"

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <limits>

namespace engine
{

namespace
{
template <class Property> float LayoutProperty(const RectTransform& rect, Property property, float fallback)
{
    float value = fallback;
    int priority = std::numeric_limits<int>::min();
    for (const auto& component : rect.GetGameObject()->Components())
    {
        const auto* element = dynamic_cast<const ILayoutElement*>(component.get());
        const auto* behaviour = dynamic_cast<const Behaviour*>(component.get());
        if (!element || (behaviour && !behaviour->IsActiveAndEnabled()))
            continue;
        const float wanted = property(*element);
        if (wanted < 0.f)
            continue;
        const int elementPriority = element->LayoutPriority();
        if (elementPriority > priority)
        {
            priority = elementPriority;
            value = wanted;
        }
        else if (elementPriority == priority && wanted > value)
        {
            value = wanted;
        }
    }
    return value;
}
} // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis)
{
    return axis == 0 ? LayoutProperty(rect, [](const ILayoutElement& e) { return e.MinWidth(); }, 0.f)
                     : LayoutProperty(rect, [](const ILayoutElement& e) { return e.MinHeight(); }, 0.f);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis)
{
    const float preferred =
        axis == 0 ? LayoutProperty(rect, [](const ILayoutElement& e) { return e.PreferredWidth(); }, 0.f)
                  : LayoutProperty(rect, [](const ILayoutElement& e) { return e.PreferredHeight(); }, 0.f);
    return std::max(GetMinSize(rect, axis), preferred);
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis)
{
    return axis == 0 ? LayoutProperty(rect, [](const ILayoutElement& e) { return e.FlexibleWidth(); }, 0.f)
                     : LayoutProperty(rect, [](const ILayoutElement& e) { return e.FlexibleHeight(); }, 0.f);
}

} // namespace engine
