#include "engine/render3d/SkinnedMeshRenderer.h"

#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"

#include <string>

namespace engine
{

SkinnedMeshRenderer::SkinnedMeshRenderer(const SkinnedMeshRenderer& other)
    : Renderer(other), m_Mesh(other.m_Mesh), m_Weights(other.m_Weights)
{
}

void SkinnedMeshRenderer::SetSharedMesh(std::shared_ptr<Mesh> mesh)
{
    m_Mesh = std::move(mesh);
    m_Weights.resize(size_t(m_Mesh ? m_Mesh->BlendShapeCount() : 0), 0.f);
    ++m_WeightsVersion;
    Touch();
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const
{
    return index >= 0 && index < int(m_Weights.size()) ? m_Weights[size_t(index)] : 0.f;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight)
{
    if (index == -1)
        return;
    const int count = m_Mesh ? m_Mesh->BlendShapeCount() : 0;
    if (index < 0 || index >= count)
    {
        const std::string owner = GetGameObject() ? GetGameObject()->Name() : std::string("?");
        Debug::LogError("SkinnedMeshRenderer.SetBlendShapeWeight on " + owner + ": index " +
                        std::to_string(index) + " is outside the mesh's " + std::to_string(count) +
                        " blend shapes");
        return;
    }
    // The mesh may have gained shapes after it was given to this renderer.
    if (m_Weights.size() < size_t(count))
        m_Weights.resize(size_t(count), 0.f);
    if (m_Weights[size_t(index)] == weight)
        return;
    m_Weights[size_t(index)] = weight;
    ++m_WeightsVersion;
    Touch();
}

void SkinnedMeshRenderer::BakeMesh(Mesh& mesh) const
{
    if (!m_Mesh)
    {
        mesh.Clear();
        return;
    }
    m_Mesh->ApplyBlendShapes(m_Weights, mesh);
}

const Mesh& SkinnedMeshRenderer::DeformedMesh() const
{
    if (!m_Deformed)
        m_Deformed = std::make_unique<Mesh>();
    const std::int64_t source = m_Mesh ? m_Mesh->InstanceId() : 0;
    const std::uint64_t sourceVersion = m_Mesh ? m_Mesh->Version() : 0;
    if (source != m_DeformedFrom || sourceVersion != m_DeformedMeshVersion ||
        m_WeightsVersion != m_DeformedWeightsVersion)
    {
        BakeMesh(*m_Deformed);
        m_DeformedFrom = source;
        m_DeformedMeshVersion = sourceVersion;
        m_DeformedWeightsVersion = m_WeightsVersion;
    }
    return *m_Deformed;
}

Bounds SkinnedMeshRenderer::GetBounds() const
{
    if (!m_Mesh)
        return Bounds(GetTransform() ? GetTransform()->Position() : Vector3(0.f), Vector3(0.f));
    return LocalToWorldBounds(m_Mesh->GetBounds());
}

} // namespace engine
