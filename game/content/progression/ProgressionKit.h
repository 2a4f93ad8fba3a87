#pragma once
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"

#include <memory>
#include <string>

namespace engine
{
class Button;
class GameObject;
class RectTransform;
class Sprite;
class Transform;
} // namespace engine

// What the progression's screens share: the backdrop's shade, the light rays, the video button
// and the stage a screen's model stands on.
namespace ProgressionKit
{
inline const engine::Color kBackdrop(0.16f, 0.06f, 0.16f, 0.82f);

// Soft light rays round the centre, fading to the rim.
std::shared_ptr<engine::Sprite> RaysSprite();
// A rounded video button (green label, a play mark before it), anchored at the parent's bottom.
engine::Button* VideoButton(engine::RectTransform* parent, const std::string& name, engine::Vector2 position,
                            engine::Vector2 size, const std::string& text, int fontSize = 60);

struct Stage
{
    engine::GameObject* root = nullptr;
    engine::Transform* container = nullptr;
};
// A stage at `at` far from the salon: a camera `distance` in front filming the "UI" layer into
// the `picture` (a RawImage with a ModelStage, so it films only while shown), a light of its own
// and the container the model goes under.
Stage MakeStage(engine::Transform* parent, const std::string& name, const engine::Vector3& at, float distance,
                engine::RectTransform* picture);
} // namespace ProgressionKit
