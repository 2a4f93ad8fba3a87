/*
 * Makes a program ready to draw with a material: it selects the program, then fills its textures,
 * vectors and numbers. The shader library supplies the program and the list of properties it
 * reads, the material supplies the values, and the texture cache turns textures into OpenGL names.
 * Every listed uniform is written on each call, defaults included, so nothing lingers from the
 * material drawn before.
 */
#include "engine/platform/GLMaterialBinder.h"

#include "engine/platform/GL.h"
#include "engine/platform/GLShaderLibrary.h"
#include "engine/platform/GLTextureCache.h"
#include "engine/render3d/Material.h"

#include <algorithm>

namespace engine
{
GLShaderKind GLMaterialBinder::KindOf(const Material* material, GLShaderKind fallback) const
{
    if (!material || !material->GetShader())
        return fallback;
    return m_Shaders.KindOf(*material->GetShader());
}

const GLProgram* GLMaterialBinder::Bind(GLShaderKind kind, const Material* material, const Texture* mainTexture,
                                        int pass)
{
    const GLProgram* program = m_Shaders.Program(kind, pass, material);
    if (!program)
        return nullptr;
    // Has to come before the uniforms are set, as they belong to the program in use.
    program->Use();
    // Asked for with the same kind, pass and material as the program, so that the list matches the
    // variant in use.
    const GLShaderLibrary::MaterialUniforms& uniforms = m_Shaders.Uniforms(kind, pass, material);
    static const int mainTextureId = Material::MainTextureId();
    for (const auto& sampler : uniforms.samplers)
    {
        const Texture* texture = nullptr;
        Vector4 st(1.f, 1.f, 0.f, 0.f);
        if (mainTexture && sampler.property == mainTextureId)
            texture = mainTexture;
        if (material)
        {
            if (!texture)
                texture = material->GetTexture(sampler.property).get();
            // Scale and offset come from the material even when `mainTexture` replaces its
            // texture; without a material they stay at 1 and 0.
            st = Vector4(material->GetTextureScale(sampler.property), material->GetTextureOffset(sampler.property));
        }
        // The unit is selected first because glBindTexture acts on the active one.
        glActiveTexture(GL_TEXTURE0 + GLenum(sampler.unit));
        glBindTexture(GL_TEXTURE_2D, texture ? m_Textures.Get(*texture) : m_Textures.White());
        program->SetVector(sampler.st.c_str(), st);
        // Lets the shader tell a missing texture from one that really is white.
        program->SetFloat(sampler.on.c_str(), texture ? 1.f : 0.f);
    }
    // Back to unit 0, so that later texture calls don't disturb the last sampler's unit.
    glActiveTexture(GL_TEXTURE0);
    for (const auto& uniform : uniforms.vectors)
    {
        const auto& [property, name] = uniform;
        // A vec4 is a colour unless the material set it as a vector.
        Vector4 value(1.f);
        if (material && material->HasProperty(property))
        {
            const auto& vectors = material->Vectors();
            const bool isVector = std::any_of(vectors.begin(), vectors.end(), [&](const auto& entry) { return entry.first == uniform.first; });
            value = isVector ? material->GetVector(property) : material->GetColor(property).ToVector4();
        }
        program->SetVector(name.c_str(), value);
    }
    for (const auto& [property, name] : uniforms.floats)
    {
        program->SetFloat(name.c_str(), material ? material->GetFloat(property) : 0.f);
    }
    return program;
}

} // namespace engine
