#pragma once
#include "engine/core/Routine.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <string>

namespace engine
{
class RectTransform;
class Text;
} // namespace engine

class GameDataController;

// The lobby's badge that counts down the ads-free seconds earned in the word game: it slides in
// from the left edge, shows the time left as "mm:ss" and writes what is left back every frame.
// It alone runs the stored time down.
class AdsFreeTimerUI : public engine::Behaviour
{
    ENGINE_COMPONENT(AdsFreeTimerUI)
public:
    static constexpr float HiddenX = -190.f;
    static constexpr float SlideSeconds = 0.2f;

    engine::Ref<engine::RectTransform> uiContainer;
    engine::Ref<engine::Text> timerText;
    engine::Ref<GameDataController> m_GameData;

    void CheckForAdsTimer();
    void ShowTimer();
    void HideTimer();
    bool IsTimerShown() const { return isTimerShown; }

    // "mm:ss" of `seconds` rounded to the nearest whole second, halves up.
    static std::string Format(float seconds);

    void RemapReferences(const engine::ReferenceRemap& remap) override;

private:
    engine::Routine Countdown(float seconds);
    void SlideOut();

    bool isTimerShown = false;
    engine::RoutineHandle timerCountdown;
};
