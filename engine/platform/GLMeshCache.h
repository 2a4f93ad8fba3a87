#pragma once
#include "engine/object/Object.h"
#include "engine/platform/GLVertexArray.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine
{

class Mesh;

// The GPU copies of meshes: one interleaved vertex buffer and one index buffer per mesh, sub-meshes
// as ranges of it, uploaded again whenever Mesh::Version() moved and dropped once the mesh is gone.
class GLMeshCache
{
public:
    struct SubMesh
    {
        int firstIndex = 0;
        int indexCount = 0;
    };
    struct Entry
    {
        std::unique_ptr<GLVertexArray> array;
        std::vector<SubMesh> subMeshes;
        std::uint64_t version = 0;
        std::shared_ptr<ObjectHandle> handle;
    };

    const Entry& Get(const Mesh& mesh);
    void Sweep();

private:
    void Upload(const Mesh& mesh, Entry& entry);

    std::unordered_map<std::int64_t, Entry> m_Entries;
    std::vector<float> m_Scratch;
    std::vector<std::uint32_t> m_Indices;
};

} // namespace engine
