#pragma once
#include "engine/object/Ref.h"
#include "game/core/ui/BaseUIScreen.h"
#include "game/salon/Accessory.h"

#include <vector>

class GameplayController;

// The accessory offered for a video after some customers' last treatment. The in-level
// controller asks it for the accessory when the customer is set up and shows it after the last
// tool; skipping goes on to the level end. The accessory lists and the video reward come with
// the accessories themselves, so until then no accessory is chosen.
class AccessoriesView : public BaseUIScreen
{
    ENGINE_COMPONENT(AccessoriesView)
public:
    // The accessory for the customer being set up; none while no accessory is authored.
    const Accessory* SetNextAccessory(const std::vector<int>& hairsOverEars);
    void SkipButtonPressed();

    void RemapReferences(const engine::ReferenceRemap& remap) override;

    engine::Ref<GameplayController> gameplayController;
    const Accessory* accessory = nullptr;
};
