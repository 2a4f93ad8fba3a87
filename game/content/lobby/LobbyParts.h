#pragma once
#include "game/content/screens/ScreenKit.h"

#include <memory>
#include <string>

namespace engine
{
class Button;
class Component;
class Image;
class Sprite;
} // namespace engine

// Small pieces the lobby's screens share: pictures and round buttons that carry one.
namespace LobbyParts
{
engine::RectTransform* RectOf(engine::Component* component);
// A picture filling the rect, tinted, letting pointers through.
engine::Image* Icon(engine::RectTransform* rect, const std::shared_ptr<engine::Sprite>& sprite, const engine::Color& tint);
// The shape with `colour` in its pixels, for a face the code tints white when lit and grey when
// not: under the tint it keeps its own colour.
std::shared_ptr<engine::Sprite> Coloured(const std::shared_ptr<engine::Sprite>& shape, const engine::Color& colour);
// A round button of `diameter` with a picture and, when given, a caption under it.
engine::Button* IconButton(engine::RectTransform* parent, const std::string& name, engine::Vector2 anchor,
                           engine::Vector2 position, float diameter, const engine::Color& fill,
                           const std::shared_ptr<engine::Sprite>& icon, const engine::Color& iconTint,
                           const std::string& caption);
} // namespace LobbyParts
