#pragma once
#include "engine/events/Event.h"
#include "engine/math/AnimationCurve.h"
#include "game/wordgame/framework/UIRectComponent.h"
#include "game/wordgame/ui/UIAnimation.h"

#include <string>

namespace WrenfieldGames
{

// How a screen appears or disappears.
struct TransitionInfo
{
    enum class Type
    {
        Fade = 0,
        Swipe = 1,
    };
    bool animate = false;
    Type animationType = Type::Fade;
    float animationDuration = 0.25f;
    UIAnimation::Style animationStyle = UIAnimation::Style::Linear;
    engine::AnimationCurve animationCurve;
    // Raised on every show or hide, animated or not.
    engine::Event<> onTransition;

    TransitionInfo() = default;
    // A copy keeps the settings, not the listeners.
    TransitionInfo(const TransitionInfo& other)
        : animate(other.animate), animationType(other.animationType),
          animationDuration(other.animationDuration), animationStyle(other.animationStyle),
          animationCurve(other.animationCurve)
    {
    }
    TransitionInfo& operator=(const TransitionInfo&) = default;
};

// Fits a screen to the device's safe area when it first runs: its top edge comes down by the
// inset above the safe area, its bottom stays on the canvas's bottom.
class AdjustRectTransformForSafeArea : public UIRectComponent
{
public:
    bool adjustForBannerAd = false; // not read

    void Start() override { AdjustScreen(); }
    void AdjustScreen();
};

// One full-size screen of the word game, shown and hidden through its canvas group; its object
// stays active throughout.
class Screen : public AdjustRectTransformForSafeArea
{
    ENGINE_COMPONENT(Screen)
public:
    std::string id;
    TransitionInfo showTransition;
    TransitionInfo hideTransition;

    const std::string& Id() const { return id; }
    virtual void Initialize() {}
    virtual void Show(bool back, bool immediate);
    virtual void Hide(bool back, bool immediate);
    bool IsVisible() const { return m_Visible; }

private:
    void Transition(TransitionInfo& transition, bool show, bool back, bool immediate);
    void SetVisibility(bool visible);

    bool m_Visible = true;
};

} // namespace WrenfieldGames
