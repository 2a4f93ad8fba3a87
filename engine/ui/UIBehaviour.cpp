#include "engine/ui/UIBehaviour.h"

#include "engine/ui/RectTransform.h"

namespace engine
{

RectTransform* UIBehaviour::GetRectTransform() const
{
    return dynamic_cast<RectTransform*>(GetTransform());
}

} // namespace engine
