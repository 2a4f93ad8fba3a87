/*
 * Scores how much of a nail tip has been cut away by comparing summed triangle areas. The
 * constructor measures the level's tip once and keeps the result as the divisor, and later queries
 * run the same sum over the mesh they are given. Both sums carry the same factor of two, so it
 * cancels in the ratio.
 */
#include "game/tools/nails/NailDoneProgress.h"

#include "engine/log/Debug.h"
#include "engine/render3d/Mesh.h"
#include "game/core/LevelData.h"
#include "game/core/assets/NailLevelsRefs.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

NailDoneProgress::NailDoneProgress(const LevelData& level, const NailLevelsRefs& refs)
{
    // Nail numbers start at 1, so 3 reads index 2, while 0 gives -1 and falls back to index 0.
    int index = level.nails - 1;
    if (index < 0)
    {
        engine::Debug::Log("NailDoneProgress: level " + std::to_string(level.m_LevelNumber) +
                           " names no nail model; measuring against the first");
        index = 0;
    }
    const NailModel model = refs.GetNailModel(index);
    m_LeveMeshArea = model.tipMesh ? CalculateFacingArea(*model.tipMesh, engine::Vector3(0.f, 0.f, -1.f)) : 0.f;
}

NailDoneProgress::~NailDoneProgress()
{
    colorsCount.clear();
    stickerCount.clear();
}

float NailDoneProgress::CalculateFacingArea(const engine::Mesh& mesh, const engine::Vector3& /*direction*/)
{
    const std::vector<engine::Vector3>& vertices = mesh.Vertices();
    const std::vector<int> triangles = mesh.Triangles();
    double sum = 0.0;
    // Testing i + 2 skips an incomplete last triple and lets an empty list sum to zero.
    for (size_t i = 0; i + 2 < triangles.size(); i += 3)
    {
        const glm::dvec3 a(vertices[size_t(triangles[i])]), b(vertices[size_t(triangles[i + 1])]),
            c(vertices[size_t(triangles[i + 2])]);
        sum += glm::length(glm::cross(b - a, c - a));
    }
    return float(sum);
}

float NailDoneProgress::CuttingProgress(const engine::Mesh& mesh) const
{
    return 1.f - CalculateFacingArea(mesh, engine::Vector3(0.f, 0.f, -1.f)) / m_LeveMeshArea;
}

float NailDoneProgress::MeshProgress() const
{
    if (!m_FinalNailMesh)
    {
        engine::Debug::LogError("NailDoneProgress: no final nail mesh to measure");
        return 0.f;
    }
    return CuttingProgress(*m_FinalNailMesh);
}

float NailDoneProgress::CalculateProgress() const
{
    // A mesh larger than the tip makes the ratio negative, so only this path limits it to 0..1.
    return std::clamp(MeshProgress(), 0.f, 1.f);
}

float NailDoneProgress::SignedVolumeOfTriangle(const engine::Vector3& p1, const engine::Vector3& p2, const engine::Vector3& p3)
{
    return glm::dot(p1, glm::cross(p2, p3)) / 6.f;
}

float NailDoneProgress::VolumeOfMesh(const engine::Mesh& mesh)
{
    const std::vector<engine::Vector3>& vertices = mesh.Vertices();
    const std::vector<int> triangles = mesh.Triangles();
    float sum = 0.f;
    for (size_t i = 0; i + 2 < triangles.size(); i += 3)
        sum += SignedVolumeOfTriangle(vertices[size_t(triangles[i])], vertices[size_t(triangles[i + 1])],
                                      vertices[size_t(triangles[i + 2])]);
    // Reversed winding flips the sign of the whole sum but not its size.
    return std::fabs(sum);
}
