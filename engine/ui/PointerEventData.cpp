/*
 * Gets the event camera from the module stored in a raycast result, or null when the result has no
 * module.
 */
#include "engine/ui/PointerEventData.h"

#include "engine/ui/GraphicRaycaster.h"

namespace engine
{

Camera* PointerEventData::EnterEventCamera() const
{
    return pointerCurrentRaycast.module ? pointerCurrentRaycast.module->EventCamera() : nullptr;
}

Camera* PointerEventData::PressEventCamera() const
{
    return pointerPressRaycast.module ? pointerPressRaycast.module->EventCamera() : nullptr;
}

} // namespace engine
