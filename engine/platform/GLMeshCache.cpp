#include "engine/platform/GLMeshCache.h"

#include "engine/platform/GL.h"
#include "engine/platform/GLVertexLayout.h"
#include "engine/render3d/Mesh.h"

namespace engine
{
namespace
{
constexpr int kFloatsPerVertex = 12; // position 3, normal 3, uv 2, colour 4

void Release(GLMeshCache::Entry& entry)
{
    glDeleteVertexArrays(1, &entry.vao);
    glDeleteBuffers(1, &entry.vertexBuffer);
    glDeleteBuffers(1, &entry.indexBuffer);
}
} // namespace

GLMeshCache::~GLMeshCache()
{
    for (auto& [id, entry] : m_Entries)
        Release(entry);
}

const GLMeshCache::Entry& GLMeshCache::Get(const Mesh& mesh)
{
    Entry& entry = m_Entries[mesh.InstanceId()];
    if (!entry.handle)
        entry.handle = mesh.Handle();
    if (entry.vao == 0 || entry.version != mesh.Version())
        Upload(mesh, entry);
    return entry;
}

void GLMeshCache::Sweep()
{
    for (auto it = m_Entries.begin(); it != m_Entries.end();)
    {
        if (it->second.handle && !it->second.handle->alive)
        {
            Release(it->second);
            it = m_Entries.erase(it);
        }
        else
            ++it;
    }
}

void GLMeshCache::Upload(const Mesh& mesh, Entry& entry)
{
    if (entry.vao == 0)
    {
        glGenVertexArrays(1, &entry.vao);
        glGenBuffers(1, &entry.vertexBuffer);
        glGenBuffers(1, &entry.indexBuffer);
        glBindVertexArray(entry.vao);
        glBindBuffer(GL_ARRAY_BUFFER, entry.vertexBuffer);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, entry.indexBuffer);
        const GLsizei stride = kFloatsPerVertex * sizeof(float);
        glEnableVertexAttribArray(kAttributePosition);
        glVertexAttribPointer(kAttributePosition, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
        glEnableVertexAttribArray(kAttributeNormal);
        glVertexAttribPointer(kAttributeNormal, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
        glEnableVertexAttribArray(kAttributeUv);
        glVertexAttribPointer(kAttributeUv, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(6 * sizeof(float)));
        glEnableVertexAttribArray(kAttributeColor);
        glVertexAttribPointer(kAttributeColor, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(8 * sizeof(float)));
    }
    else
        glBindVertexArray(entry.vao);

    const auto& vertices = mesh.Vertices();
    const auto& normals = mesh.Normals();
    const auto& uvs = mesh.Uv();
    const auto& colors = mesh.Colors();
    const size_t count = vertices.size();
    m_Scratch.resize(count * kFloatsPerVertex);
    for (size_t i = 0; i < count; ++i)
    {
        float* out = &m_Scratch[i * kFloatsPerVertex];
        const Vector3 normal = i < normals.size() ? normals[i] : Vector3(0.f);
        const Vector2 uv = i < uvs.size() ? uvs[i] : Vector2(0.f);
        const Color color = i < colors.size() ? colors[i] : Color::white;
        const float values[kFloatsPerVertex] = {vertices[i].x, vertices[i].y, vertices[i].z, normal.x, normal.y, normal.z,
                                                uv.x,          uv.y,          color.r,       color.g,  color.b,  color.a};
        std::copy(values, values + kFloatsPerVertex, out);
    }
    glBindBuffer(GL_ARRAY_BUFFER, entry.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(m_Scratch.size() * sizeof(float)), m_Scratch.data(), GL_DYNAMIC_DRAW);

    m_Indices.clear();
    entry.subMeshes.clear();
    for (int s = 0; s < mesh.SubMeshCount(); ++s)
    {
        const auto& triangles = mesh.GetTriangles(s);
        entry.subMeshes.push_back({int(m_Indices.size()), int(triangles.size())});
        for (int index : triangles)
            m_Indices.push_back(std::uint32_t(index));
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(m_Indices.size() * sizeof(std::uint32_t)), m_Indices.data(),
                 GL_DYNAMIC_DRAW);
    glBindVertexArray(0);
    entry.version = mesh.Version();
}

} // namespace engine
