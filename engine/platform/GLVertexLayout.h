#pragma once
#include "engine/math/MathTypes.h"

namespace engine
{

// The attribute slots shared by every program and vertex buffer.
enum GLAttribute : unsigned
{
    kAttributePosition = 0,
    kAttributeNormal = 1,
    kAttributeUv = 2,
    kAttributeColor = 3,
};

// One vertex of the streamed geometry (sprites, lines, particles, UI, the developer panels).
struct GLStreamVertex
{
    Vector3 position;
    Vector2 uv;
    Vector4 color;
};

} // namespace engine
