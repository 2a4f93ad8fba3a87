#pragma once
#include "engine/platform/GLShaderKind.h"

#include <string>
#include <string_view>

namespace engine::GLShaderSources
{
// GLSL 3.30 core. One vertex stage serves every mesh kind, another the full-screen kinds (a
// triangle made from gl_VertexID, no vertex buffer); material properties are uniforms of the
// same name, and every sampler `_X` comes with `_X_ST` (scale, offset) and `_X_On` (1 when the
// material holds a texture for it). Full-screen passes read "_MainTex" and "_MainTex_TexelSize".
std::string_view Vertex(GLShaderKind kind);
// `defines` ("#define PASS_1" and the keywords) goes right after the version line.
std::string Fragment(GLShaderKind kind, std::string_view defines = {});
} // namespace engine::GLShaderSources
