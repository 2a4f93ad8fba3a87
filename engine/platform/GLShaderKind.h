#pragma once
#include <span>
#include <string_view>

namespace engine
{

// The programs of the OpenGL renderer. Blended kinds draw after the opaque ones, without
// writing depth; full-screen kinds serve Graphics::Blit.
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
    Teeth,
    Shine,
    Lips,
    EyeLinerOverlay,
    BlitCopy,
    FXAA,
    PostProcess,
    UIGlitch,
    PhoneScreen,
    Blur,
    Count,
};

constexpr bool IsBlended(GLShaderKind kind)
{
    return kind == GLShaderKind::Transparent || kind == GLShaderKind::Sprite || kind == GLShaderKind::Particle ||
           kind == GLShaderKind::UI || kind == GLShaderKind::Shine || kind == GLShaderKind::EyeLinerOverlay ||
           kind == GLShaderKind::UIGlitch;
}

// Added onto what is behind instead of blended over it.
constexpr bool IsAdditive(GLShaderKind kind)
{
    return kind == GLShaderKind::Shine;
}

constexpr bool IsFullScreen(GLShaderKind kind)
{
    return kind == GLShaderKind::BlitCopy || kind == GLShaderKind::FXAA || kind == GLShaderKind::PostProcess ||
           kind == GLShaderKind::Blur;
}

// Numbered passes of a kind (one for every kind but FXAA).
constexpr int PassCount(GLShaderKind kind)
{
    return kind == GLShaderKind::FXAA ? 2 : 1;
}

// The material keywords a kind's source reads (as #defines); each set of them is its own program.
std::span<const std::string_view> KeywordsOf(GLShaderKind kind);

} // namespace engine
