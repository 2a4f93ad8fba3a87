/*
 * Walks the mesh filters under this object and destroys the objects whose mesh volume is
 * negligible.
 */
#include "game/character/face/EyebrowOptimisation.h"

#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/render3d/MeshFilter.h"
#include "game/core/Utils.h"

void EyebrowOptimisation::CalculateVolumeAndRemoveTooSmallMesh()
{
    const std::vector<engine::MeshFilter*> filters =
        GetGameObject()->GetComponentsInChildren<engine::MeshFilter>();
    // Where parents are listed before their children, going backwards handles a child before its
    // parent's removal can take it along.
    for (auto filter = filters.rbegin(); filter != filters.rend(); ++filter)
    {
        const std::shared_ptr<engine::Mesh>& mesh = (*filter)->SharedMesh();
        // A filter without a mesh is kept.
        if (mesh && Utils::VolumeOfMesh(*mesh) < 1e-10f)
        {
            engine::Debug::Log("Removed");
            engine::Object::DestroyImmediate((*filter)->GetGameObject());
        }
    }
}
