#pragma once
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/math/QuaternionMath.h"
#include "engine/object/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ui/BaseUIScreen.h"
#include "game/core/ui/UIBuild.h"

#include <memory>
#include <string>

namespace engine
{
class Button;
class Sprite;
class Text;
} // namespace engine

// The parts every screen of the game scene is laid out with: the palette, the rounded shapes,
// anchored rects, captions and buttons.
namespace ScreenKit
{
inline const engine::Color kPlum(0.38f, 0.12f, 0.3f, 1.f);
inline const engine::Color kInk(0.2f, 0.17f, 0.22f, 1.f);
inline const engine::Color kAccent(0.86f, 0.33f, 0.55f, 1.f);
inline const engine::Color kCream(1.f, 0.97f, 0.975f, 1.f);
inline const engine::Color kSoft(0.97f, 0.87f, 0.92f, 1.f);
inline const engine::Color kGold(0.98f, 0.76f, 0.28f, 1.f);
inline const engine::Color kGreen(0.27f, 0.7f, 0.47f, 1.f);
inline const engine::Color kShade(0.12f, 0.07f, 0.13f, 0.6f);
inline const engine::Color kTrack(0.2f, 0.16f, 0.22f, 0.35f);

struct Shapes
{
    Shapes();
    std::shared_ptr<engine::Sprite> pill;
    std::shared_ptr<engine::Sprite> card;
};

// A rect anchored at `anchor` of its parent, its centre `position` from there.
engine::RectTransform* Place(engine::RectTransform* parent, const std::string& name, engine::Vector2 anchor,
                             engine::Vector2 position, engine::Vector2 size);
engine::Text* Caption(engine::RectTransform* parent, const std::string& name, engine::Vector2 anchor,
                      engine::Vector2 position, engine::Vector2 size, const std::string& text, int fontSize,
                      const engine::Color& color);
// A rounded button with a centred label.
engine::Button* MakeButton(engine::RectTransform* parent, const std::string& name, engine::Vector2 anchor,
                           engine::Vector2 position, engine::Vector2 size, const engine::Color& fill,
                           const std::string& text, int fontSize, const engine::Color& ink,
                           const std::shared_ptr<engine::Sprite>& shape, engine::Text** label = nullptr);
// Every graphic under the rect lets pointers through.
void PassPointers(engine::RectTransform* rect);

// A screen's component on an object that stays active, with its shown part as a child.
template <class Screen> Screen* ScreenObject(engine::RectTransform* root, const char* name, engine::RectTransform** shown)
{
    engine::RectTransform* holder = UIBuild::Stretch(name, root);
    auto* screen = holder->GetGameObject()->AddComponent<Screen>();
    *shown = UIBuild::Stretch("Screen", holder);
    (*shown)->GetGameObject()->SetActive(false);
    screen->m_UIObject = *shown;
    return screen;
}
} // namespace ScreenKit
