/*
 * Builds each shortcut from a getter and a setter on the object, hands them to Tweens::To and
 * names the object as the tween's target. Material shortcuts go through ByProperty, which turns
 * the property name into an id first; the others call Targeted directly. The getters and setters
 * hold plain pointers, so the object has to stay alive for as long as its tween updates.
 */
#include "engine/render3d/RenderTweens.h"

#include "engine/render3d/Camera.h"
#include "engine/render3d/Light.h"
#include "engine/render3d/Material.h"
#include "engine/render3d/Shader.h"
#include "engine/render3d/SpriteRenderer.h"
#include "engine/tween/TweenRecord.h"
#include "engine/tween/Tweens.h"

namespace engine
{

namespace
{
constexpr std::string_view kMainColor = "_Color";
constexpr std::string_view kMainTexture = "_MainTex";

// The type of the end value comes from what the getter returns and is not deduced from the
// argument, so getter, setter and end value agree on one type and the argument converts to it.
template <class Getter, class Setter>
Tween Targeted(const Object& target, Getter&& getter, Setter&& setter,
               const std::remove_cvref_t<std::invoke_result_t<Getter&>>& to, float duration)
{
    return Tweens::To(std::forward<Getter>(getter), std::forward<Setter>(setter), to, duration).SetTarget(&target);
}
// A material property by name; the id is looked up once, so a frame's update hashes no names.
template <class Get, class Set, class T>
Tween ByProperty(Material& material, std::string_view property, Get get, Set set, const T& to, float duration)
{
    const int id = Shader::PropertyToID(property);
    // The lambdas outlive this call, so they copy the pointer and the id; capturing these locals
    // by reference would leave them dangling at the first update.
    Material* m = &material;
    return Targeted(
        material, [m, id, get] { return get(*m, id); }, [m, id, set](const T& value) { set(*m, id, value); }, to,
        duration);
}
} // namespace

Tween DOColor(Material& material, const Color& to, float duration)
{
    return DOColor(material, to, kMainColor, duration);
}

Tween DOColor(Material& material, const Color& to, std::string_view property, float duration)
{
    return ByProperty(
        material, property, [](const Material& m, int id) { return m.GetColor(id); },
        [](Material& m, int id, const Color& c) { m.SetColor(id, c); }, to, duration);
}

Tween DOFade(Material& material, float alpha, float duration) { return DOFade(material, alpha, kMainColor, duration); }

Tween DOFade(Material& material, float alpha, std::string_view property, float duration)
{
    // The black in the end colour is only filler for the three components that the mask leaves
    // out.
    Tween tween = DOColor(material, Color(0.f, 0.f, 0.f, alpha), property, duration);
    // W is the fourth component, here alpha. Fading (1, 0.5, 0, 1) to alpha 0 passes (1, 0.5, 0,
    // 0.5) when alpha is half way. The mask has to be in place before the tween first writes, or
    // the colour would head for black as well.
    RecordOf(tween)->m_AxisMask = std::uint8_t(AxisConstraint::W);
    return tween;
}

Tween DOFloat(Material& material, float to, std::string_view property, float duration)
{
    return ByProperty(
        material, property, [](const Material& m, int id) { return m.GetFloat(id); },
        [](Material& m, int id, float v) { m.SetFloat(id, v); }, to, duration);
}

Tween DOVector(Material& material, const Vector4& to, std::string_view property, float duration)
{
    return ByProperty(
        material, property, [](const Material& m, int id) { return m.GetVector(id); },
        [](Material& m, int id, const Vector4& v) { m.SetVector(id, v); }, to, duration);
}

Tween DOOffset(Material& material, const Vector2& to, float duration)
{
    return DOOffset(material, to, kMainTexture, duration);
}

Tween DOOffset(Material& material, const Vector2& to, std::string_view property, float duration)
{
    // The property names a texture, and what moves is that texture's offset, not a vector property
    // of the same name.
    return ByProperty(
        material, property, [](const Material& m, int id) { return m.GetTextureOffset(id); },
        [](Material& m, int id, const Vector2& v) { m.SetTextureOffset(id, v); }, to, duration);
}

Tween DOFieldOfView(Camera& camera, float to, float duration)
{
    // Copied into both lambdas, which read and write the camera through its accessors, so a change
    // takes the same path as a direct SetFieldOfView call.
    Camera* c = &camera;
    return Targeted(
        camera, [c] { return c->FieldOfView(); }, [c](float v) { c->SetFieldOfView(v); }, to, duration);
}

Tween DOOrthoSize(Camera& camera, float to, float duration)
{
    Camera* c = &camera;
    return Targeted(
        camera, [c] { return c->OrthographicSize(); }, [c](float v) { c->SetOrthographicSize(v); }, to, duration);
}

Tween DOColor(Light& light, const Color& to, float duration)
{
    Light* l = &light;
    return Targeted(
        light, [l] { return l->GetColor(); }, [l](const Color& c) { l->SetColor(c); }, to, duration);
}

Tween DOColor(SpriteRenderer& sprite, const Color& to, float duration)
{
    SpriteRenderer* s = &sprite;
    return Targeted(
        sprite, [s] { return s->GetColor(); }, [s](const Color& c) { s->SetColor(c); }, to, duration);
}

Tween DOFade(SpriteRenderer& sprite, float alpha, float duration)
{
    Tween tween = DOColor(sprite, Color(0.f, 0.f, 0.f, alpha), duration);
    // Same mask as for materials: the sprite's red, green and blue stay out of the tween, so a
    // colour change made meanwhile is kept.
    RecordOf(tween)->m_AxisMask = std::uint8_t(AxisConstraint::W);
    return tween;
}

Tween DOIntensity(Light& light, float to, float duration)
{
    Light* l = &light;
    // Moves the intensity alone, so it can run beside a DOColor on the same light without the two
    // writing the same value.
    return Targeted(
        light, [l] { return l->Intensity(); }, [l](float v) { l->SetIntensity(v); }, to, duration);
}

} // namespace engine
