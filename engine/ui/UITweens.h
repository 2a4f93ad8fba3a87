#pragma once
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/tween/Tween.h"

namespace engine
{

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

// Tween shortcuts on UI components. The component is the target of its tweens, so they end
// with its object and Tweens::Kill(&component) reaches them.

// Any graphic's colour: images, texts, raw images, custom graphics.
Tween DOColor(Graphic& graphic, const Color& to, float duration);
// The alpha alone; red, green and blue follow whatever else changes them.
Tween DOFade(Graphic& graphic, float alpha, float duration);
Tween DOFillAmount(Image& image, float to, float duration);
Tween DOFade(CanvasGroup& group, float alpha, float duration);
Tween DOAnchorPos(RectTransform& rect, const Vector2& to, float duration);
Tween DOAnchorPosX(RectTransform& rect, float to, float duration);
Tween DOAnchorPosY(RectTransform& rect, float to, float duration);
Tween DOSizeDelta(RectTransform& rect, const Vector2& to, float duration);

} // namespace engine
