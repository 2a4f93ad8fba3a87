#pragma once

namespace engine
{

// The programs of the OpenGL renderer. Blended kinds draw after the opaque ones, without
// writing depth.
enum class GLShaderKind
{
    Standard,
    Face,
    Hair,
    Unlit,
    Transparent,
    Sprite,
    Particle,
    UI,
    Count,
};

constexpr bool IsBlended(GLShaderKind kind)
{
    return kind == GLShaderKind::Transparent || kind == GLShaderKind::Sprite || kind == GLShaderKind::Particle ||
           kind == GLShaderKind::UI;
}

} // namespace engine
