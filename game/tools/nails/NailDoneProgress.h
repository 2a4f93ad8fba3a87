#pragma once
#include "engine/math/MathTypes.h"

#include <map>
#include <memory>

class LevelData;
class NailLevelsRefs;

namespace engine
{
class Mesh;
}

// Measures a cut nail against the level's nail tip. Areas are sums of |(b - a) x (c - a)| over
// the triangles, in double precision: twice the surface area, whatever direction is asked.
class NailDoneProgress
{
public:
    // The level's tip area; a level without a nail number measures against the first model.
    NailDoneProgress(const LevelData& level, const NailLevelsRefs& refs);
    ~NailDoneProgress();
    NailDoneProgress(const NailDoneProgress&) = delete;
    NailDoneProgress& operator=(const NailDoneProgress&) = delete;

    // 1 - area(mesh) / the tip's area: 0 for an uncut tip, 1 for nothing left.
    float CuttingProgress(const engine::Mesh& mesh) const;
    static float CalculateFacingArea(const engine::Mesh& mesh, const engine::Vector3& direction);

    // The overall measure of a mesh set beforehand; the cutting step does not use it.
    void SetFinalNailmesh(std::shared_ptr<const engine::Mesh> mesh) { m_FinalNailMesh = std::move(mesh); }
    float MeshProgress() const;
    float Progress() const { return CalculateProgress(); }
    float CalculateProgress() const;

    // The enclosed volume: |sum of the signed tetrahedra against the origin|.
    static float VolumeOfMesh(const engine::Mesh& mesh);
    static float ShowVolume(const engine::Mesh& mesh) { return VolumeOfMesh(mesh); }
    static float SignedVolumeOfTriangle(const engine::Vector3& p1, const engine::Vector3& p2, const engine::Vector3& p3);

    // Counters of painted colours and stickers by id; nothing calls them yet.
    void ColorPainted(int id) { ++colorsCount[id]; }
    void ResetColors() { colorsCount.clear(); }
    void StickerInstalled(int id) { ++stickerCount[id]; }
    void ResetStickers() { stickerCount.clear(); }

    float m_LeveMeshArea = 0.f;
    std::shared_ptr<const engine::Mesh> m_FinalNailMesh;
    std::map<int, int> colorsCount;
    std::map<int, int> stickerCount;
};
