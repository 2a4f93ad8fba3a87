/*
 * Looks the MeshFilter up on every call instead of caching it, and with no mesh reports zero-size
 * bounds at the object's position, or at the origin without a transform.
 */
#include "engine/render3d/MeshRenderer.h"

#include "engine/object/GameObject.h"
#include "engine/render3d/MeshFilter.h"

namespace engine
{

MeshFilter* MeshRenderer::GetMeshFilter() const
{
    return GetGameObject() ? GetGameObject()->GetComponent<MeshFilter>() : nullptr;
}

Bounds MeshRenderer::GetBounds() const
{
    const MeshFilter* filter = GetMeshFilter();
    if (!filter || !filter->SharedMesh())
        return Bounds(GetTransform() ? GetTransform()->Position() : Vector3(0.f), Vector3(0.f));
    return LocalToWorldBounds(filter->SharedMesh()->GetBounds());
}

} // namespace engine
