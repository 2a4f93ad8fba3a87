/*
 * Builds the picture and round button pieces on top of ScreenKit and UIBuild. IconButton places a
 * rounded face, makes it the button's target graphic, then adds a picture through Icon and an
 * optional caption.
 */
#include "game/content/lobby/LobbyParts.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/render3d/Sprite.h"
#include "engine/render3d/Texture2D.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/ui/UISprites.h"

using namespace engine;

namespace LobbyParts
{
RectTransform* RectOf(Component* component)
{
    // Gives null both for a null component and for one whose transform is not a RectTransform.
    return component ? dynamic_cast<RectTransform*>(component->GetTransform()) : nullptr;
}

Image* Icon(RectTransform* rect, const std::shared_ptr<Sprite>& sprite, const Color& tint)
{
    auto* image = rect->GetGameObject()->AddComponent<Image>();
    image->SetSprite(sprite);
    image->SetColor(tint);
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    return image;
}

std::shared_ptr<Sprite> Coloured(const std::shared_ptr<Sprite>& shape, const Color& colour)
{
    // Each call makes a new texture and sprite, so keep the result for reuse. Rect, pivot and
    // border are carried over so the copy stretches like the original.
    std::shared_ptr<Texture2D> texture = ExtensionMethods::Multiply(shape->GetTexture(), colour);
    texture->SetWrapMode(TextureWrapMode::Clamp);
    auto sprite = std::make_shared<Sprite>(texture, shape->GetRect(), shape->NormalizedPivot());
    sprite->SetBorder(shape->Border());
    return sprite;
}

Button* IconButton(RectTransform* parent, const std::string& name, Vector2 anchor, Vector2 position, float diameter,
                   const Color& fill, const std::shared_ptr<Sprite>& icon, const Color& iconTint, const std::string& caption)
{
    // One face sprite shared by all buttons made here.
    static const std::shared_ptr<Sprite> round = UISprites::RoundedRect(96, 48.f);
    RectTransform* rect = ScreenKit::Place(parent, name, anchor, position, Vector2(diameter));
    Image* image = UIBuild::Rounded(rect, fill, round);
    auto* button = rect->GetGameObject()->AddComponent<Button>();
    button->SetTargetGraphic(image);
    // A caption pushes the picture up by a tenth: at diameter 150 the 93-unit icon rises 15 and
    // the text size is 25.
    const float lift = caption.empty() ? 0.f : diameter * 0.1f;
    Icon(ScreenKit::Place(rect, "Icon", {0.5f, 0.5f}, {0.f, lift}, Vector2(diameter * 0.62f)), icon, iconTint);
    if (!caption.empty())
        ScreenKit::Caption(rect, "Caption", {0.5f, 0.f}, {0.f, diameter * 0.14f}, {diameter * 1.3f, diameter * 0.3f}, caption,
                           int(diameter * 0.17f), iconTint == Color::white ? Color::white : ScreenKit::kPlum);
    return button;
}
} // namespace LobbyParts
