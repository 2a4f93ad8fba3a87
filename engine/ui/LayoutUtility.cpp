/*
 * Merges what the layout elements on one rect ask for into a single minimum, preferred and
 * flexible size. GetSizes settles each property separately, so the three results may come from
 * different components; the other getters run it in full and return one field.
 */
#include "engine/ui/LayoutUtility.h"

#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <limits>

namespace engine
{

LayoutUtility::Sizes LayoutUtility::GetSizes(const RectTransform& rect, int axis)
{
    // Per property: the highest priority with an opinion wins, ties take the largest value.
    struct Pick
    {
        float value = 0.f;
        // The lowest int lets the first real offer win whatever its priority, even a negative one.
        int priority = std::numeric_limits<int>::min();
        void Offer(float wanted, int elementPriority)
        {
            if (wanted < 0.f)
                return;
            // Offers of 50 at priority 0, then 30 and 40 at priority 1, leave 40: the 30 replaces
            // the 50 by priority, and the 40 wins the tie.
            if (elementPriority > priority || (elementPriority == priority && wanted > value))
            {
                priority = elementPriority;
                value = wanted;
            }
        }
    };
    Pick min, preferred, flexible;
    for (const ILayoutElement* element : rect.Parts().layoutElements)
    {
        const int priority = element->LayoutPriority();
        if (axis == 0)
        {
            min.Offer(element->MinWidth(), priority);
            preferred.Offer(element->PreferredWidth(), priority);
            flexible.Offer(element->FlexibleWidth(), priority);
        }
        else
        {
            min.Offer(element->MinHeight(), priority);
            preferred.Offer(element->PreferredHeight(), priority);
            flexible.Offer(element->FlexibleHeight(), priority);
        }
    }
    // A minimum of 80 with a preferred 50 gives a preferred 80.
    return {min.value, std::max(min.value, preferred.value), flexible.value};
}

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis)
{
    return GetSizes(rect, axis).min;
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis)
{
    return GetSizes(rect, axis).preferred;
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis)
{
    return GetSizes(rect, axis).flexible;
}

} // namespace engine
