#pragma once
#include "engine/events/Event.h"
#include "engine/object/Ref.h"
#include "game/core/ui/BaseUIScreen.h"

#include <string>

class DayCompletedViewRefs;
class GameDataController;

// The day-complete pop-up: names the day just finished and offers its tip jar, times 1 or 2,
// for a rewarded video. The advert button shows 0.65 s after opening; the no-thanks button,
// which gives the jar up, 3.5 to 5 s after that. The game manager listens to both buttons.
class DayCompletedView : public BaseUIScreen
{
    ENGINE_COMPONENT(DayCompletedView)
public:
    void Awake() override;
    void Initialize() override;
    void Display() override;
    void AnimateOnOpen() override;
    // The offered cash and the title.
    void UpdateView();

    void OnCollectButtonClicked() { OnCollectButtonClickEvent.Invoke(); }
    void OnAdsButtonClicked();
    // The advert button's look when a video becomes ready or fails to load.
    void RewardedVideoLoaded(const std::string& msg);
    void RewardedVideoLoadFailed(const std::string& msg, int errorCode);

    void RemapReferences(const engine::ReferenceRemap& remap) override;

    // The no-thanks button, and the button that collects with a video.
    engine::Event<> OnCollectButtonClickEvent;
    engine::Event<> OnAdsButtonClickEvent;
    engine::Ref<DayCompletedViewRefs> m_Refs;
    // 1 or 2, set by the game manager before display.
    int m_RewardMultiplier = 1;
    engine::Ref<GameDataController> m_GameData;

private:
    void PaintAdButton(bool ready);
};
