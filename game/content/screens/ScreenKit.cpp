/*
 * Thin helpers over UIBuild that give screens one way to place things: Caption and MakeButton both
 * go through Place, so all three share its centre-based coordinates.
 */
#include "game/content/screens/ScreenKit.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ui/UISprites.h"

using namespace engine;

namespace ScreenKit
{
Shapes::Shapes()
    : pill(UISprites::RoundedRect(96, 48.f)), card(UISprites::RoundedRect(96, 36.f))
{
}

RectTransform* Place(RectTransform* parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size)
{
    // The same anchor is given as minimum and maximum, so the rect keeps its size and does not
    // stretch with the parent; the 0.5 pivot makes the position that of its centre.
    return UIBuild::Rect(name, parent, anchor, anchor, Vector2(0.5f), position, size);
}

Text* Caption(RectTransform* parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size,
              const std::string& text, int fontSize, const Color& color)
{
    return UIBuild::Label(Place(parent, name, anchor, position, size), text, fontSize, color);
}

Button* MakeButton(RectTransform* parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size,
                   const Color& fill, const std::string& text, int fontSize, const Color& ink,
                   const std::shared_ptr<Sprite>& shape, Text** label)
{
    RectTransform* rect = Place(parent, name, anchor, position, size);
    Image* image = UIBuild::Rounded(rect, fill, shape);
    auto* button = rect->GetGameObject()->AddComponent<Button>();
    button->SetTargetGraphic(image);
    Text* caption = UIBuild::Label(UIBuild::Stretch("Label", rect, 10.f), text, fontSize, ink);
    if (label)
        *label = caption;
    return button;
}

// Call it once the children exist, since graphics added later are not reached. On a rect that
// holds a button it would also switch off the fill that takes the taps.
void PassPointers(RectTransform* rect)
{
    for (Component* graphic : rect->GetGameObject()->GetComponentsInChildren<Graphic>(true))
        static_cast<Graphic*>(graphic)->SetRaycastTarget(false);
}
} // namespace ScreenKit
