#pragma once
#include "engine/platform/GLVertexArray.h"
#include "engine/platform/GLVertexLayout.h"

#include <cstdint>
#include <span>

namespace engine
{

// Geometry rebuilt on the CPU every frame (sprites, lines, trails, particles), streamed through
// one vertex and one index buffer.
class GLStreamBuffer
{
public:
    GLStreamBuffer();

    void Draw(std::span<const GLStreamVertex> vertices, std::span<const std::uint32_t> indices);

private:
    GLVertexArray m_Array;
};

} // namespace engine
