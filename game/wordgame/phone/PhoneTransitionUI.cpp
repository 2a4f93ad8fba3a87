/*
 * Plays the phone's open, close and grab animations and runs the caller's next step when an
 * animation event arrives. Each public move stores its callback and, except for ShowGrabbedPhone,
 * starts a state; the events come back by name through ReceiveMessage, which calls the matching
 * stored callback. It also tints the phone's screen material, found on first use and then shared
 * by the theme and alpha setters.
 */
#include "game/wordgame/phone/PhoneTransitionUI.h"

#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/render3d/Animator.h"
#include "engine/render3d/Material.h"
#include "engine/render3d/MeshRenderer.h"
#include "engine/render3d/Shader.h"
#include "game/wordgame/data/PackInfo.h"
#include "game/wordgame/data/LevelData.h"

namespace Lexicrest
{

PhoneTransitionUI::PhoneTransitionUI()
    : MainColorShaderProperty(engine::Shader::PropertyToID("_Color")),
      PatternColorShaderProperty(engine::Shader::PropertyToID("_PatternColor")),
      TitleColorShaderProperty(engine::Shader::PropertyToID("_TitleColor"))
{
}

// Copies the links and property ids but neither the pending callbacks nor the found material, so a
// copy starts idle and looks up the screen on its own renderer.
PhoneTransitionUI::PhoneTransitionUI(const PhoneTransitionUI& other)
    : Behaviour(other), animator(other.animator), phoneRenderer(other.phoneRenderer),
      MainColorShaderProperty(other.MainColorShaderProperty),
      PatternColorShaderProperty(other.PatternColorShaderProperty),
      TitleColorShaderProperty(other.TitleColorShaderProperty)
{
}

void PhoneTransitionUI::RemapReferences(const engine::ReferenceRemap& remap)
{
    remap(animator);
    remap(phoneRenderer);
}

// Picks the first material whose lowercased name contains "screen", so "Phone_Screen" matches.
// Only a hit is remembered; after a miss the next call searches again.
engine::Material* PhoneTransitionUI::FindScreenMaterial()
{
    if (screenMaterial || !phoneRenderer)
        return screenMaterial.get();
    for (const auto& material : phoneRenderer->GetMaterials())
        if (material && ToLowerInvariant(material->Name()).find("screen") != std::string::npos)
        {
            screenMaterial = material;
            break;
        }
    return screenMaterial.get();
}

// Sets whole colours, alpha included, so a pattern alpha set earlier is replaced by the theme's.
// The title colour is left alone.
void PhoneTransitionUI::ApplyTheme(const PackTheme& theme)
{
    engine::Material* material = FindScreenMaterial();
    if (!material)
        return;
    material->SetColor(MainColorShaderProperty, theme.color);
    material->SetColor(PatternColorShaderProperty, theme.patternColor);
}

void PhoneTransitionUI::Play(const char* state)
{
    if (animator)
        animator->Play(state, 0);
    else
        engine::Debug::LogWarning("[PhoneTransitionUI] No animator to play " + std::string(state));
}

// Drops the start callback so that one left from HidePhone cannot run when the opening animation
// begins.
void PhoneTransitionUI::ShowPhone(std::function<void()> callback)
{
    OnAnimationStarted = nullptr;
    OnAnimationCompleted = std::move(callback);
    Play(OpenState);
}

// The callback runs as the closing animation starts, not when it ends; the finished callback is
// cleared so an earlier ShowPhone step does not run again.
void PhoneTransitionUI::HidePhone(std::function<void()> callback)
{
    OnAnimationCompleted = nullptr;
    OnAnimationStarted = std::move(callback);
    Play(CloseState);
}

void PhoneTransitionUI::GrabPhone(std::function<void()> callback)
{
    // Stored before the state is played, so the callback is in place for any event the animation
    // raises.
    OnAnimationReachedTarget = std::move(callback);
    if (phoneRenderer)
        phoneRenderer->GetGameObject()->SetActive(false);
    Play(GrabState);
}

// Plays no state itself: the callback waits for the finish event of whatever animation is already
// running.
void PhoneTransitionUI::ShowGrabbedPhone(std::function<void()> callback)
{
    if (phoneRenderer)
        phoneRenderer->GetGameObject()->SetActive(true);
    OnAnimationCompleted = std::move(callback);
}

void PhoneTransitionUI::SetAlpha(int property, float alpha)
{
    engine::Material* material = FindScreenMaterial();
    if (!material)
        return;
    // Reads the colour first so that only its alpha changes.
    engine::Color colour = material->GetColor(property);
    colour.a = alpha;
    material->SetColor(property, colour);
}

void PhoneTransitionUI::SetTitleAlpha(float alpha) { SetAlpha(TitleColorShaderProperty, alpha); }
void PhoneTransitionUI::SetPatternAlpha(float alpha) { SetAlpha(PatternColorShaderProperty, alpha); }

// A callback may set another one (a next step), so each runs from a copy.
void PhoneTransitionUI::AnimationStartCallback()
{
    if (auto callback = OnAnimationStarted)
        callback();
}

void PhoneTransitionUI::AnimationReachedTargetCallback()
{
    if (auto callback = OnAnimationReachedTarget)
        callback();
}

void PhoneTransitionUI::AnimationFinishedCallback()
{
    // The callback stays stored after it runs, so it runs again on the next finish event unless a
    // later move replaces or clears it.
    if (auto callback = OnAnimationCompleted)
        callback();
}

// These names must match the events sent to this object; an unknown one returns false and runs
// nothing.
bool PhoneTransitionUI::ReceiveMessage(std::string_view method, const std::any& /*argument*/)
{
    if (method == "AnimationStartCallback")
        AnimationStartCallback();
    else if (method == "AnimationReachedTargetCallback")
        AnimationReachedTargetCallback();
    else if (method == "AnimationFinishedCallback")
        AnimationFinishedCallback();
    else
        return false;
    return true;
}

} // namespace Lexicrest
