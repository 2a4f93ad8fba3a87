/*
 * Opens and closes a popup with a fade, plus a zoom of its container when the type asks for it.
 * Show stores the callback, starts the animations and ends in OnShowing; Hide reports the result,
 * fades out and ends in OnHiding, which takes the popup off the manager's stack. The isShowing
 * flag guards both.
 */
#include "game/wordgame/popups/Popup.h"

#include "engine/object/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/wordgame/popups/LC_PopupManager.h"
#include "game/wordgame/ui/UIAnimation.h"

namespace WrenfieldGames
{

Popup::Popup(const Popup& other)
    : UIRectComponent(other), canAndroidBackClosePopup(other.canAndroidBackClosePopup),
      animDuration(other.animDuration), animType(other.animType), animCurve(other.animCurve),
      animContainer(other.animContainer)
{
}

void Popup::RemapReferences(const engine::ReferenceRemap& remap)
{
    UIRectComponent::RemapReferences(remap);
    remap(animContainer);
}

void Popup::Show(const PopupData& inData, PopupClosed closed)
{
    // Replaced even when the popup is already up; in that case inData is ignored and OnShowing
    // does not run again.
    callback = std::move(closed);
    if (isShowing)
        return;
    isShowing = true;
    GetGameObject()->SetActive(true);
    UIAnimation* fade = UIAnimation::Alpha(GetGameObject(), 0.f, 1.f, animDuration);
    fade->startOnFirstFrame = true;
    fade->OnAnimationFinished.RemoveAll();
    if (animType == AnimType::Zoom)
    {
        fade->style = UIAnimation::Style::EaseOut;
        if (engine::RectTransform* container = animContainer.Get())
            for (UIAnimation* scale : {UIAnimation::ScaleX(container, 0.f, 1.f, animDuration),
                                       UIAnimation::ScaleY(container, 0.f, 1.f, animDuration)})
            {
                scale->style = UIAnimation::Style::Custom;
                scale->animationCurve = animCurve;
                scale->startOnFirstFrame = true;
                scale->Play();
            }
    }
    fade->Play();
    OnShowing(inData);
}

void Popup::Hide(bool cancelled, const PopupData& outData)
{
    if (!isShowing)
        return;
    // Cleared before the callback runs, so a Hide made from inside it returns at once instead of
    // calling it again.
    isShowing = false;
    if (callback)
    {
        // The callback may show this popup again: it must not be cleared under it.
        PopupClosed closed = callback;
        closed(cancelled, outData);
    }
    UIAnimation* fade = UIAnimation::Alpha(GetGameObject(), 1.f, 0.f, animDuration);
    fade->style = UIAnimation::Style::EaseOut;
    fade->startOnFirstFrame = true;
    engine::Ref<Popup> self(this);
    fade->OnAnimationFinished.Add(
        [self](engine::GameObject* object)
        {
            // A popup shown again during the fade has isShowing set and stays active.
            if (self && !self->isShowing && object)
                object->SetActive(false);
        });
    fade->Play();
    OnHiding();
}

// An override must still call this, or the popup stays on the stack.
void Popup::OnHiding()
{
    if (LC_PopupManager* manager = LC_PopupManager::Instance())
        manager->OnPopupHiding(this);
}

// Gives an empty string unless outData holds exactly one std::string; a const char* does not
// count.
std::string SingleAction(const PopupData& outData)
{
    if (outData.size() != 1)
        return {};
    if (const std::string* text = std::any_cast<std::string>(&outData[0]))
        return *text;
    return {};
}

} // namespace WrenfieldGames
