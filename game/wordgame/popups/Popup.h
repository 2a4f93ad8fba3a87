#pragma once
#include "engine/math/AnimationCurve.h"
#include "engine/object/Ref.h"
#include "game/wordgame/framework/UIRectComponent.h"

#include <any>
#include <functional>
#include <string>
#include <vector>

namespace engine
{
class RectTransform;
}

namespace WrenfieldGames
{

// What a popup is given when shown and hands back when closed.
using PopupData = std::vector<std::any>;
// Called when a popup closes: whether it was cancelled (Escape), and what it hands back.
using PopupClosed = std::function<void(bool cancelled, const PopupData& outData)>;

// A popup of the word game: shown over the screens with its data and a close callback, hidden
// by a fade. Derived popups fill their content in OnShowing.
class Popup : public UIRectComponent
{
    ENGINE_COMPONENT(Popup)
public:
    enum class AnimType
    {
        Fade = 0,
        Zoom = 1,
    };

    Popup() = default;
    Popup(const Popup& other);

    bool canAndroidBackClosePopup = true;
    float animDuration = 0.25f;
    AnimType animType = AnimType::Fade;
    engine::AnimationCurve animCurve = engine::AnimationCurve::EaseInOut(0.f, 0.f, 1.f, 1.f);
    engine::Ref<engine::RectTransform> animContainer;

    bool CanAndroidBackClosePopup() const { return canAndroidBackClosePopup; }
    bool IsShowing() const { return isShowing; }

    void Show() { Show({}, nullptr); }
    // Replaces the close callback even when the popup shows already.
    void Show(const PopupData& inData, PopupClosed closed);
    void Hide(bool cancelled) { Hide(cancelled, {}); }
    void Hide(bool cancelled, const PopupData& outData);
    // Hides, not cancelled, handing back the one text `action`.
    void HideWithAction(const std::string& action) { Hide(false, PopupData{std::any(action)}); }

    virtual void Initialize() {}
    virtual void OnShowing(const PopupData& /*inData*/) {}
    virtual void OnHiding();

    void RemapReferences(const engine::ReferenceRemap& remap) override;

protected:
    bool isShowing = false;
    PopupClosed callback;
};

// A popup's text action from its close data, or empty when it does not hold exactly one text.
std::string SingleAction(const PopupData& outData);

} // namespace WrenfieldGames
