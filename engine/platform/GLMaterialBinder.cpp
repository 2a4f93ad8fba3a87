#include "engine/platform/GLMaterialBinder.h"

#include "engine/platform/GL.h"
#include "engine/platform/GLShaderLibrary.h"
#include "engine/platform/GLTextureCache.h"
#include "engine/render3d/Material.h"

namespace engine
{
namespace
{
template <class T> const T* FindValue(const std::vector<std::pair<int, T>>& values, int id)
{
    for (const auto& [key, value] : values)
        if (key == id)
            return &value;
    return nullptr;
}
} // namespace

GLShaderKind GLMaterialBinder::KindOf(const Material* material, GLShaderKind fallback) const
{
    if (!material || !material->GetShader())
        return fallback;
    return m_Shaders.KindOf(*material->GetShader());
}

const GLProgram* GLMaterialBinder::Bind(GLShaderKind kind, const Material* material, const Texture* mainTexture)
{
    const GLProgram* program = m_Shaders.Program(kind);
    if (!program)
        return nullptr;
    program->Use();
    const GLShaderLibrary::MaterialUniforms& uniforms = m_Shaders.Uniforms(kind);
    static const int mainTextureId = Material::MainTextureId();
    for (const auto& sampler : uniforms.samplers)
    {
        const Texture* texture = nullptr;
        Vector4 st(1.f, 1.f, 0.f, 0.f);
        if (mainTexture && sampler.property == mainTextureId)
            texture = mainTexture;
        if (material)
        {
            if (const auto* slot = FindValue(material->Textures(), sampler.property))
            {
                if (!texture)
                    texture = slot->texture.get();
                st = Vector4(slot->scale, slot->offset);
            }
        }
        glActiveTexture(GL_TEXTURE0 + GLenum(sampler.unit));
        glBindTexture(GL_TEXTURE_2D, texture ? m_Textures.Get(*texture) : m_Textures.White());
        program->SetVector(sampler.st.c_str(), st);
        program->SetFloat(sampler.on.c_str(), texture ? 1.f : 0.f);
    }
    glActiveTexture(GL_TEXTURE0);
    for (const auto& [property, name] : uniforms.vectors)
    {
        Vector4 value(1.f);
        if (material)
        {
            if (const Color* color = FindValue(material->Colors(), property))
                value = color->ToVector4();
            else if (const Vector4* vector = FindValue(material->Vectors(), property))
                value = *vector;
        }
        program->SetVector(name.c_str(), value);
    }
    for (const auto& [property, name] : uniforms.floats)
    {
        const float* value = material ? FindValue(material->Floats(), property) : nullptr;
        program->SetFloat(name.c_str(), value ? *value : 0.f);
    }
    return program;
}

} // namespace engine
