#pragma once
#include "engine/core/Routine.h"
#include "engine/events/Event.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace engine
{
class CanvasGroup;
class GameObject;
class Graphic;
class RectTransform;
class Text;
} // namespace engine

namespace WrenfieldGames
{
struct UIAnimationTag;
}
namespace Lexicrest
{
struct UIAnimationTag;
}

namespace WordGame
{

// The word game's own component tween: one numeric property of the object it sits on (a rect's
// x or y, the x or y scale, the z rotation, a rect's width or height, a graphic's colour or a
// canvas group's alpha) from a start value to an end value over a duration. Factories find or
// add one tween per object and property; editor-placed tweens are played and stopped by id.
// The template is instantiated once per namespace (WrenfieldGames::UIAnimation and
// Lexicrest::UIAnimation): the two are distinct component types that never see each other.
template <class Tag> class UIAnimation final : public engine::Behaviour
{
public:
    enum class Type
    {
        PositionX = 0,
        PositionY = 1,
        ScaleX = 2,
        ScaleY = 3,
        RotationZ = 4,
        Width = 5,
        Height = 6,
        Color = 7,
        Alpha = 8,
    };
    enum class Style
    {
        Linear = 0,
        EaseIn = 1,
        EaseOut = 2,
        Custom = 3,
    };
    enum class LoopType
    {
        None = 0,
        Repeat = 1,
        Reverse = 2,
    };
    using FinishedEvent = engine::Event<engine::GameObject*>;

    UIAnimation() = default;
    // A copy keeps the settings; the run, the looked-up parts and the callbacks stay behind.
    UIAnimation(const UIAnimation& other);
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<UIAnimation>(*this); }
    std::string_view TypeName() const override { return "UIAnimation"; }

    // Settings (editor data for placed tweens, set by the factories otherwise).
    std::string id;
    Type type = Type::PositionX;
    LoopType loopType = LoopType::None;
    Style style = Style::Linear;
    float duration = 0.f;
    float startDelay = 0.f;
    bool startOnFirstFrame = false;
    bool useCurrentFrom = false;
    bool playOnStart = false;
    engine::AnimationCurve animationCurve;
    float elapsedTime = 0.f;
    float fromValue = 0.f;
    float toValue = 0.f;
    engine::Color fromColor = engine::Color::white;
    engine::Color toColor = engine::Color::white;
    bool destroyOnFinish = false;

    // Called with the animated object when a non-looping run ends; callbacks accumulate.
    FinishedEvent OnAnimationFinished;

    void Play();
    // Ends the run where it stands, and cancels a delayed start still waiting.
    void Stop();
    bool IsPlaying() const { return isPlaying; }
    bool IsDestroyed() const { return isDestroyed; }
    bool CanvasGroupAdded() const { return canvasGroupAdded; }

    void Start() override;
    void Update() override;

    // By id, on the tweens of one object in component order.
    static void PlayAllById(engine::GameObject* object, const std::string& id);
    static void StopAllById(engine::GameObject* object, const std::string& id);
    static UIAnimation* GetAnimation(engine::GameObject* object, Type type);
    static std::vector<UIAnimation*> GetAnimationsById(engine::GameObject* object, const std::string& id);
    static void DestroyAllAnimations(engine::GameObject* object);
    static void DestroyAnimation(UIAnimation* animation);

    // Factories: each returns the tween without playing it. The forms without a start value
    // start from the property's value when played.
    static UIAnimation* PositionX(engine::RectTransform* rect, float to, float duration);
    static UIAnimation* PositionX(engine::RectTransform* rect, float from, float to, float duration);
    static UIAnimation* PositionY(engine::RectTransform* rect, float to, float duration);
    static UIAnimation* PositionY(engine::RectTransform* rect, float from, float to, float duration);
    static UIAnimation* ScaleX(engine::RectTransform* rect, float to, float duration);
    static UIAnimation* ScaleX(engine::RectTransform* rect, float from, float to, float duration);
    static UIAnimation* ScaleY(engine::RectTransform* rect, float to, float duration);
    static UIAnimation* ScaleY(engine::RectTransform* rect, float from, float to, float duration);
    static UIAnimation* RotationZ(engine::RectTransform* rect, float to, float duration);
    static UIAnimation* RotationZ(engine::RectTransform* rect, float from, float to, float duration);
    static UIAnimation* Width(engine::RectTransform* rect, float to, float duration);
    static UIAnimation* Width(engine::RectTransform* rect, float from, float to, float duration);
    static UIAnimation* Height(engine::RectTransform* rect, float to, float duration);
    static UIAnimation* Height(engine::RectTransform* rect, float from, float to, float duration);
    static UIAnimation* Alpha(engine::GameObject* object, float to, float duration);
    static UIAnimation* Alpha(engine::GameObject* object, float from, float to, float duration);
    static UIAnimation* Color(engine::Graphic* graphic, const engine::Color& to, float duration);
    static UIAnimation* Color(engine::Graphic* graphic, const engine::Color& from, const engine::Color& to,
                              float duration);
    static UIAnimation* CreateAnimation(Type type, engine::GameObject* object, bool useCurrentFrom, float from,
                                        float to, float duration);
    static UIAnimation* CreateColorAnimation(engine::GameObject* object, bool useCurrentFrom,
                                             const engine::Color& from, const engine::Color& to, float duration);
    static UIAnimation* CreateUIAnimation(engine::GameObject* object, Type type, float duration,
                                          bool useCurrentFrom);
    // The object's live tween of that type, or a new one with default settings.
    static UIAnimation* GetUIAnimation(engine::GameObject* object, Type type);

    // Cross-fades a text to a new text: out over half the duration, then in.
    static void SwapText(engine::Text* text, std::string newText, float duration)
        requires std::is_same_v<Tag, WrenfieldGames::UIAnimationTag>;

    static const char* TypeNameOf(Type type);

private:
    bool FindTarget();
    float ReadValue() const;
    void ApplyAt(float time);
    engine::Routine DelayedStart(float delay);
    static UIAnimation* Setup(engine::GameObject* object, Type type, float duration, bool hasFrom, float from,
                              float to);

    bool isPlaying = false;
    bool isDestroyed = false;
    engine::Ref<engine::RectTransform> rectT;
    engine::Ref<engine::Graphic> graphic;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    bool canvasGroupAdded = false;
    engine::RoutineHandle delayedStart;
};

} // namespace WordGame

namespace WrenfieldGames
{
using UIAnimation = WordGame::UIAnimation<UIAnimationTag>;
}
namespace Lexicrest
{
using UIAnimation = WordGame::UIAnimation<UIAnimationTag>;
}
