#pragma once
#include "engine/platform/GLShaderKind.h"

#include <string_view>

namespace engine::GLShaderSources
{
// GLSL 3.30 core. One vertex stage serves every kind; material properties are uniforms of the
// same name, and every sampler `_X` comes with `_X_ST` (scale, offset) and `_X_On` (1 when the
// material holds a texture for it).
std::string_view Vertex();
std::string_view Fragment(GLShaderKind kind);
} // namespace engine::GLShaderSources
