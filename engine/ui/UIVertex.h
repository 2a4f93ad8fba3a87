#pragma once
#include "engine/math/Color32.h"
#include "engine/math/MathTypes.h"

namespace engine
{

// One vertex of a UI mesh. A graphic builds its mesh in its own local space (units of its
// rect); the canvas update moves the vertices to world space for the draw list.
struct UIVertex
{
    Vector3 position{0.f};
    Color32 color{255, 255, 255, 255};
    Vector2 uv0{0.f};
};

} // namespace engine
