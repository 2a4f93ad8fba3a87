#pragma once
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/ui/TextGenerator.h"

#include <memory>
#include <string>

namespace engine
{
class Canvas;
class Sprite;
class Image;
class RectTransform;
class Text;
class Transform;
} // namespace engine

// Small steps for screens built by code: a root canvas, rects, plain images and texts.
class UIBuild
{
public:
    // A root overlay canvas at the reference resolution (1080 x 1920, fitted to the width) that
    // takes pointers, drawn above the canvases of lower sorting order.
    // Under `parent` when given (a template's root, built under Prefab::TemplateRoot()).
    static engine::Canvas* OverlayCanvas(const std::string& name, int sortingOrder, engine::Transform* parent = nullptr);

    static engine::RectTransform* Rect(const std::string& name, engine::RectTransform* parent,
                                       engine::Vector2 anchorMin, engine::Vector2 anchorMax, engine::Vector2 pivot,
                                       engine::Vector2 position, engine::Vector2 size);
    // Covers the parent, `inset` units in from each edge.
    static engine::RectTransform* Stretch(const std::string& name, engine::RectTransform* parent, float inset = 0.f);

    // A plain-colour image filling the rect.
    static engine::Image* Fill(engine::RectTransform* rect, const engine::Color& color);
    // The same through a nine-sliced shape (a UISprites rounded rectangle), tinted `color`.
    static engine::Image* Rounded(engine::RectTransform* rect, const engine::Color& color,
                                  std::shared_ptr<engine::Sprite> shape);
    // An event system, kept across scene loads, when none exists: screens that open by themselves
    // (an advert, the consent dialog) need one for their buttons.
    static void EnsureEventSystem();

    // A text that wraps inside the rect and takes no pointers.
    static engine::Text* Label(engine::RectTransform* rect, const std::string& text, int fontSize,
                               const engine::Color& color, engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
};
