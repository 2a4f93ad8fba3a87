/*
 * Owns a vertex array object and its two buffers, created and deleted together while the GL
 * context is current. Attribute describes the layout once per slot; Upload then swaps the contents
 * as often as needed without touching that layout.
 */
#include "engine/platform/GLVertexArray.h"

#include "engine/platform/GL.h"

namespace engine
{

GLVertexArray::GLVertexArray()
{
    glGenVertexArrays(1, &m_Vao);
    glGenBuffers(1, &m_VertexBuffer);
    glGenBuffers(1, &m_IndexBuffer);
    glBindVertexArray(m_Vao);
    glBindBuffer(GL_ARRAY_BUFFER, m_VertexBuffer);
    // The vertex array remembers this index buffer binding, so Upload and Bind need not repeat it.
    // The GL_ARRAY_BUFFER binding is not remembered, hence the explicit binds below.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_IndexBuffer);
}

GLVertexArray::~GLVertexArray()
{
    glDeleteVertexArrays(1, &m_Vao);
    glDeleteBuffers(1, &m_VertexBuffer);
    glDeleteBuffers(1, &m_IndexBuffer);
}

void GLVertexArray::Attribute(unsigned slot, int components, unsigned type, bool normalized, int stride, size_t offset)
{
    glBindVertexArray(m_Vao);
    glBindBuffer(GL_ARRAY_BUFFER, m_VertexBuffer);
    glEnableVertexAttribArray(slot);
    // Ties the slot to the buffer bound to GL_ARRAY_BUFFER at this moment.
    glVertexAttribPointer(slot, components, type, normalized ? GL_TRUE : GL_FALSE, stride,
                          reinterpret_cast<void*>(offset));
}

void GLVertexArray::Upload(std::span<const std::byte> vertices, std::span<const std::byte> indices, bool stream)
{
    const GLenum usage = stream ? GL_STREAM_DRAW : GL_DYNAMIC_DRAW;
    glBindVertexArray(m_Vao);
    glBindBuffer(GL_ARRAY_BUFFER, m_VertexBuffer);
    // Allocates new storage under the same buffer name, so sizes may differ between uploads and
    // the attributes stay valid.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size()), vertices.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size()), indices.data(), usage);
}

void GLVertexArray::Bind() const { glBindVertexArray(m_Vao); }

} // namespace engine
