#pragma once
#include "engine/events/Event.h"
#include "engine/object/Ref.h"
#include "game/core/ui/BaseUIScreen.h"

class GameDataController;

// The day-complete screen that offers the day's tip jar. The game manager opens it after a
// day's last level and listens to its two buttons; the screen's own look and timeline come
// with the tip jar.
class DayCompletedView : public BaseUIScreen
{
    ENGINE_COMPONENT(DayCompletedView)
public:
    void Initialize() override;
    void OnCollectButtonClicked() { OnCollectButtonClickEvent.Invoke(); }
    void OnAdsButtonClicked();

    void RemapReferences(const engine::ReferenceRemap& remap) override;

    // The no-thanks button, and the button that collects with a video.
    engine::Event<> OnCollectButtonClickEvent;
    engine::Event<> OnAdsButtonClickEvent;
    // 1 or 2, set by the game manager before display.
    int m_RewardMultiplier = 1;
    engine::Ref<GameDataController> m_GameData;
};
