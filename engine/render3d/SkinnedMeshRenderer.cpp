/*
 * Deforms a mesh on the CPU: BakeMesh applies the blend shape weights, then SkinMatrices and
 * ApplyBones move the vertices with the bones. DeformedMesh keeps one baked result and bakes again
 * when the mesh, its version, the weights version or the bone matrices differ from the last bake.
 * Setting the mesh, bones or weights raises m_WeightsVersion, which outdates that result. Const
 * methods write the cache and the scratch matrices, so calls on one renderer must not overlap
 * across threads.
 */
#include "engine/render3d/SkinnedMeshRenderer.h"

#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"

#include <cmath>
#include <string>

namespace engine
{

// The baked mesh and the version counters are not copied. Weights version 1 against a baked
// version of 0 makes the copy bake on first use.
SkinnedMeshRenderer::SkinnedMeshRenderer(const SkinnedMeshRenderer& other)
    : Renderer(other), m_Mesh(other.m_Mesh), m_Weights(other.m_Weights), m_Bones(other.m_Bones),
      m_RootBone(other.m_RootBone)
{
}

// Each Ref this class holds goes through remap; a Ref member added later needs a call here as
// well.
void SkinnedMeshRenderer::RemapReferences(const ReferenceRemap& remap)
{
    for (Ref<Transform>& bone : m_Bones)
        remap(bone);
    remap(m_RootBone);
}

void SkinnedMeshRenderer::SetSharedMesh(std::shared_ptr<Mesh> mesh)
{
    m_Mesh = std::move(mesh);
    // Weights are kept by index, not by shape name: going from 5 shapes to 3 drops the last two,
    // and going from 3 to 5 adds two zeros.
    m_Weights.resize(size_t(m_Mesh ? m_Mesh->BlendShapeCount() : 0), 0.f);
    ++m_WeightsVersion;
    Touch();
}

void SkinnedMeshRenderer::SetBones(std::vector<Ref<Transform>> bones)
{
    m_Bones = std::move(bones);
    ++m_WeightsVersion;
    Touch();
}

bool SkinnedMeshRenderer::IsSkinned() const
{
    return m_Mesh && !m_Bones.empty() && !m_Mesh->BoneWeights().empty() && !m_Mesh->Bindposes().empty();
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

bool SkinnedMeshRenderer::SkinMatrices(std::vector<Matrix4x4>& out) const
{
    if (!IsSkinned())
        return false;
    const auto& bindposes = m_Mesh->Bindposes();
    const Transform* own = GetTransform();
    // The product below reads right to left: the bind pose takes a vertex into bone space, the
    // bone takes it to the world, and this matrix brings it into the renderer's space.
    const Matrix4x4 toRenderer = own ? own->WorldToLocalMatrix() : Matrix4x4(1.f);
    out.resize(bindposes.size());
    for (size_t i = 0; i < bindposes.size(); ++i)
    {
        const Transform* bone = i < m_Bones.size() ? m_Bones[i].Get() : nullptr;
        // A missing bone holds its vertices at rest: the bind pose undone.
        out[i] = bone ? toRenderer * bone->LocalToWorldMatrix() * bindposes[i] : Matrix4x4(1.f);
    }
    return true;
}

// Weights come from m_Mesh by vertex index, so `mesh` must list its vertices in the same order.
// Vertices beyond the weight list keep their place.
void SkinnedMeshRenderer::ApplyBones(Mesh& mesh, const std::vector<Matrix4x4>& skin) const
{
    const auto& weights = m_Mesh->BoneWeights();
    std::vector<Vector3> vertices = mesh.Vertices();
    std::vector<Vector3> normals = mesh.Normals();
    const bool hasNormals = normals.size() == vertices.size();
    const int bones = int(skin.size());
    auto matrix = [&](int index) -> const Matrix4x4& {
        static const Matrix4x4 identity(1.f);
        return index >= 0 && index < bones ? skin[size_t(index)] : identity;
    };
    for (size_t v = 0; v < vertices.size() && v < weights.size(); ++v)
    {
        const BoneWeight& w = weights[v];
        // Weights 0.75 and 0.25 on bones shifted by 4 and 0 along x move the vertex by 3. An index
        // without a matrix counts as identity, and the weights are not normalised here.
        const Matrix4x4 blended = matrix(w.boneIndex0) * w.weight0 + matrix(w.boneIndex1) * w.weight1 +
                                  matrix(w.boneIndex2) * w.weight2 + matrix(w.boneIndex3) * w.weight3;
        vertices[v] = Vector3(blended * Vector4(vertices[v], 1.f));
        if (hasNormals)
        {
            // The 3x3 part leaves out translation, which must not affect a direction. Blending can
            // change the length, hence the division; a near-zero result keeps the old normal.
            const Vector3 n = glm::mat3(blended) * normals[v];
            const float length = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
            normals[v] = length > 1e-12f ? n / length : normals[v];
        }
    }
    mesh.SetVertices(std::move(vertices));
    if (hasNormals)
        mesh.SetNormals(std::move(normals));
}

void SkinnedMeshRenderer::BakeMesh(Mesh& mesh) const
{
    if (!m_Mesh)
    {
        mesh.Clear();
        return;
    }
    m_Mesh->ApplyBlendShapes(m_Weights, mesh);
    if (SkinMatrices(m_SkinMatricesNow))
        ApplyBones(mesh, m_SkinMatricesNow);
}

const Mesh& SkinnedMeshRenderer::DeformedMesh() const
{
    if (!m_Deformed)
        m_Deformed = std::make_unique<Mesh>();
    const std::int64_t source = m_Mesh ? m_Mesh->InstanceId() : 0;
    const std::uint64_t sourceVersion = m_Mesh ? m_Mesh->Version() : 0;
    // Bones move without telling anyone: compare where they are now with the last bake.
    bool bonesMoved = false;
    if (SkinMatrices(m_SkinMatricesNow))
        bonesMoved = m_SkinMatricesNow != m_SkinMatrices;
    if (source != m_DeformedFrom || sourceVersion != m_DeformedMeshVersion ||
        m_WeightsVersion != m_DeformedWeightsVersion || bonesMoved)
    {
        BakeMesh(*m_Deformed);
        m_SkinMatrices = m_SkinMatricesNow;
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
    // Both boxes are in the renderer's own space, so one conversion serves them. When skinned,
    // asking for bounds can trigger a bake.
    return LocalToWorldBounds(IsSkinned() ? DeformedMesh().GetBounds() : m_Mesh->GetBounds());
}

} // namespace engine
