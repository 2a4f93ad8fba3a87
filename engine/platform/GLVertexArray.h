#pragma once
#include <cstddef>
#include <span>

namespace engine
{

// A vertex array with one interleaved vertex buffer and one index buffer.
class GLVertexArray
{
public:
    GLVertexArray();
    ~GLVertexArray();
    GLVertexArray(const GLVertexArray&) = delete;
    GLVertexArray& operator=(const GLVertexArray&) = delete;

    // Describes one attribute of the vertex buffer (float components unless `type` says otherwise).
    void Attribute(unsigned slot, int components, unsigned type, bool normalized, int stride, size_t offset);
    // Replaces both buffers' contents and leaves the array bound.
    void Upload(std::span<const std::byte> vertices, std::span<const std::byte> indices, bool stream = true);
    void Bind() const;

private:
    unsigned m_Vao = 0;
    unsigned m_VertexBuffer = 0;
    unsigned m_IndexBuffer = 0;
};

} // namespace engine
