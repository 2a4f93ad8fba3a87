#include "engine/platform/GLShaderLibrary.h"

#include "engine/log/Debug.h"
#include "engine/platform/BuiltinShaders.h"
#include "engine/platform/GL.h"
#include "engine/platform/GLShaderSources.h"
#include "engine/render3d/Shader.h"

namespace engine
{
namespace
{
const char* KindName(GLShaderKind kind)
{
    static const char* names[] = {"Standard", "Face", "Hair", "Unlit", "Transparent", "Sprite", "Particle", "UI"};
    return names[size_t(kind)];
}
} // namespace

const GLProgram* GLShaderLibrary::Program(GLShaderKind kind)
{
    if (!m_Built[size_t(kind)])
        Build(kind);
    const auto& program = m_Programs[size_t(kind)];
    return program && program->IsValid() ? program.get() : nullptr;
}

const GLShaderLibrary::MaterialUniforms& GLShaderLibrary::Uniforms(GLShaderKind kind)
{
    if (!m_Built[size_t(kind)])
        Build(kind);
    return m_Uniforms[size_t(kind)];
}

void GLShaderLibrary::Build(GLShaderKind kind)
{
    m_Built[size_t(kind)] = true;
    auto program = std::make_unique<GLProgram>(KindName(kind), GLShaderSources::Vertex(), GLShaderSources::Fragment(kind));
    if (!program->IsValid())
        return;
    // Material properties are the uniforms whose names start with an underscore.
    MaterialUniforms& uniforms = m_Uniforms[size_t(kind)];
    GLint count = 0;
    const GLuint name = program->Handle();
    program->Use();
    glGetProgramiv(name, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i)
    {
        char buffer[128] = {};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(name, GLuint(i), sizeof(buffer), nullptr, &size, &type, buffer);
        const std::string uniform = buffer;
        if (uniform.empty() || uniform[0] != '_' || uniform.ends_with("_ST") || uniform.ends_with("_On"))
            continue;
        const int property = Shader::PropertyToID(uniform);
        if (type == GL_SAMPLER_2D)
        {
            const int unit = int(uniforms.samplers.size());
            uniforms.samplers.push_back({property, unit, uniform + "_ST", uniform + "_On"});
            program->SetInt(uniform.c_str(), unit);
        }
        else if (type == GL_FLOAT_VEC4)
            uniforms.vectors.emplace_back(property, uniform);
        else if (type == GL_FLOAT)
            uniforms.floats.emplace_back(property, uniform);
    }
    m_Programs[size_t(kind)] = std::move(program);
}

GLShaderKind GLShaderLibrary::KindOf(const Shader& shader)
{
    auto it = m_Kinds.find(shader.Name());
    if (it != m_Kinds.end())
        return it->second;
    static const std::pair<const char*, GLShaderKind> builtins[] = {
        {BuiltinShaders::Standard, GLShaderKind::Standard}, {BuiltinShaders::Face, GLShaderKind::Face},
        {BuiltinShaders::Hair, GLShaderKind::Hair},         {BuiltinShaders::Unlit, GLShaderKind::Unlit},
        {BuiltinShaders::Transparent, GLShaderKind::Transparent}, {BuiltinShaders::Sprite, GLShaderKind::Sprite},
        {BuiltinShaders::Particle, GLShaderKind::Particle}, {BuiltinShaders::UI, GLShaderKind::UI},
    };
    GLShaderKind kind = shader.RenderQueue() >= 2500 ? GLShaderKind::Transparent : GLShaderKind::Standard;
    bool known = false;
    for (const auto& [builtin, builtinKind] : builtins)
        if (shader.Name() == builtin)
        {
            kind = builtinKind;
            known = true;
        }
    if (!known)
        Debug::LogWarning("Renderer: shader \"" + shader.Name() + "\" is not built in; drawn as " + KindName(kind));
    m_Kinds.emplace(shader.Name(), kind);
    return kind;
}

} // namespace engine
