#pragma once
#include "engine/platform/GLProgram.h"
#include "engine/platform/GLShaderKind.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine
{

class Material;
class Shader;

// The renderer's programs, built on first use, and which one draws a shader of a given name.
// A kind with passes or keywords has one program per pass and set of keywords it reads.
class GLShaderLibrary
{
public:
    // The sampler and value uniforms of a program that come from material properties.
    struct MaterialUniforms
    {
        struct Sampler
        {
            int property;    // Shader::PropertyToID of the sampler's name
            int unit;
            std::string st;  // "<name>_ST"
            std::string on;  // "<name>_On"
        };
        std::vector<Sampler> samplers;
        std::vector<std::pair<int, std::string>> vectors; // vec4 uniforms
        std::vector<std::pair<int, std::string>> floats;
    };

    // The program for the pass of `kind` with the keywords of `material` that the kind reads;
    // none when it failed to build or the pass does not exist (logged once).
    const GLProgram* Program(GLShaderKind kind, int pass = 0, const Material* material = nullptr);
    const MaterialUniforms& Uniforms(GLShaderKind kind, int pass = 0, const Material* material = nullptr);
    // Builtin names map to their kind; any other name draws as Standard (logged once).
    GLShaderKind KindOf(const Shader& shader);

private:
    struct Variant
    {
        std::unique_ptr<GLProgram> program;
        MaterialUniforms uniforms;
    };
    static std::uint32_t KeyOf(GLShaderKind kind, int pass, const Material* material);
    Variant& Find(GLShaderKind kind, int pass, const Material* material);
    void Build(GLShaderKind kind, int pass, std::uint32_t keywordMask, Variant& variant);

    std::unordered_map<std::uint32_t, Variant> m_Variants;
    std::unordered_map<std::string, GLShaderKind> m_Kinds;
    Variant m_Missing;
};

} // namespace engine
