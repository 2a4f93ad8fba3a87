/*
 * Keeps enabled volumes in a shared instance list, from which Global() picks the first that has a
 * profile.
 */
#include "engine/render3d/effects/PostProcessVolume.h"

#include "engine/render3d/InstanceList.h"

namespace engine
{

PostProcessVolume::~PostProcessVolume()
{
    // Repeats OnDisable's removal so the list holds no pointer to a destroyed volume.
    InstanceList<PostProcessVolume>::Remove(this);
}

void PostProcessVolume::OnEnable()
{
    InstanceList<PostProcessVolume>::Add(this);
}

void PostProcessVolume::OnDisable()
{
    InstanceList<PostProcessVolume>::Remove(this);
}

PostProcessVolume* PostProcessVolume::Global()
{
    for (PostProcessVolume* volume : InstanceList<PostProcessVolume>::Items())
        if (volume->profile)
            return volume;
    return nullptr;
}

} // namespace engine
