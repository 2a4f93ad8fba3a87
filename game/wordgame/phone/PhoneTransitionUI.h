#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <functional>
#include <memory>

namespace engine
{
class Animator;
class Material;
class MeshRenderer;
} // namespace engine

namespace Lexicrest
{

struct PackTheme;

// The 3D phone the word game opens out of, folds back into, or is taken from the customer's
// hand as. Its clips carry timed events (start, reached target, finished) that raise the
// callback the operation that played the clip set; a callback stays set until another
// operation replaces or clears it. It also tints the phone's screen with the category's colours.
class PhoneTransitionUI : public engine::Behaviour
{
    ENGINE_COMPONENT(PhoneTransitionUI)
public:
    static constexpr const char* OpenState = "Open-ShowPhone";
    static constexpr const char* CloseState = "Close-HidePhone";
    static constexpr const char* GrabState = "Play-GrabPhone";

    PhoneTransitionUI();
    // A copy keeps its references; the callbacks and the found material stay behind.
    PhoneTransitionUI(const PhoneTransitionUI& other);

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::MeshRenderer> phoneRenderer;
    std::function<void()> OnAnimationStarted;
    std::function<void()> OnAnimationReachedTarget;
    std::function<void()> OnAnimationCompleted;

    void ApplyTheme(const PackTheme& theme);
    void ShowPhone(std::function<void()> callback);
    void HidePhone(std::function<void()> callback);
    void GrabPhone(std::function<void()> callback);
    void ShowGrabbedPhone(std::function<void()> callback);
    void SetTitleAlpha(float alpha);
    void SetPatternAlpha(float alpha);

    // Called by the clips' events.
    void AnimationStartCallback();
    void AnimationReachedTargetCallback();
    void AnimationFinishedCallback();

    // The screen material once found; none before the first theme.
    const std::shared_ptr<engine::Material>& ScreenMaterial() const { return screenMaterial; }

    bool ReceiveMessage(std::string_view method, const std::any& argument) override;
    void RemapReferences(const engine::ReferenceRemap& remap) override;

private:
    // The renderer's first material whose name holds "screen"; looked for again until found.
    engine::Material* FindScreenMaterial();
    void SetAlpha(int property, float alpha);
    void Play(const char* state);

    std::shared_ptr<engine::Material> screenMaterial;
    int MainColorShaderProperty = 0;
    int PatternColorShaderProperty = 0;
    int TitleColorShaderProperty = 0;
};

} // namespace Lexicrest
