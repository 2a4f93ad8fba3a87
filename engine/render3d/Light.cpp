/*
 * Keeps enabled lights in a shared list of raw pointers, which the destructor also leaves so none
 * dangles.
 */
#include "engine/render3d/Light.h"

#include "engine/render3d/InstanceList.h"

namespace engine
{

Light::~Light()
{
    InstanceList<Light>::Remove(this);
}

const std::vector<Light*>& Light::Active()
{
    return InstanceList<Light>::Items();
}

void Light::OnEnable()
{
    InstanceList<Light>::Add(this);
}

void Light::OnDisable()
{
    InstanceList<Light>::Remove(this);
}

} // namespace engine
