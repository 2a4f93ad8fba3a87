#pragma once
#include "engine/object/Component.h"
#include "engine/render3d/Mesh.h"

#include <memory>

namespace engine
{

// Holds the mesh a MeshRenderer draws. GetMesh() gives this filter its own copy of the shared
// mesh the first time it is asked (named "<name> Instance"); copies of the object share the
// mesh until they ask for their own.
class MeshFilter : public Component
{
    ENGINE_COMPONENT(MeshFilter)
public:
    MeshFilter() = default;
    MeshFilter(const MeshFilter& other) : Component(other), m_Mesh(other.m_Mesh) {}

    const std::shared_ptr<Mesh>& SharedMesh() const { return m_Mesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);

    std::shared_ptr<Mesh> GetMesh();
    // Takes the mesh as this filter's own.
    void SetMesh(std::shared_ptr<Mesh> mesh);

private:
    std::shared_ptr<Mesh> m_Mesh;
    bool m_OwnsMesh = false;
};

} // namespace engine
