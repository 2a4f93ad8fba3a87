#pragma once
#include "engine/platform/GLShaderKind.h"

namespace engine
{

class GLProgram;
class GLShaderLibrary;
class GLTextureCache;
class Material;
class Texture;

// Puts a material's properties into a program's uniforms and texture units. Unset colours read
// white, unset numbers 0, unset textures white with `_X_On` = 0, as materials promise.
class GLMaterialBinder
{
public:
    GLMaterialBinder(GLShaderLibrary& shaders, GLTextureCache& textures) : m_Shaders(shaders), m_Textures(textures) {}

    // Uses the program of `kind` (its pass `pass`, with the material's keywords) and binds
    // `material` (none: every default). `mainTexture`, when given, stands in for "_MainTex" (a
    // sprite's texture, a UI graphic's, a blit's source). None when the program failed to build.
    const GLProgram* Bind(GLShaderKind kind, const Material* material, const Texture* mainTexture = nullptr,
                          int pass = 0);
    // The shader kind that draws `material`; `fallback` without one.
    GLShaderKind KindOf(const Material* material, GLShaderKind fallback) const;

    GLShaderLibrary& Shaders() { return m_Shaders; }
    GLTextureCache& Textures() { return m_Textures; }

private:
    GLShaderLibrary& m_Shaders;
    GLTextureCache& m_Textures;
};

} // namespace engine
