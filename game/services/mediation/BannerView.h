#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <string>

namespace engine
{
class Text;
}

// The local SDK's banner: a strip across the bottom of the screen, labelled as an advert, over
// the game's canvases.
class BannerView : public engine::Behaviour
{
    ENGINE_COMPONENT(BannerView)
public:
    static constexpr int kSortingOrder = 29000; // over the game, under the advert screen
    static constexpr float kHeight = 150.f; // reference units

    // Builds the banner hidden, on a root object kept across scene loads.
    static BannerView* Build(const std::string& adUnit);

    void SetVisible(bool visible);
    bool IsVisible() const;

    void RemapReferences(const engine::ReferenceRemap& remap) override;

    engine::Ref<engine::Text> m_Label;
};
