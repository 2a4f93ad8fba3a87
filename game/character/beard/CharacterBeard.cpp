/*
 * Handles both ends of a beard style: GenerateBeardMask samples a mask mesh against a height map
 * into strand records, and GenerateBeard turns records into strand objects under a fresh
 * container. CreateBeardHair does one record: it draws a template, places the copy and lets its
 * BeardHairMono pose itself with this component's gravity, diameter and length. Record positions
 * are in this component's space, which works because the container is laid exactly on its frame.
 */
#include "game/character/beard/CharacterBeard.h"

#include "engine/log/Debug.h"
#include "engine/math/Random.h"
#include "engine/object/Instantiate.h"
#include "engine/render3d/MeshFilter.h"
#include "game/character/RemapList.h"
#include "game/character/RigContainer.h"
#include "game/character/beard/BeardHairMono.h"

#include <cmath>
#include <set>
#include <tuple>

using engine::Vector2;
using engine::Vector3;

void CharacterBeard::GenerateBeard(const std::vector<BeardHair>& hairs)
{
    // The container is made before the templates are checked, so m_BeardContainer is set even when
    // no strand grows. A second call adds another container and moves the link to it.
    engine::Transform* transform = NewRigContainer("Trimmer Beard", GetTransform());
    m_BeardContainer = transform;
    if (!hairs.empty() && m_BeardHairTemplates.empty())
    {
        engine::Debug::LogError("CharacterBeard: no strand templates to grow a beard with");
        return;
    }
    for (const BeardHair& hair : hairs)
        CreateBeardHair(hair, transform);
}

void CharacterBeard::CreateBeardHair(const BeardHair& hairData, engine::Transform* parent)
{
    // The template list must not be empty here. GenerateBeard checks that before its loop; a
    // direct caller has to do the same.
    const engine::GameObject* strandTemplate =
        m_BeardHairTemplates[size_t(engine::Random::Range(0, int(m_BeardHairTemplates.size())))].Get();
    if (!strandTemplate)
    {
        engine::Debug::LogError("CharacterBeard: a strand template is gone");
        return;
    }
    engine::GameObject* strand = engine::Instantiate(*strandTemplate, parent);
    // The position goes in before Init, which derives the strand's throw from where it stands in
    // the world.
    strand->GetTransform()->SetLocalPosition(hairData.position);
    if (BeardHairMono* hair = strand->GetComponent<BeardHairMono>())
        hair->Init(hairData, m_Gravity, m_Diameter, m_Length);
    else
        engine::Debug::LogError("CharacterBeard: strand template " + strandTemplate->Name() +
                                " has no BeardHairMono");
}

std::vector<BeardHair> CharacterBeard::GenerateBeardMask(const engine::Texture2D* heightMapTexture,
                                                         const HeightMap* heightMap) const
{
    std::vector<BeardHair> hairs;
    const engine::MeshRenderer* mask = m_Mask.Get();
    const engine::MeshFilter* filter =
        mask ? mask->GetGameObject()->GetComponent<engine::MeshFilter>() : nullptr;
    if (!filter || !filter->SharedMesh())
    {
        engine::Debug::LogError("CharacterBeard: no mask mesh to grow a style from");
        return hairs;
    }
    if (!heightMapTexture || !heightMap)
    {
        engine::Debug::LogError("CharacterBeard: no height map to grow a style from");
        return hairs;
    }
    const engine::Mesh& mesh = *filter->SharedMesh();
    const std::vector<Vector3>& vertices = mesh.Vertices();
    const std::vector<Vector3>& normals = mesh.Normals();
    const std::vector<Vector2>& uvs = mesh.Uv();
    const std::vector<int> triangles = mesh.Triangles();
    // Triangle corners index the vertices, so this one check covers each normal and texture
    // coordinate lookup in the loop.
    if (normals.size() < vertices.size() || uvs.size() < vertices.size())
    {
        engine::Debug::LogError("CharacterBeard: the mask mesh lacks normals or texture coordinates");
        return hairs;
    }
    const engine::Transform& maskSpace = *mask->GetTransform();
    const engine::Transform& beardSpace = *GetTransform();
    // Centres already used, compared exactly, so faces lying on the same three points yield a
    // single strand.
    std::set<std::tuple<float, float, float>> taken;
    for (size_t t = 0; t + 2 < triangles.size(); t += 3)
    {
        const size_t a = size_t(triangles[t]), b = size_t(triangles[t + 1]), c = size_t(triangles[t + 2]);
        const Vector3 position = (vertices[a] + vertices[b] + vertices[c]) / 3.f;
        Vector3 normal = normals[a] + normals[b] + normals[c];
        const float normalLength = glm::length(normal);
        // Corner normals that face opposite ways can cancel out; the strand then gets a zero
        // normal instead of a division by almost nothing.
        normal = normalLength <= 1e-5f ? Vector3(0.f) : normal / normalLength;
        const Vector2 uv = (uvs[a] + uvs[b] + uvs[c]) / 3.f;

        // The grid is indexed by its own size: rows of a non-square texture's resampled square
        // are as many as its columns.
        const int column = int(std::floor(uv.x * float(heightMap->columns)));
        // With 64 rows, a y of 0.5 gives row 32, and a y of 1 gives row 64, which Contains
        // rejects. Rounding down rather than toward zero sends -0.01 to -1, so a point just
        // outside is dropped too instead of landing in row 0.
        const int row = int(std::floor(uv.y * float(heightMap->rows)));
        if (!heightMap->Contains(row, column))
            continue;
        const float h = m_LengthCurve.Evaluate(heightMap->At(row, column));
        // The height is tested first, so a triangle that is too low does not claim its centre from
        // a later one at the same spot.
        if (h <= 0.1f || !taken.emplace(position.x, position.y, position.z).second)
            continue;
        BeardHair hair;
        // Goes by way of world space, since the mask and the beard have separate transforms.
        hair.position = beardSpace.InverseTransformPoint(maskSpace.TransformPoint(position));
        hair.normal = maskSpace.TransformDirection(normal);
        hair.diameter = 1.f;
        hair.length = h;
        hairs.push_back(hair);
    }
    return hairs;
}

void CharacterBeard::RemapReferences(const engine::ReferenceRemap& remap)
{
    remap(m_Mask);
    RemapList(remap, m_BeardHairTemplates);
    remap(m_BeardContainer);
}
