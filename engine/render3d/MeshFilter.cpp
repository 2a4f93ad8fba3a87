/*
 * Keeps one mesh pointer and a flag for whether it is private: GetMesh() replaces a shared mesh
 * with a copy once, so edits made through its result leave other holders of the shared mesh
 * untouched.
 */
#include "engine/render3d/MeshFilter.h"

namespace engine
{

void MeshFilter::SetSharedMesh(std::shared_ptr<Mesh> mesh)
{
    m_Mesh = std::move(mesh);
    m_OwnsMesh = false;
}

std::shared_ptr<Mesh> MeshFilter::GetMesh()
{
    if (!m_OwnsMesh)
    {
        auto copy = m_Mesh ? std::make_shared<Mesh>(*m_Mesh) : std::make_shared<Mesh>();
        copy->SetName((m_Mesh ? m_Mesh->Name() : std::string()) + " Instance");
        m_Mesh = std::move(copy);
        m_OwnsMesh = true;
    }
    return m_Mesh;
}

void MeshFilter::SetMesh(std::shared_ptr<Mesh> mesh)
{
    m_Mesh = std::move(mesh);
    m_OwnsMesh = true;
}

} // namespace engine
