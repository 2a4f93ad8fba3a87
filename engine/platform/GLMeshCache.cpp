/*
 * Keeps a vertex array for each mesh and refills it when the mesh's version changes. Get finds or
 * creates the entry and calls Upload if it is new or out of date; Sweep drops the entries of
 * meshes that are gone. Upload interleaves the separate vertex lists and joins the submeshes into
 * one index list, using scratch vectors shared by all meshes.
 */
#include "engine/platform/GLMeshCache.h"

#include "engine/platform/GL.h"
#include "engine/platform/GLVertexLayout.h"
#include "engine/render3d/Mesh.h"

namespace engine
{
namespace
{
constexpr int kFloatsPerVertex = 12; // position 3, normal 3, uv 2, colour 4
} // namespace

const GLMeshCache::Entry& GLMeshCache::Get(const Mesh& mesh)
{
    Entry& entry = m_Entries[mesh.InstanceId()];
    // The handle is kept in the entry so that Sweep can read its `alive` flag without touching the
    // mesh, which may no longer exist.
    if (!entry.handle)
        entry.handle = mesh.Handle();
    if (!entry.array || entry.version != mesh.Version())
        Upload(mesh, entry);
    return entry;
}

void GLMeshCache::Sweep()
{
    for (auto it = m_Entries.begin(); it != m_Entries.end();)
    {
        // erase returns the next entry, so the loop advances by itself only when nothing was
        // removed.
        if (it->second.handle && !it->second.handle->alive)
            it = m_Entries.erase(it);
        else
            ++it;
    }
}

void GLMeshCache::Upload(const Mesh& mesh, Entry& entry)
{
    if (!entry.array)
    {
        entry.array = std::make_unique<GLVertexArray>();
        // 12 floats make 48 bytes per vertex; the colour, after 8 floats, starts at byte 32. These
        // offsets have to match the order of `values` below.
        const int stride = kFloatsPerVertex * sizeof(float);
        entry.array->Attribute(kAttributePosition, 3, GL_FLOAT, false, stride, 0);
        entry.array->Attribute(kAttributeNormal, 3, GL_FLOAT, false, stride, 3 * sizeof(float));
        entry.array->Attribute(kAttributeUv, 2, GL_FLOAT, false, stride, 6 * sizeof(float));
        entry.array->Attribute(kAttributeColor, 4, GL_FLOAT, false, stride, 8 * sizeof(float));
    }

    const auto& vertices = mesh.Vertices();
    const auto& normals = mesh.Normals();
    const auto& uvs = mesh.Uv();
    const auto& colors = mesh.Colors();
    const size_t count = vertices.size();
    m_Scratch.resize(count * kFloatsPerVertex);
    for (size_t i = 0; i < count; ++i)
    {
        float* out = &m_Scratch[i * kFloatsPerVertex];
        // Lists that are missing or shorter than the positions are filled up vertex by vertex: a
        // zero normal, a zero uv and white.
        const Vector3 normal = i < normals.size() ? normals[i] : Vector3(0.f);
        const Vector2 uv = i < uvs.size() ? uvs[i] : Vector2(0.f);
        const Color color = i < colors.size() ? colors[i] : Color::white;
        const float values[kFloatsPerVertex] = {vertices[i].x, vertices[i].y, vertices[i].z, normal.x, normal.y, normal.z,
                                                uv.x,          uv.y,          color.r,       color.g,  color.b,  color.a};
        std::copy(values, values + kFloatsPerVertex, out);
    }
    m_Indices.clear();
    entry.subMeshes.clear();
    for (int s = 0; s < mesh.SubMeshCount(); ++s)
    {
        const auto& triangles = mesh.GetTriangles(s);
        // Start and length count indices, not bytes. Submeshes of 6 and 3 indices are stored as
        // {0, 6} and {6, 3}.
        entry.subMeshes.push_back({int(m_Indices.size()), int(triangles.size())});
        for (int index : triangles)
            m_Indices.push_back(std::uint32_t(index));
    }
    entry.array->Upload(std::as_bytes(std::span(m_Scratch)), std::as_bytes(std::span(m_Indices)), false);
    // An index buffer binding belongs to the bound vertex array, so leaving this one bound would
    // let later code change it.
    glBindVertexArray(0);
    // Recorded so that Get skips the upload until the mesh's version differs again.
    entry.version = mesh.Version();
}

} // namespace engine
