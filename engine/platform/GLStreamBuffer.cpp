#include "engine/platform/GLStreamBuffer.h"

#include "engine/platform/GL.h"

#include <cstddef>

namespace engine
{

GLStreamBuffer::GLStreamBuffer()
{
    glGenVertexArrays(1, &m_Vao);
    glGenBuffers(1, &m_VertexBuffer);
    glGenBuffers(1, &m_IndexBuffer);
    glBindVertexArray(m_Vao);
    glBindBuffer(GL_ARRAY_BUFFER, m_VertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_IndexBuffer);
    const GLsizei stride = sizeof(GLStreamVertex);
    glEnableVertexAttribArray(kAttributePosition);
    glVertexAttribPointer(kAttributePosition, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(GLStreamVertex, position)));
    glEnableVertexAttribArray(kAttributeUv);
    glVertexAttribPointer(kAttributeUv, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GLStreamVertex, uv)));
    glEnableVertexAttribArray(kAttributeColor);
    glVertexAttribPointer(kAttributeColor, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(GLStreamVertex, color)));
    // Streamed geometry faces the viewer: a constant normal towards the camera side.
    glVertexAttrib3f(kAttributeNormal, 0.f, 0.f, -1.f);
    glBindVertexArray(0);
}

GLStreamBuffer::~GLStreamBuffer()
{
    glDeleteVertexArrays(1, &m_Vao);
    glDeleteBuffers(1, &m_VertexBuffer);
    glDeleteBuffers(1, &m_IndexBuffer);
}

void GLStreamBuffer::Upload(std::span<const GLStreamVertex> vertices, std::span<const std::uint32_t> indices)
{
    glBindVertexArray(m_Vao);
    glBindBuffer(GL_ARRAY_BUFFER, m_VertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size_bytes()), vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size_bytes()), indices.data(), GL_STREAM_DRAW);
}

void GLStreamBuffer::DrawRange(int firstIndex, int indexCount) const
{
    if (indexCount > 0)
        glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(size_t(firstIndex) * sizeof(std::uint32_t)));
}

void GLStreamBuffer::Draw(std::span<const GLStreamVertex> vertices, std::span<const std::uint32_t> indices)
{
    if (indices.empty())
        return;
    Upload(vertices, indices);
    DrawRange(0, int(indices.size()));
}

} // namespace engine
