/*
 * Narrows the object's transform with a checked cast, so callers must test the result.
 */
#include "game/core/ui/BaseUIScreenRefs.h"

engine::RectTransform* BaseUIScreenRefs::rectTransform() const
{
    return dynamic_cast<engine::RectTransform*>(GetTransform());
}
