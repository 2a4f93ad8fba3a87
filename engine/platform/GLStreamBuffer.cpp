/*
 * Draws CPU-built triangles: the constructor records the vertex layout once, and each draw
 * replaces both buffers and issues one indexed call with whatever program, textures and render
 * state are bound at the time.
 */
#include "engine/platform/GLStreamBuffer.h"

#include "engine/platform/GL.h"

#include <cstddef>

namespace engine
{

GLStreamBuffer::GLStreamBuffer()
{
    const int stride = sizeof(GLStreamVertex);
    m_Array.Attribute(kAttributePosition, 3, GL_FLOAT, false, stride, offsetof(GLStreamVertex, position));
    m_Array.Attribute(kAttributeUv, 2, GL_FLOAT, false, stride, offsetof(GLStreamVertex, uv));
    m_Array.Attribute(kAttributeColor, 4, GL_FLOAT, false, stride, offsetof(GLStreamVertex, color));
    glBindVertexArray(0);
}

void GLStreamBuffer::Draw(std::span<const GLStreamVertex> vertices, std::span<const std::uint32_t> indices)
{
    if (indices.empty())
        return;
    // Streamed geometry faces the viewer: a constant normal towards the camera side.
    glVertexAttrib3f(kAttributeNormal, 0.f, 0.f, -1.f);
    // Upload leaves the array bound, so the null pointer in the draw call means offset 0 in the
    // index buffer just filled.
    m_Array.Upload(std::as_bytes(vertices), std::as_bytes(indices));
    glDrawElements(GL_TRIANGLES, GLsizei(indices.size()), GL_UNSIGNED_INT, nullptr);
}

} // namespace engine
