#pragma once
#include "engine/math/MathTypes.h"

#include <string>
#include <string_view>
#include <unordered_map>

namespace engine
{

// A linked vertex + fragment program. Vertex inputs are bound to fixed locations (see
// GLVertexLayout) so every mesh buffer works with every program. A program that fails to
// compile logs the compiler's message and draws nothing.
class GLProgram
{
public:
    GLProgram(std::string name, std::string_view vertexSource, std::string_view fragmentSource);
    ~GLProgram();
    GLProgram(const GLProgram&) = delete;
    GLProgram& operator=(const GLProgram&) = delete;

    bool IsValid() const { return m_Program != 0; }
    const std::string& Name() const { return m_Name; }
    void Use() const;
    unsigned Handle() const { return m_Program; }

    // -1 when the program has no such uniform (optimised away or never declared).
    int Location(const char* uniform) const;
    void SetInt(const char* uniform, int value) const;
    void SetFloat(const char* uniform, float value) const;
    void SetVector(const char* uniform, const Vector2& value) const;
    void SetVector(const char* uniform, const Vector3& value) const;
    void SetVector(const char* uniform, const Vector4& value) const;
    void SetMatrix(const char* uniform, const Matrix4x4& value) const;

private:
    std::string m_Name;
    unsigned m_Program = 0;
    mutable std::unordered_map<std::string, int> m_Locations;
};

} // namespace engine
