#pragma once
#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"

#include <vector>

namespace engine
{

enum class LightType
{
    Spot,
    Directional,
    Point,
};

enum class LightShadows
{
    None,
    Hard,
    Soft,
};

// A light for the renderer backend; directional lights shine along the object's forward axis.
// Enabled lights on active objects are listed in Active(), in the order they were enabled.
class Light : public Behaviour
{
    ENGINE_COMPONENT(Light)
public:
    Light() = default;
    Light(const Light& other) = default;
    ~Light() override;

    LightType Type() const { return m_Type; }
    void SetType(LightType type) { m_Type = type; }
    const Color& GetColor() const { return m_Color; }
    void SetColor(const Color& color) { m_Color = color; }
    float Intensity() const { return m_Intensity; }
    void SetIntensity(float intensity) { m_Intensity = intensity; }
    float Range() const { return m_Range; }
    void SetRange(float range) { m_Range = range; }
    float SpotAngle() const { return m_SpotAngle; }
    void SetSpotAngle(float degrees) { m_SpotAngle = degrees; }
    LightShadows Shadows() const { return m_Shadows; }
    void SetShadows(LightShadows shadows) { m_Shadows = shadows; }

    static const std::vector<Light*>& Active();

    void OnEnable() override;
    void OnDisable() override;

private:
    LightType m_Type = LightType::Point;
    Color m_Color = Color::white;
    float m_Intensity = 1.f;
    float m_Range = 10.f;
    float m_SpotAngle = 30.f;
    LightShadows m_Shadows = LightShadows::None;
};

} // namespace engine
