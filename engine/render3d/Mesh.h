#pragma once
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/object/Object.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

// One frame of a blend shape: offsets that are fully applied at `weight` (0..100 scale).
// Normal and tangent offsets may be empty. The offsets are one per vertex, or, when `vertices`
// lists the vertices the frame moves (ascending), one per listed vertex.
struct BlendShapeFrame
{
    float weight = 100.f;
    std::vector<Vector3> deltaVertices;
    std::vector<Vector3> deltaNormals;
    std::vector<Vector3> deltaTangents;
    std::vector<int> vertices;
};

// Up to four bones that move one vertex, with weights that add up to 1 (unused ones 0).
struct BoneWeight
{
    int boneIndex0 = 0, boneIndex1 = 0, boneIndex2 = 0, boneIndex3 = 0;
    float weight0 = 0.f, weight1 = 0.f, weight2 = 0.f, weight3 = 0.f;

    bool operator==(const BoneWeight&) const = default;
};

struct BlendShape
{
    std::string name;
    std::vector<BlendShapeFrame> frames; // rising weights
};

// Vertex data, triangles grouped in sub-meshes, and named blend shapes. Meshes are shared
// assets (std::shared_ptr); renderers that need their own copy make one. Every change bumps
// Version() so the renderer backend knows when to upload again.
class Mesh : public Object
{
public:
    Mesh() = default;
    explicit Mesh(std::string name) : Object(std::move(name)) {}
    // A new mesh with the same data (the name is kept, the identity is new).
    Mesh(const Mesh& other);

    int VertexCount() const { return int(m_Vertices.size()); }
    const std::vector<Vector3>& Vertices() const { return m_Vertices; }
    // A different vertex count resizes the other vertex channels (new entries are zero) and
    // drops blend shapes, whose frames would no longer fit. Refused while triangles point past
    // the new count.
    void SetVertices(std::vector<Vector3> vertices);

    // The channels below must be empty or match the vertex count; a mismatch is logged and ignored.
    const std::vector<Vector3>& Normals() const { return m_Normals; }
    void SetNormals(std::vector<Vector3> normals);
    const std::vector<Vector4>& Tangents() const { return m_Tangents; }
    void SetTangents(std::vector<Vector4> tangents);
    const std::vector<Vector2>& Uv() const { return m_Uv; }
    void SetUv(std::vector<Vector2> uv);
    const std::vector<Color>& Colors() const { return m_Colors; }
    void SetColors(std::vector<Color> colors);

    // Triangles (index triples) of every sub-mesh, concatenated.
    std::vector<int> Triangles() const;
    // Replaces all sub-meshes by one.
    void SetTriangles(std::vector<int> triangles);
    const std::vector<int>& GetTriangles(int subMesh) const;
    void SetTriangles(std::vector<int> triangles, int subMesh);
    int SubMeshCount() const { return int(m_SubMeshes.size()); }
    void SetSubMeshCount(int count);
    int TriangleIndexCount() const;

    // Skinning: one weight per vertex (or none), and per bone the matrix from the mesh's space
    // into the bone's space at rest.
    const std::vector<BoneWeight>& BoneWeights() const { return m_BoneWeights; }
    void SetBoneWeights(std::vector<BoneWeight> weights);
    const std::vector<Matrix4x4>& Bindposes() const { return m_Bindposes; }
    void SetBindposes(std::vector<Matrix4x4> bindposes);

    // Blend shapes
    int BlendShapeCount() const { return int(BlendShapes().size()); }
    // -1 when the mesh has no shape of that name.
    int GetBlendShapeIndex(std::string_view name) const;
    std::string GetBlendShapeName(int index) const;
    int GetBlendShapeFrameCount(int shapeIndex) const;
    float GetBlendShapeFrameWeight(int shapeIndex, int frameIndex) const;
    const BlendShapeFrame* GetBlendShapeFrame(int shapeIndex, int frameIndex) const;
    // Appends a frame to the named shape (made when new). Frames must come in rising weight
    // order and hold one offset per vertex; normals and tangents may be empty.
    void AddBlendShapeFrame(std::string_view name, float weight, std::vector<Vector3> deltaVertices,
                            std::vector<Vector3> deltaNormals = {}, std::vector<Vector3> deltaTangents = {});
    // The same for a frame that moves a few of the vertices: `vertices` lists them, ascending,
    // and the offsets are one per listed vertex. A face's expression moves a tenth of it.
    void AddSparseBlendShapeFrame(std::string_view name, float weight, std::vector<int> vertices,
                                  std::vector<Vector3> deltaVertices, std::vector<Vector3> deltaNormals = {},
                                  std::vector<Vector3> deltaTangents = {});
    void ClearBlendShapes();
    const std::vector<BlendShape>& BlendShapes() const;

    // Writes this mesh with the blend-shape weights (0..100, one per shape, missing ones 0)
    // applied into `out`: vertices, normals and tangents deformed, the rest copied, no blend
    // shapes. `out` keeps its buffers, so baking every frame does not allocate.
    void ApplyBlendShapes(std::span<const float> weights, Mesh& out) const;

    const Bounds& GetBounds() const { return m_Bounds; }
    void SetBounds(const Bounds& bounds);
    void RecalculateBounds();
    // Area-weighted face normals per vertex; split vertices stay split.
    void RecalculateNormals();
    // From the UV gradients; w is the handedness (+1 or -1). Needs normals and UVs.
    void RecalculateTangents();

    // Removes vertices, triangles and blend shapes.
    void Clear();
    // Copies all data of `other` into this mesh, keeping this mesh's identity and name.
    void CopyFrom(const Mesh& other);

    std::uint64_t Version() const { return m_Version; }

private:
    template <class T> bool CheckChannel(const std::vector<T>& channel, const char* what) const;
    void AddFrame(const char* caller, std::string_view name, BlendShapeFrame frame);
    void Touch() { ++m_Version; }

    std::vector<Vector3> m_Vertices;
    std::vector<Vector3> m_Normals;
    std::vector<Vector4> m_Tangents;
    std::vector<Vector2> m_Uv;
    std::vector<Color> m_Colors;
    std::vector<std::vector<int>> m_SubMeshes;
    // Shared between copies until one of them changes its shapes: a face's copies (its regions,
    // its lifted lips) keep the shapes' offsets once.
    std::vector<BlendShape>& EditBlendShapes();
    std::shared_ptr<std::vector<BlendShape>> m_BlendShapes;
    std::vector<BoneWeight> m_BoneWeights;
    std::vector<Matrix4x4> m_Bindposes;
    Bounds m_Bounds;
    std::uint64_t m_Version = 1;
};

} // namespace engine
