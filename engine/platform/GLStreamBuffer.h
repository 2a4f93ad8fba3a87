#pragma once
#include "engine/platform/GLVertexLayout.h"

#include <cstdint>
#include <span>

namespace engine
{

// Geometry rebuilt on the CPU every frame (sprites, lines, trails, particles, UI, developer
// panels), streamed through one vertex and one index buffer.
class GLStreamBuffer
{
public:
    GLStreamBuffer();
    ~GLStreamBuffer();
    GLStreamBuffer(const GLStreamBuffer&) = delete;
    GLStreamBuffer& operator=(const GLStreamBuffer&) = delete;

    // Uploads the geometry and leaves its vertex array bound, ready for DrawRange.
    void Upload(std::span<const GLStreamVertex> vertices, std::span<const std::uint32_t> indices);
    // Triangles from the uploaded indices.
    void DrawRange(int firstIndex, int indexCount) const;
    void Draw(std::span<const GLStreamVertex> vertices, std::span<const std::uint32_t> indices);

private:
    unsigned m_Vao = 0;
    unsigned m_VertexBuffer = 0;
    unsigned m_IndexBuffer = 0;
};

} // namespace engine
