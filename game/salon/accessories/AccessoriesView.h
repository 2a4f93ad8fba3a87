#pragma once
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "game/core/ui/BaseUIScreen.h"
#include "game/salon/accessories/AccessoriesData.h"

#include <memory>
#include <string>
#include <vector>

namespace engine
{
class Button;
}
class GameplayController;

// The accessory offered for a video after some customers' last treatment: the in-level
// controller asks for it when the customer is set up (SetNextAccessory) and shows the offer
// after the last tool. A watched video puts it on the customer's head and keeps her level-end
// photograph for the gallery; skip goes straight on to the level end. It works on a copy of the
// authored lists made at its creation.
class AccessoriesView : public BaseUIScreen
{
    ENGINE_COMPONENT(AccessoriesView)
public:
    static constexpr const char* Placement = "rv_accessory";
    static constexpr float SkipDelay = 3.f;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Display() override;
    void Hide() override;

    // The accessory for the customer being set up; none when no entry fits her.
    const Accessory* SetNextAccessory(const std::vector<int>& hairsOverEars);
    void UpdateView();
    void RewardAccessory();
    void SkipButtonPressed();
    void RewardedVideoLoaded(const std::string& msg);
    void RewardedVideoLoadFailed(const std::string& msg, int errorCode);

    void RemapReferences(const engine::ReferenceRemap& remap) override;

    // The authored lists until creation, then the screen's own copy.
    std::shared_ptr<AccessoriesData> accessoriesData;
    engine::Ref<engine::Button> watchRVButton;
    engine::Ref<engine::Button> skipButton;
    engine::Ref<engine::Transform> displayObjectContainer;
    engine::Ref<engine::Transform> rays;
    engine::Ref<GameplayController> gameplayController;
    const Accessory* accessory = nullptr;

private:
    void OnAccessoryVideo(bool watched);
};
