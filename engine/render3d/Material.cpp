/*
 * Stores per-property values on top of a shader and answers lookups by integer id. Values sit in
 * flat lists of id/value pairs, searched front to back by FindValue; SetValue and Slot keep one
 * entry per id. Getters return a fixed default when no entry exists and never create one. Setters
 * end in Touch(), which raises the version even if the stored value is the same, so a reader can
 * compare Version() with the number it last saw.
 */
#include "engine/render3d/Material.h"

#include <algorithm>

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

template <class T> void SetValue(std::vector<std::pair<int, T>>& values, int id, const T& value)
{
    for (auto& [key, existing] : values)
        if (key == id)
        {
            existing = value;
            return;
        }
    values.emplace_back(id, value);
}

// GetTexture returns a reference, so a missing slot needs a null pointer object that outlives the
// call.
const std::shared_ptr<Texture> kNoTexture;
} // namespace

// The base is initialised first, so the name is read before the pointer is moved into m_Shader. A
// null shader gives an empty name.
Material::Material(std::shared_ptr<Shader> shader)
    : Object(shader ? shader->Name() : std::string()), m_Shader(std::move(shader))
{
}

int Material::MainColorId()
{
    // Looked up on the first call only; later calls reuse the id.
    static const int id = Shader::PropertyToID("_Color");
    return id;
}

int Material::MainTextureId()
{
    static const int id = Shader::PropertyToID("_MainTex");
    return id;
}

void Material::SetShader(std::shared_ptr<Shader> shader)
{
    m_Shader = std::move(shader);
    Touch();
}

Color Material::GetColor(int id) const
{
    if (const Color* color = FindValue(m_Colors, id))
        return *color;
    // Colours and vectors stand in for each other: after SetVector(id, v) alone, this returns v as
    // a colour. An id present in both lists reads from the colour list here and from the vector
    // list in GetVector.
    if (const Vector4* vector = FindValue(m_Vectors, id))
        return Color(*vector);
    return Color::white;
}

void Material::SetColor(int id, const Color& color)
{
    SetValue(m_Colors, id, color);
    Touch();
}

float Material::GetFloat(int id) const
{
    const float* value = FindValue(m_Floats, id);
    return value ? *value : 0.f;
}

void Material::SetFloat(int id, float value)
{
    SetValue(m_Floats, id, value);
    Touch();
}

Vector4 Material::GetVector(int id) const
{
    if (const Vector4* vector = FindValue(m_Vectors, id))
        return *vector;
    if (const Color* color = FindValue(m_Colors, id))
        return color->ToVector4();
    return Vector4(0.f);
}

void Material::SetVector(int id, const Vector4& value)
{
    SetValue(m_Vectors, id, value);
    Touch();
}

// Finds or creates the entry. Setting only an offset therefore also creates a null texture and
// scale (1, 1). The reference holds until another slot is added.
Material::TextureSlot& Material::Slot(int id)
{
    for (auto& [key, slot] : m_Textures)
        if (key == id)
            return slot;
    m_Textures.emplace_back(id, TextureSlot{});
    return m_Textures.back().second;
}

const Material::TextureSlot* Material::FindSlot(int id) const
{
    return FindValue(m_Textures, id);
}

const std::shared_ptr<Texture>& Material::GetTexture(int id) const
{
    const TextureSlot* slot = FindSlot(id);
    return slot ? slot->texture : kNoTexture;
}

void Material::SetTexture(int id, std::shared_ptr<Texture> texture)
{
    Slot(id).texture = std::move(texture);
    Touch();
}

Vector2 Material::GetTextureOffset(int id) const
{
    const TextureSlot* slot = FindSlot(id);
    return slot ? slot->offset : Vector2(0.f);
}

void Material::SetTextureOffset(int id, const Vector2& offset)
{
    Slot(id).offset = offset;
    Touch();
}

Vector2 Material::GetTextureScale(int id) const
{
    const TextureSlot* slot = FindSlot(id);
    return slot ? slot->scale : Vector2(1.f);
}

void Material::SetTextureScale(int id, const Vector2& scale)
{
    Slot(id).scale = scale;
    Touch();
}

bool Material::HasProperty(int id) const
{
    // Tests for an entry, not its value: a float set to 0 or a texture set to null still counts.
    return FindValue(m_Colors, id) || FindValue(m_Floats, id) || FindValue(m_Vectors, id) || FindSlot(id);
}

void Material::EnableKeyword(std::string_view keyword)
{
    // Keeps each keyword in the list once, which lets DisableKeyword stop at the first match. A
    // repeated enable leaves the version alone.
    if (IsKeywordEnabled(keyword))
        return;
    m_Keywords.emplace_back(keyword);
    Touch();
}

void Material::DisableKeyword(std::string_view keyword)
{
    auto it = std::find(m_Keywords.begin(), m_Keywords.end(), keyword);
    if (it == m_Keywords.end())
        return;
    m_Keywords.erase(it);
    Touch();
}

bool Material::IsKeywordEnabled(std::string_view keyword) const
{
    return std::find(m_Keywords.begin(), m_Keywords.end(), keyword) != m_Keywords.end();
}

int Material::RenderQueue() const
{
    // Queue 0 is a real override; any negative value falls through to the shader.
    if (m_RenderQueue >= 0)
        return m_RenderQueue;
    return m_Shader ? m_Shader->RenderQueue() : 2000;
}

void Material::SetRenderQueue(int queue)
{
    m_RenderQueue = queue;
    Touch();
}

void Material::CopyPropertiesFromMaterial(const Material& other)
{
    if (&other == this)
        return;
    m_Colors = other.m_Colors;
    m_Floats = other.m_Floats;
    m_Vectors = other.m_Vectors;
    m_Textures = other.m_Textures;
    m_Keywords = other.m_Keywords;
    m_RenderQueue = other.m_RenderQueue;
    // Raises this material's own counter instead of taking the other's: version 3 copying from
    // version 9 becomes 4.
    Touch();
}

} // namespace engine
