#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "game/services/mediation/AdFormat.h"

#include <string>

namespace engine
{
class Button;
class Image;
class Text;
} // namespace engine

// The local SDK's full-screen advert: a screen of its own over every game canvas, whose backdrop
// takes every touch, so the game sees them as over the interface. It names the format, the ad
// unit, the network and whether the advert is personalised, fills a bar over the advert's length
// and has a close button that can be pressed at once.
class AdvertScreen : public engine::Behaviour
{
    ENGINE_COMPONENT(AdvertScreen)
public:
    static constexpr int kSortingOrder = 30000;

    // Builds the screen hidden, on a root object kept across scene loads.
    static AdvertScreen* Build();

    void Open(AdFormat format, const std::string& adUnit, bool personalised);
    // The bar's fill, 0 to 1.
    void SetProgress(float fraction);
    void Close();
    bool IsOpen() const;

    void RemapReferences(const engine::ReferenceRemap& remap) override;

    engine::Ref<engine::Text> m_Title;
    engine::Ref<engine::Text> m_AdUnit;
    engine::Ref<engine::Text> m_Network;
    engine::Ref<engine::Text> m_Personalised;
    engine::Ref<engine::Image> m_Bar;
    engine::Ref<engine::Button> m_CloseButton;
};
