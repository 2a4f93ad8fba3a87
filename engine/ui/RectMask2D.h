#pragma once
#include "engine/ui/RectClipper.h"

namespace engine
{

// Clips its own object's graphic and everything below to its rect; needs no graphic of its own.
class RectMask2D : public RectClipper
{
    ENGINE_COMPONENT(RectMask2D)
};

} // namespace engine
