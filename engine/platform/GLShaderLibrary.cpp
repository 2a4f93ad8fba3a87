/*
 * Builds GL programs on demand and caches one for each combination of shader kind, pass and
 * keyword set. Program and Uniforms both go through Find, which packs that combination into a key,
 * looks it up in m_Variants and calls Build on the first miss. Build compiles the program, then
 * reads the linked program's active uniforms to learn which material properties it uses and which
 * texture unit each sampler gets. KindOf is separate: it maps a shader's name to the kind that
 * callers then ask for. Building makes GL calls, so a lookup needs a current GL context.
 */
#include "engine/platform/GLShaderLibrary.h"

#include "engine/log/Debug.h"
#include "engine/platform/BuiltinShaders.h"
#include "engine/platform/GL.h"
#include "engine/platform/GLShaderSources.h"
#include "engine/render3d/Material.h"
#include "engine/render3d/Shader.h"

#include <algorithm>

namespace engine
{
namespace
{
const char* KindName(GLShaderKind kind)
{
    // Indexed by the enum value, so the order must match GLShaderKind; the assertion below catches
    // a wrong count but not two swapped names.
    static const char* names[] = {"Standard", "Face",  "Hair",  "Unlit", "Transparent",     "Sprite",
                                  "Particle", "UI",    "Teeth", "Shine", "Lips",            "EyeLinerOverlay",
                                  "BlitCopy", "FXAA",  "PostProcess", "UIGlitch", "PhoneScreen", "Blur"};
    static_assert(std::size(names) == size_t(GLShaderKind::Count));
    return names[size_t(kind)];
}

// A keyword's position here is its bit in the mask. KeyOf sets the bits and Build turns them back
// into #defines, both through KeywordsOf, so the two agree. The mask has 16 bits in the key.
constexpr std::string_view kFxaaKeywords[] = {"LUMINANCE_GREEN", "LOW_QUALITY", "GAMMA_BLENDING"};

// Key: kind in the low byte, pass in the next, keyword bits above.
constexpr std::uint32_t Key(GLShaderKind kind, int pass, std::uint32_t mask)
{
    // FXAA is 13, so its pass 1 with only LOW_QUALITY (bit 1, mask 2) gives 0x2010D; shifting that
    // right by 16 returns the mask.
    return std::uint32_t(kind) | (std::uint32_t(pass) << 8) | (mask << 16);
}
} // namespace

std::span<const std::string_view> KeywordsOf(GLShaderKind kind)
{
    if (kind == GLShaderKind::FXAA)
        return kFxaaKeywords;
    return {};
}

std::uint32_t GLShaderLibrary::KeyOf(GLShaderKind kind, int pass, const Material* material)
{
    std::uint32_t mask = 0;
    if (material && !material->ShaderKeywords().empty())
    {
        const auto keywords = KeywordsOf(kind);
        // Keywords the kind doesn't read never reach the mask, so materials differing only in
        // those share one program.
        for (size_t i = 0; i < keywords.size(); ++i)
            if (material->IsKeywordEnabled(keywords[i]))
                mask |= 1u << i;
    }
    return Key(kind, pass, mask);
}

GLShaderLibrary::Variant& GLShaderLibrary::Find(GLShaderKind kind, int pass, const Material* material)
{
    if (pass < 0 || pass >= PassCount(kind))
    {
        // No kind has a pass 0xff, so this key can't collide with a real variant. Its empty entry
        // only records that the error was logged, once per kind; the caller gets m_Missing, with
        // no program and empty uniform lists.
        const std::uint32_t key = Key(kind, 0xff, 0);
        if (!m_Variants.contains(key))
        {
            Debug::LogError("Renderer: " + std::string(KindName(kind)) + " has no pass " + std::to_string(pass));
            m_Variants.emplace(key, Variant{});
        }
        return m_Missing;
    }
    const std::uint32_t key = KeyOf(kind, pass, material);
    auto it = m_Variants.find(key);
    if (it == m_Variants.end())
    {
        // Stored before building, so a failed build leaves an empty variant that later lookups
        // find instead of compiling and failing again each frame. References into an unordered_map
        // survive rehashing, so those handed out earlier stay valid as variants are added.
        it = m_Variants.emplace(key, Variant{}).first;
        Build(kind, pass, key >> 16, it->second);
    }
    return it->second;
}

const GLProgram* GLShaderLibrary::Program(GLShaderKind kind, int pass, const Material* material)
{
    const auto& program = Find(kind, pass, material).program;
    return program && program->IsValid() ? program.get() : nullptr;
}

const GLShaderLibrary::MaterialUniforms& GLShaderLibrary::Uniforms(GLShaderKind kind, int pass, const Material* material)
{
    return Find(kind, pass, material).uniforms;
}

void GLShaderLibrary::Build(GLShaderKind kind, int pass, std::uint32_t keywordMask, Variant& variant)
{
    std::string defines = "#define PASS_" + std::to_string(pass) + "\n";
    const auto keywords = KeywordsOf(kind);
    for (size_t i = 0; i < keywords.size(); ++i)
        if (keywordMask & (1u << i))
            defines += "#define " + std::string(keywords[i]) + "\n";
    auto program = std::make_unique<GLProgram>(KindName(kind), GLShaderSources::Vertex(kind),
                                               GLShaderSources::Fragment(kind, defines));
    if (!program->IsValid())
        return;
    // Material properties are the uniforms whose names start with an underscore.
    MaterialUniforms& uniforms = variant.uniforms;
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
        // The suffixed names accompany a sampler and are not properties of their own.
        if (uniform.empty() || uniform[0] != '_' || uniform.ends_with("_ST") || uniform.ends_with("_On") ||
            uniform.ends_with("_TexelSize"))
            continue;
        const int property = Shader::PropertyToID(uniform);
        if (type == GL_SAMPLER_2D)
        {
            // Units count up from 0 in the order GL lists the active samplers, so they are dense
            // within a program but may differ between programs.
            const int unit = int(uniforms.samplers.size());
            uniforms.samplers.push_back({property, unit, uniform + "_ST", uniform + "_On"});
            program->SetInt(uniform.c_str(), unit);
        }
        else if (type == GL_FLOAT_VEC4)
            uniforms.vectors.emplace_back(property, uniform);
        else if (type == GL_FLOAT)
            uniforms.floats.emplace_back(property, uniform);
    }
    variant.program = std::move(program);
}

