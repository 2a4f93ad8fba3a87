/*
 * Passes the element's changes to LayoutRebuilder, and does nothing without a RectTransform.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine
{

void LayoutElement::SetDirty()
{
    if (RectTransform* rect = GetRectTransform())
        LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

} // namespace engine
