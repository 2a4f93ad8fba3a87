#pragma once
#include "engine/math/MathTypes.h"

namespace engine
{

class Camera;

// A component that can refuse a pointer hit on the graphics at or below its object: masks
// outside their rect, canvas groups that do not block, images with an alpha threshold.
class ICanvasRaycastFilter
{
public:
    virtual ~ICanvasRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(const Vector2& screenPoint, const Camera* eventCamera) const = 0;
};

} // namespace engine
