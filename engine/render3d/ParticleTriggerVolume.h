#pragma once
#include "engine/math/MathTypes.h"

namespace engine
{

// A volume a particle system can test its particles against (the physics colliders are ones).
class ParticleTriggerVolume
{
public:
    virtual ~ParticleTriggerVolume() = default;
    // Whether the world-space point lies inside; a disabled volume holds nothing.
    virtual bool ContainsWorldPoint(const Vector3& point) const = 0;
};

} // namespace engine
