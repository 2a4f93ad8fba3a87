#pragma once
#include "engine/platform/GLProgram.h"
#include "engine/platform/GLShaderKind.h"

#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine
{

class Shader;

// The renderer's programs, built on first use, and which one draws a shader of a given name.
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

    // The program for `kind`, or none when it failed to build.
    const GLProgram* Program(GLShaderKind kind);
    const MaterialUniforms& Uniforms(GLShaderKind kind);
    // Builtin names map to their kind; any other name draws as Standard (logged once).
    GLShaderKind KindOf(const Shader& shader);

private:
    void Build(GLShaderKind kind);

    std::array<std::unique_ptr<GLProgram>, size_t(GLShaderKind::Count)> m_Programs;
    std::array<MaterialUniforms, size_t(GLShaderKind::Count)> m_Uniforms;
    std::array<bool, size_t(GLShaderKind::Count)> m_Built{};
    std::unordered_map<std::string, GLShaderKind> m_Kinds;
};

} // namespace engine
