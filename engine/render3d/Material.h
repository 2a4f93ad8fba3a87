#pragma once
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/object/Object.h"
#include "engine/render3d/Shader.h"
#include "engine/render3d/Texture.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine
{

// A shader plus the values of its properties, by name or by Shader::PropertyToID id. A property
// that was never set reads as the shader default: white for colours, 0 for numbers and vectors,
// no texture, offset (0, 0) and scale (1, 1). Materials are shared assets (std::shared_ptr);
// renderers make per-renderer copies on access (Renderer::GetMaterial).
class Material : public Object
{
public:
    struct TextureSlot
    {
        std::shared_ptr<Texture> texture;
        Vector2 offset{0.f};
        Vector2 scale{1.f};
    };

    explicit Material(std::shared_ptr<Shader> shader);
    // All properties, keywords and the queue; the name is kept.
    Material(const Material& other) = default;

    const std::shared_ptr<Shader>& GetShader() const { return m_Shader; }
    void SetShader(std::shared_ptr<Shader> shader);

    // "_Color"
    Color GetColor() const { return GetColor(MainColorId()); }
    void SetColor(const Color& color) { SetColor(MainColorId(), color); }
    Color GetColor(std::string_view name) const { return GetColor(Shader::PropertyToID(name)); }
    Color GetColor(int id) const;
    void SetColor(std::string_view name, const Color& color) { SetColor(Shader::PropertyToID(name), color); }
    void SetColor(int id, const Color& color);

    float GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToID(name)); }
    float GetFloat(int id) const;
    void SetFloat(std::string_view name, float value) { SetFloat(Shader::PropertyToID(name), value); }
    void SetFloat(int id, float value);
    // Integers are kept as floats, as shaders see them.
    int GetInt(std::string_view name) const { return int(GetFloat(name)); }
    void SetInt(std::string_view name, int value) { SetFloat(name, float(value)); }

    Vector4 GetVector(std::string_view name) const { return GetVector(Shader::PropertyToID(name)); }
    Vector4 GetVector(int id) const;
    void SetVector(std::string_view name, const Vector4& value)
    {
        SetVector(Shader::PropertyToID(name), value);
    }
    void SetVector(int id, const Vector4& value);

    // "_MainTex"
    const std::shared_ptr<Texture>& MainTexture() const { return GetTexture(MainTextureId()); }
    void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture(MainTextureId(), std::move(texture)); }
    const std::shared_ptr<Texture>& GetTexture(std::string_view name) const
    {
        return GetTexture(Shader::PropertyToID(name));
    }
    const std::shared_ptr<Texture>& GetTexture(int id) const;
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture)
    {
        SetTexture(Shader::PropertyToID(name), std::move(texture));
    }
    void SetTexture(int id, std::shared_ptr<Texture> texture);

    Vector2 MainTextureOffset() const { return GetTextureOffset(MainTextureId()); }
    void SetMainTextureOffset(const Vector2& offset) { SetTextureOffset(MainTextureId(), offset); }
    Vector2 MainTextureScale() const { return GetTextureScale(MainTextureId()); }
    void SetMainTextureScale(const Vector2& scale) { SetTextureScale(MainTextureId(), scale); }
    Vector2 GetTextureOffset(std::string_view name) const
    {
        return GetTextureOffset(Shader::PropertyToID(name));
    }
    Vector2 GetTextureOffset(int id) const;
    void SetTextureOffset(std::string_view name, const Vector2& offset)
    {
        SetTextureOffset(Shader::PropertyToID(name), offset);
    }
    void SetTextureOffset(int id, const Vector2& offset);
    Vector2 GetTextureScale(std::string_view name) const
    {
        return GetTextureScale(Shader::PropertyToID(name));
    }
    Vector2 GetTextureScale(int id) const;
    void SetTextureScale(std::string_view name, const Vector2& scale)
    {
        SetTextureScale(Shader::PropertyToID(name), scale);
    }
    void SetTextureScale(int id, const Vector2& scale);

    // True once the property has been given a value.
    bool HasProperty(std::string_view name) const { return HasProperty(Shader::PropertyToID(name)); }
    bool HasProperty(int id) const;

    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;
    const std::vector<std::string>& ShaderKeywords() const { return m_Keywords; }

    // -1 (the default) uses the shader's queue.
    int RenderQueue() const;
    void SetRenderQueue(int queue);

    // Takes every property value and keyword of `other`; shader and name stay.
    void CopyPropertiesFromMaterial(const Material& other);

    // Everything set so far, for the renderer backend.
    const std::vector<std::pair<int, Color>>& Colors() const { return m_Colors; }
    const std::vector<std::pair<int, float>>& Floats() const { return m_Floats; }
    const std::vector<std::pair<int, Vector4>>& Vectors() const { return m_Vectors; }
    const std::vector<std::pair<int, TextureSlot>>& Textures() const { return m_Textures; }

    std::uint64_t Version() const { return m_Version; }

    static int MainColorId();
    static int MainTextureId();

private:
    TextureSlot& Slot(int id);
    const TextureSlot* FindSlot(int id) const;
    void Touch() { ++m_Version; }

    std::shared_ptr<Shader> m_Shader;
    std::vector<std::pair<int, Color>> m_Colors;
    std::vector<std::pair<int, float>> m_Floats;
    std::vector<std::pair<int, Vector4>> m_Vectors;
    std::vector<std::pair<int, TextureSlot>> m_Textures;
    std::vector<std::string> m_Keywords;
    int m_RenderQueue = -1;
    std::uint64_t m_Version = 1;
};

} // namespace engine
