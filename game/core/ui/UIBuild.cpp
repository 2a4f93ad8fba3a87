/*
 * Assembles engine interface objects step by step, so that a screen can be built without an
 * authored layout. A rect comes first, and a graphic is then added to that rect's object by Fill,
 * Rounded or Label. The new component is returned for further setup, and nothing is kept between
 * calls.
 */
#include "game/core/ui/UIBuild.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Font.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/render3d/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;

Canvas* UIBuild::OverlayCanvas(const std::string& name, int sortingOrder, Transform* parent)
{
    GameObject* object = GameObject::Create<RectTransform>(name, parent);
    auto* canvas = object->AddComponent<Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    auto* scaler = object->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution(Vector2(1080.f, 1920.f));
    // A match of 0 scales by width alone: a screen 1440 wide gets 1440 / 1080 = 1.33 whatever its
    // height, so layouts must cope with canvas heights other than 1920.
    scaler->SetMatchWidthOrHeight(0.f);
    object->AddComponent<GraphicRaycaster>();
    return canvas;
}

RectTransform* UIBuild::Rect(const std::string& name, RectTransform* parent, Vector2 anchorMin, Vector2 anchorMax,
                             Vector2 pivot, Vector2 position, Vector2 size)
{
    auto* rect = static_cast<RectTransform*>(GameObject::Create<RectTransform>(name, parent)->GetTransform());
    rect->SetAnchors(anchorMin, anchorMax);
    rect->SetPivot(pivot);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return rect;
}

RectTransform* UIBuild::Stretch(const std::string& name, RectTransform* parent, float inset)
{
    // With the anchors on opposite corners the size is relative to the parent's: an inset of 10
    // gives -20, which the centred pivot splits into 10 per edge.
    return Rect(name, parent, Vector2(0.f), Vector2(1.f), Vector2(0.5f), Vector2(0.f), Vector2(-2.f * inset));
}

Image* UIBuild::Fill(RectTransform* rect, const Color& color)
{
    auto* image = rect->GetGameObject()->AddComponent<Image>();
    image->SetColor(color);
    return image;
}

Image* UIBuild::Rounded(RectTransform* rect, const Color& color, std::shared_ptr<Sprite> shape)
{
    Image* image = Fill(rect, color);
    image->SetSprite(std::move(shape));
    // Slicing depends on the sprite's border, so the shape needs one for its corners to keep their
    // size.
    image->SetType(Image::Type::Sliced);
    return image;
}

Text* UIBuild::Label(RectTransform* rect, const std::string& text, int fontSize, const Color& color,
                     TextAnchor alignment)
{
    auto* label = rect->GetGameObject()->AddComponent<Text>();
    label->SetFont(Font::Default());
    label->SetFontSize(fontSize);
    label->SetAlignment(alignment);
    label->SetColor(color);
    // A press on a caption must reach the button behind it.
    label->SetRaycastTarget(false);
    label->SetText(text);
    return label;
}

void UIBuild::EnsureEventSystem()
{
    if (EventSystem::Current())
        return;
    GameObject* input = GameObject::Create("EventSystem (generated)");
    input->AddComponent<EventSystem>();
    Object::DontDestroyOnLoad(input);
}
