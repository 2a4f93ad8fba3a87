#pragma once
#include "engine/object/Component.h"

// Marks the root of the interface; the reference holders of run-time screens are found beneath it.
class UIManager : public engine::Component
{
    ENGINE_COMPONENT(UIManager)
};
