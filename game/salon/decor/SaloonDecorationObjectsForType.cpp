/*
 * Passes the component's scene references through a remap, down into each item's object list; the
 * shared materials are left as they are.
 */
#include "game/salon/decor/SaloonDecorationObjectsForType.h"

#include "engine/render3d/ParticleSystem.h"

void SaloonDecorationObjectsForType::RemapReferences(const engine::ReferenceRemap& remap)
{
    for (DecorObjectsList& item : objectsList)
        for (auto& object : item.objects)
            remap(object);
    remap(patternWall);
    for (auto& system : particles)
        remap(system);
    remap(cameraAngleTransform);
}
