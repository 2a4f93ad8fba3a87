#pragma once
#include "engine/object/Behaviour.h"

// A male customer's beard, below the face. The beard rig fills it in; the hub and the in-level
// controller only hold it.
class CharacterBeard : public engine::Behaviour
{
    ENGINE_COMPONENT(CharacterBeard)
};