GLShaderKind GLShaderLibrary::KindOf(const Shader& shader)
{
    auto it = m_Kinds.find(shader.Name());
    if (it != m_Kinds.end())
        return it->second;
    static const std::pair<const char*, GLShaderKind> builtins[] = {
        {BuiltinShaders::Standard, GLShaderKind::Standard},
        {BuiltinShaders::Face, GLShaderKind::Face},
        {BuiltinShaders::Hair, GLShaderKind::Hair},
        {BuiltinShaders::Unlit, GLShaderKind::Unlit},
        {BuiltinShaders::Transparent, GLShaderKind::Transparent},
        {BuiltinShaders::Sprite, GLShaderKind::Sprite},
        {BuiltinShaders::Particle, GLShaderKind::Particle},
        {BuiltinShaders::UI, GLShaderKind::UI},
        {BuiltinShaders::Teeth, GLShaderKind::Teeth},
        {BuiltinShaders::Shine, GLShaderKind::Shine},
        {BuiltinShaders::Lips, GLShaderKind::Lips},
        {BuiltinShaders::EyeLinerOverlay, GLShaderKind::EyeLinerOverlay},
        {BuiltinShaders::BlitCopy, GLShaderKind::BlitCopy},
        {BuiltinShaders::FXAA, GLShaderKind::FXAA},
        {BuiltinShaders::PostProcess, GLShaderKind::PostProcess},
        {BuiltinShaders::UIGlitch, GLShaderKind::UIGlitch},
        {BuiltinShaders::PhoneScreen, GLShaderKind::PhoneScreen},
        {BuiltinShaders::Blur, GLShaderKind::Blur},
    };
    // For names not in the table the queue decides: 3000 draws as Transparent, 2000 as Standard.
    // The result is cached by name, so the first shader seen with a name settles it for later
    // ones.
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
