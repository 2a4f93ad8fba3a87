/*
 * Builds a GL program from two source strings and sets its uniforms by name. The constructor
 * compiles both stages through Compile, links them and stores the handle only on success, so a
 * failed program keeps handle 0. The setters go through Location, which remembers each lookup in
 * m_Locations. They write with glUniform calls, which act on the program in use, so Use() has to
 * come before them.
 */
#include "engine/platform/GLProgram.h"

#include "engine/log/Debug.h"
#include "engine/platform/GL.h"
#include "engine/platform/GLVertexLayout.h"

#include <glm/gtc/type_ptr.hpp>
#include <vector>

namespace engine
{
namespace
{
// Returns the shader name, or 0 after logging the failure. The explicit length lets GL read a
// string_view that has no terminating zero.
GLuint Compile(const std::string& name, GLenum type, std::string_view source)
{
    GLuint shader = glCreateShader(type);
    const char* text = source.data();
    const GLint length = GLint(source.size());
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok)
        return shader;
    GLint logLength = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &logLength);
    // At least one zeroed byte, so log.data() is a valid C string even when the driver reports an
    // empty log.
    std::vector<char> log(size_t(logLength > 0 ? logLength : 1), '\0');
    glGetShaderInfoLog(shader, GLsizei(log.size()), nullptr, log.data());
    Debug::LogError("GLProgram " + name + ": " + (type == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                    " shader failed: " + log.data());
    glDeleteShader(shader);
    return 0;
}
} // namespace

GLProgram::GLProgram(std::string name, std::string_view vertexSource, std::string_view fragmentSource)
    : m_Name(std::move(name))
{
    const GLuint vertex = Compile(m_Name, GL_VERTEX_SHADER, vertexSource);
    const GLuint fragment = Compile(m_Name, GL_FRAGMENT_SHADER, fragmentSource);
    // Both stages are compiled before this test, so one run logs the errors of both.
    // glDeleteShader ignores 0, so the failed stage needs no check.
    if (!vertex || !fragment)
    {
        glDeleteShader(vertex);
        glDeleteShader(fragment);
        return;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    // Attribute bindings take effect only at link time, so they must stay ahead of glLinkProgram.
    glBindAttribLocation(program, kAttributePosition, "a_Position");
    glBindAttribLocation(program, kAttributeNormal, "a_Normal");
    glBindAttribLocation(program, kAttributeUv, "a_Uv");
    glBindAttribLocation(program, kAttributeColor, "a_Color");
    glLinkProgram(program);
    // The shaders are still attached, so GL only marks them here and frees them along with the
    // program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok)
    {
        char log[1024] = {};
        glGetProgramInfoLog(program, sizeof(log), nullptr, log);
        Debug::LogError("GLProgram " + m_Name + ": link failed: " + log);
        glDeleteProgram(program);
        return;
    }
    m_Program = program;
}

GLProgram::~GLProgram()
{
    if (m_Program)
        glDeleteProgram(m_Program);
}

void GLProgram::Use() const { glUseProgram(m_Program); }

int GLProgram::Location(const char* uniform) const
{
    auto it = m_Locations.find(uniform);
    if (it != m_Locations.end())
        return it->second;
    // A missing uniform is cached as -1 too, so GL is asked once per name.
    const int location = m_Program ? glGetUniformLocation(m_Program, uniform) : -1;
    m_Locations.emplace(uniform, location);
    return location;
}

void GLProgram::SetInt(const char* uniform, int value) const
{
    if (const int at = Location(uniform); at >= 0)
        glUniform1i(at, value);
}

void GLProgram::SetFloat(const char* uniform, float value) const
{
    if (const int at = Location(uniform); at >= 0)
        glUniform1f(at, value);
}

void GLProgram::SetVector(const char* uniform, const Vector2& value) const
{
    if (const int at = Location(uniform); at >= 0)
        glUniform2fv(at, 1, glm::value_ptr(value));
}

void GLProgram::SetVector(const char* uniform, const Vector3& value) const
{
    if (const int at = Location(uniform); at >= 0)
        glUniform3fv(at, 1, glm::value_ptr(value));
}

void GLProgram::SetVector(const char* uniform, const Vector4& value) const
{
    if (const int at = Location(uniform); at >= 0)
        glUniform4fv(at, 1, glm::value_ptr(value));
}

void GLProgram::SetMatrix(const char* uniform, const Matrix4x4& value) const
{
    // GL_FALSE means no transpose: glm already stores matrices by column, as GL expects.
    if (const int at = Location(uniform); at >= 0)
        glUniformMatrix4fv(at, 1, GL_FALSE, glm::value_ptr(value));
}

} // namespace engine
