#pragma once
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/tween/Tween.h"

#include <string_view>

namespace engine
{

class Camera;
class Light;
class Material;
class SpriteRenderer;

// Shortcuts on materials (by property name), cameras, lights and sprites; each is the target of its
// tweens. A material's default colour property is "_Color" and its main texture "_MainTex".

Tween DOColor(Material& material, const Color& to, float duration);
Tween DOColor(Material& material, const Color& to, std::string_view property, float duration);
// The alpha alone; the colour's other components follow whatever else changes them.
Tween DOFade(Material& material, float alpha, float duration);
Tween DOFade(Material& material, float alpha, std::string_view property, float duration);
Tween DOFloat(Material& material, float to, std::string_view property, float duration);
Tween DOVector(Material& material, const Vector4& to, std::string_view property, float duration);
Tween DOOffset(Material& material, const Vector2& to, float duration);
Tween DOOffset(Material& material, const Vector2& to, std::string_view property, float duration);

Tween DOFieldOfView(Camera& camera, float to, float duration);
Tween DOOrthoSize(Camera& camera, float to, float duration);

Tween DOColor(Light& light, const Color& to, float duration);

// A sprite renderer's tint, and its alpha alone.
Tween DOColor(SpriteRenderer& sprite, const Color& to, float duration);
Tween DOFade(SpriteRenderer& sprite, float alpha, float duration);
Tween DOIntensity(Light& light, float to, float duration);

} // namespace engine
