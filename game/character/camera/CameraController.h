#pragma once
#include "engine/object/Behaviour.h"

// The camera rig that frames the salon, the customer and each tool. The rig itself comes with
// the camera work; the in-level controller already holds it.
class CameraController : public engine::Behaviour
{
    ENGINE_COMPONENT(CameraController)
};
