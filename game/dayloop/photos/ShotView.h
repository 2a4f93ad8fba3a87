#pragma once
#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

#include <memory>

namespace engine
{
class Image;
class Sprite;
class Text;
} // namespace engine

// One post of the gallery's feed: a placeholder until its picture is loaded, then the picture
// in its frame with a made-up like count.
class ShotView : public engine::Behaviour
{
    ENGINE_COMPONENT(ShotView)
public:
    // Replaces the slot's picture (the old one is let go), draws a new like count and colours
    // both backgrounds.
    void ShowPicture(std::shared_ptr<engine::Sprite> picture, const engine::Color& background);
    bool HasPicture() const;

    // "a,bbb": a from 80 to 99, b from 100 to 999.
    static std::string DrawLikes();

    void RemapReferences(const engine::ReferenceRemap& remap) override;

    engine::Ref<engine::Image> m_Image;
    engine::Ref<engine::Text> m_Likes;
    engine::Ref<engine::Image> m_MainBg;
    engine::Ref<engine::Image> m_ShotBg;
    engine::Ref<engine::GameObject> m_UnloadedImage;
    engine::Ref<engine::GameObject> m_Container;
};
