#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "game/core/ui/RoundScroller.h"

#include <memory>

class EyebrowLevelsRefs;

// A scene's trial of the dial picker: when created it fills the dial with the level art's
// eyeliner thumbnails, each item doing nothing when chosen, starting at the first.
class UITest : public engine::Behaviour
{
    ENGINE_COMPONENT(UITest)

public:
    void Awake() override;
    void RemapReferences(const engine::ReferenceRemap& remap) override { remap(scroller); }

    std::shared_ptr<const EyebrowLevelsRefs> refs;
    engine::Ref<RoundScroller> scroller;
};
