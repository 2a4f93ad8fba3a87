/*
 * Finds the object's rect transform by passing its transform to RectTransform::From.
 */
#include "engine/ui/UIBehaviour.h"

#include "engine/ui/RectTransform.h"

namespace engine
{

RectTransform* UIBehaviour::GetRectTransform() const
{
    return RectTransform::From(GetTransform());
}

} // namespace engine
