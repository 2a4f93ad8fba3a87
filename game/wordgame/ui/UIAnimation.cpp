/*
 * Tweens one property of a UI object, such as a position, scale, colour or alpha, from a start to
 * an end value over time. The static factories find or add the tween for a property and fill in
 * its ends, but the caller still has to call Play. Play resolves the target and the start value,
 * Update advances the time and writes the property through ApplyAt, and the end of a pass either
 * loops back into Play or destroys the tween if asked and tells the listeners. Destroyed tweens
 * stay around until the frame ends, so isDestroyed keeps them from being updated or reused
 * meanwhile.
 */
#include "game/wordgame/ui/UIAnimation.h"

#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/wordgame/framework/Utilities.h"

#include <algorithm>

namespace WordGame
{

// Copies the settings only. Cached targets, progress, finish listeners and canvasGroupAdded are
// not taken over, so a copy looks up its own target when played and makes no claim on a canvas
// group the source added.
template <class Tag>
UIAnimation<Tag>::UIAnimation(const UIAnimation& other)
    : engine::Behaviour(other), id(other.id), type(other.type), loopType(other.loopType), style(other.style),
      duration(other.duration), startDelay(other.startDelay), startOnFirstFrame(other.startOnFirstFrame),
      useCurrentFrom(other.useCurrentFrom), playOnStart(other.playOnStart), animationCurve(other.animationCurve),
      fromValue(other.fromValue), toValue(other.toValue), fromColor(other.fromColor), toColor(other.toColor),
      destroyOnFinish(other.destroyOnFinish)
{
}

template <class Tag> const char* UIAnimation<Tag>::TypeNameOf(Type t)
{
    switch (t)
    {
    case Type::PositionX: return "PositionX";
    case Type::PositionY: return "PositionY";
    case Type::ScaleX: return "ScaleX";
    case Type::ScaleY: return "ScaleY";
    case Type::RotationZ: return "RotationZ";
    case Type::Width: return "Width";
    case Type::Height: return "Height";
    case Type::Color: return "Color";
    case Type::Alpha: return "Alpha";
    }
    return "?";
}

// Caches the component that ReadValue and ApplyAt work on, so it has to succeed before either is
// useful. Scale and rotation need just the transform and take the default case.
template <class Tag> bool UIAnimation<Tag>::FindTarget()
{
    const char* missing = nullptr;
    switch (type)
    {
    case Type::PositionX:
    case Type::PositionY:
    case Type::Width:
    case Type::Height:
        rectT = engine::RectTransform::From(GetTransform());
        if (!rectT)
            missing = "a RectTransform";
        break;
    case Type::Color:
        graphic = GetComponent<engine::Graphic>();
        if (!graphic)
            missing = "a Graphic";
        break;
    case Type::Alpha:
        canvasGroup = GetComponent<engine::CanvasGroup>();
        if (!canvasGroup)
        {
            // Alpha is the one type that creates its missing target. The flag records that the
            // group belongs to this tween, so DestroyAnimation removes it again and leaves a group
            // that was there before.
            canvasGroup = GetGameObject()->template AddComponent<engine::CanvasGroup>();
            if (canvasGroup)
            {
                canvasGroup->SetBlocksRaycasts(false);
                canvasGroupAdded = true;
            }
        }
        if (!canvasGroup)
            missing = "a CanvasGroup";
        break;
    default: break;
    }
    if (!missing)
        return true;
    // Adding 2 skips the leading article, so "a Graphic" is logged as "Graphic".
    engine::Debug::LogError(std::string("[UIAnimation] Cannot play ") + TypeNameOf(type) + " animation on " +
                            GetGameObject()->Name() + ": the object has no " + (missing + 2));
    return false;
}

// Reads the same properties ApplyAt writes, so a tween from the current value starts without a
// jump; width and height therefore come from SizeDelta, not from the rect. A colour doesn't fit
// one float, so Play reads it from the graphic itself.
template <class Tag> float UIAnimation<Tag>::ReadValue() const
{
    engine::Transform* transform = GetTransform();
    switch (type)
    {
    case Type::PositionX: return rectT ? rectT->AnchoredPosition().x : 0.f;
    case Type::PositionY: return rectT ? rectT->AnchoredPosition().y : 0.f;
    case Type::ScaleX: return transform->LocalScale().x;
    case Type::ScaleY: return transform->LocalScale().y;
    case Type::RotationZ: return transform->LocalEulerAngles().z;
    case Type::Width: return rectT ? rectT->SizeDelta().x : 0.f;
    case Type::Height: return rectT ? rectT->SizeDelta().y : 0.f;
    case Type::Alpha: return canvasGroup ? canvasGroup->Alpha() : 0.f;
    case Type::Color: return 0.f;
    }
    return 0.f;
}

template <class Tag> void UIAnimation<Tag>::ApplyAt(float time)
{
    // A duration of zero or less counts as finished, which also avoids dividing by zero. The cap
    // makes a late last frame land on the end: for duration 0.5, time 0.2 gives 0.4 and time 0.6
    // gives 1.
    const float p = duration <= 0.f ? 1.f : std::min(time, duration) / duration;
    float f = p;
    switch (style)
    {
    case Style::Linear: break;
    case Style::EaseIn: f = UtilitiesCommon::EaseIn(p); break;
    case Style::EaseOut: f = UtilitiesCommon::EaseOut(p); break;
    case Style::Custom: f = animationCurve.Evaluate(p); break;
    }
    if (type == Type::Color)
    {
        if (!graphic)
            return;
        // A custom curve may leave the range 0 to 1. Colours are held between their two ends,
        // while the other types may overshoot: a curve value of 1.2 takes a tween from 0 to 100 up
        // to 120.
        const float c = std::clamp(f, 0.f, 1.f);
        graphic->SetColor(engine::Color(fromColor.r + (toColor.r - fromColor.r) * c,
                                        fromColor.g + (toColor.g - fromColor.g) * c,
                                        fromColor.b + (toColor.b - fromColor.b) * c,
                                        fromColor.a + (toColor.a - fromColor.a) * c));
        return;
    }
    // From 10 to 60 at f 0.4 this gives 30. The cases below write just their own axis and re-read
    // the other, so tweens of X and Y can run on one object together.
    const float value = fromValue + (toValue - fromValue) * f;
    engine::Transform* transform = GetTransform();
    switch (type)
    {
    case Type::PositionX:
        if (rectT)
            rectT->SetAnchoredPosition({value, rectT->AnchoredPosition().y});
        break;
    case Type::PositionY:
        if (rectT)
            rectT->SetAnchoredPosition({rectT->AnchoredPosition().x, value});
        break;
    case Type::ScaleX: {
        engine::Vector3 scale = transform->LocalScale();
        scale.x = value;
        transform->SetLocalScale(scale);
        break;
    }
    case Type::ScaleY: {
        engine::Vector3 scale = transform->LocalScale();
        scale.y = value;
        transform->SetLocalScale(scale);
        break;
    }
    case Type::RotationZ: {
        engine::Vector3 euler = transform->LocalEulerAngles();
        euler.z = value;
        transform->SetLocalEulerAngles(euler);
        break;
    }
    case Type::Width:
        if (rectT)
            rectT->SetSizeDelta({value, rectT->SizeDelta().y});
        break;
    case Type::Height:
        if (rectT)
            rectT->SetSizeDelta({rectT->SizeDelta().x, value});
        break;
    case Type::Alpha:
        if (canvasGroup)
            canvasGroup->SetAlpha(value);
        break;
    case Type::Color: break;
    }
}

// Play has already resolved the target and the start value by now, so the wait only holds back the
// clock.
template <class Tag> engine::Routine UIAnimation<Tag>::DelayedStart(float delay)
{
    co_await engine::WaitSeconds(delay);
    isPlaying = true;
    elapsedTime = 0.f;
}

template <class Tag> void UIAnimation<Tag>::Play()
{
    // Has to come first: reading the current colour below uses graphic without a check.
    if (!FindTarget())
        return;
    // The current value is taken when Play is called, not when the delay ends, and it overwrites
    // the stored start value.
    if (useCurrentFrom)
    {
        if (type == Type::Color)
            fromColor = graphic->GetColor();
        else
            fromValue = ReadValue();
    }
    // Shows the start value at once, even while the delay is still running.
    if (startOnFirstFrame)
        ApplyAt(0.f);
    // Drops a wait left from an earlier Play, which would otherwise reset the elapsed time in the
    // middle of this run.
    StopRoutine(delayedStart);
    if (startDelay > 0.f)
    {
        delayedStart = StartRoutine(DelayedStart(startDelay));
        return;
    }
    isPlaying = true;
    elapsedTime = 0.f;
}

// Leaves the property at the value it has reached. The tween is not destroyed and its finish
// listeners are not called.
template <class Tag> void UIAnimation<Tag>::Stop()
{
    isPlaying = false;
    // A start still waiting out its delay would otherwise set the tween playing again.
    StopRoutine(delayedStart);
}

template <class Tag> void UIAnimation<Tag>::Start()
{
    if (playOnStart)
        Play();
}

template <class Tag> void UIAnimation<Tag>::Update()
{
    // A destroyed tween lingers until the end of the frame; it must not move its property again.
    if (!isPlaying || isDestroyed)
        return;

    elapsedTime += engine::Time::DeltaTime();
    ApplyAt(elapsedTime);
    if (elapsedTime < duration)
        return;
    // Cleared before the loop handling because Play may only schedule a delayed start, and the
    // tween must rest until then. A looping tween goes through Play on each pass, so startDelay
    // applies every time.
    isPlaying = false;
    switch (loopType)
    {
    case LoopType::Reverse:
        // The swapped ends must survive the next Play, which would replace the start value if this
        // were still set. A tween from 0 to 1 then runs from 1 to 0, and back again.
        useCurrentFrom = false;
        std::swap(fromValue, toValue);
        std::swap(fromColor, toColor);
        Play();
        break;
    case LoopType::Repeat: Play(); break;
    case LoopType::None:
        // Destroyed before the listeners run, so a listener that asks for the same type on this
        // object gets a new tween instead of this finished one. SwapText depends on this order.
        // Looping tweens never get here.
        if (destroyOnFinish)
            DestroyAnimation(this);
        if (!OnAnimationFinished.Empty())
            OnAnimationFinished.Invoke(GetGameObject());
        break;
    }
}

template <class Tag> void UIAnimation<Tag>::PlayAllById(engine::GameObject* object, const std::string& animationId)
{
    for (UIAnimation* animation : GetAnimationsById(object, animationId))
        animation->Play();
}

template <class Tag> void UIAnimation<Tag>::StopAllById(engine::GameObject* object, const std::string& animationId)
{
    for (UIAnimation* animation : GetAnimationsById(object, animationId))
        animation->Stop();
}

// Gives the first tween of a type, or null. It adds nothing and, unlike GetUIAnimation, doesn't
// filter out tweens that are about to be destroyed.
template <class Tag> UIAnimation<Tag>* UIAnimation<Tag>::GetAnimation(engine::GameObject* object, Type t)
{
    if (!engine::IsAlive(object))
        return nullptr;
    for (UIAnimation* animation : object->GetComponents<UIAnimation>())
        if (animation->type == t)
            return animation;
    return nullptr;
}

// Several tweens may share an id, so all matches are returned, in component order; a dead object
// gives an empty list.
template <class Tag>
std::vector<UIAnimation<Tag>*> UIAnimation<Tag>::GetAnimationsById(engine::GameObject* object,
                                                                   const std::string& animationId)
{
    std::vector<UIAnimation*> found;
    if (!engine::IsAlive(object))
        return found;
    for (UIAnimation* animation : object->GetComponents<UIAnimation>())
        if (animation->id == animationId)
            found.push_back(animation);
    return found;
}

template <class Tag> void UIAnimation<Tag>::DestroyAllAnimations(engine::GameObject* object)
{
    if (!engine::IsAlive(object))
        return;
    for (UIAnimation* animation : object->GetComponents<UIAnimation>())
        DestroyAnimation(animation);
}

template <class Tag> void UIAnimation<Tag>::DestroyAnimation(UIAnimation* animation)
{
    if (!engine::IsAlive(animation))
        return;
    // Marked by hand because the component still exists until the end of the frame, which is also
    // why its fields can be read after the Destroy call.
    animation->isDestroyed = true;
    engine::Object::Destroy(animation);
    if (animation->canvasGroupAdded)
    {
        engine::Object::Destroy(animation->canvasGroup.Get());
        // Cleared so that a repeated call doesn't destroy the group twice.
        animation->canvasGroupAdded = false;
    }
}

// Reuses the live tween of this type if there is one, since two of them would write the same
// property every frame. Both the own mark and the engine's pending state are checked, as a tween
// can also be destroyed without DestroyAnimation.
template <class Tag> UIAnimation<Tag>* UIAnimation<Tag>::GetUIAnimation(engine::GameObject* object, Type t)
{
    if (!engine::IsAlive(object))
        return nullptr;
    for (UIAnimation* animation : object->GetComponents<UIAnimation>())
        if (!animation->isDestroyed && !animation->IsDestroyPending() && animation->type == t)
            return animation;
    UIAnimation* added = object->AddComponent<UIAnimation>();
    added->type = t;
    return added;
}

// Configures a tween without starting it. Only the fields below are written: on a reused tween the
// style, loop type, delay and listeners keep their earlier values, so a caller sets those it
// relies on before Play.
template <class Tag>
UIAnimation<Tag>* UIAnimation<Tag>::Setup(engine::GameObject* object, Type t, float length, bool hasFrom, float from,
                                          float to)
{
    UIAnimation* animation = GetUIAnimation(object, t);
    if (!animation)
        return nullptr;
    animation->duration = length;
    animation->useCurrentFrom = !hasFrom;
    animation->destroyOnFinish = true;
    if (hasFrom)
        animation->fromValue = from;
    animation->toValue = to;
    return animation;
}

namespace
{
// Turns a dead component into a null object, which GetUIAnimation answers with null, so the
// factories return null instead of touching it.
engine::GameObject* ObjectOf(const engine::Component* component)
{
    return engine::IsAlive(component) ? component->GetGameObject() : nullptr;
}
} // namespace

// Defines two overloads per property; Name serves as both the method and the Type enumerator. The
// one without a start value passes hasFrom false, so its 0 is ignored and Play reads the current
// value.
#define WORDGAME_RECT_FACTORY(Name)                                                                                \
    template <class Tag> UIAnimation<Tag>* UIAnimation<Tag>::Name(engine::RectTransform* rect, float to, float length) \
    {                                                                                                              \
        return Setup(ObjectOf(rect), Type::Name, length, false, 0.f, to);                                          \
    }                                                                                                              \
    template <class Tag>                                                                                           \
    UIAnimation<Tag>* UIAnimation<Tag>::Name(engine::RectTransform* rect, float from, float to, float length)     \
    {                                                                                                              \
        return Setup(ObjectOf(rect), Type::Name, length, true, from, to);                                          \
    }
// Alpha and Color are written out separately below because they take a GameObject and a Graphic
// instead of a RectTransform.
WORDGAME_RECT_FACTORY(PositionX)
WORDGAME_RECT_FACTORY(PositionY)
WORDGAME_RECT_FACTORY(ScaleX)
WORDGAME_RECT_FACTORY(ScaleY)
WORDGAME_RECT_FACTORY(RotationZ)
WORDGAME_RECT_FACTORY(Width)
WORDGAME_RECT_FACTORY(Height)
#undef WORDGAME_RECT_FACTORY

template <class Tag> UIAnimation<Tag>* UIAnimation<Tag>::Alpha(engine::GameObject* object, float to, float length)
{
    return Setup(object, Type::Alpha, length, false, 0.f, to);
}

template <class Tag>
UIAnimation<Tag>* UIAnimation<Tag>::Alpha(engine::GameObject* object, float from, float to, float length)
{
    return Setup(object, Type::Alpha, length, true, from, to);
}

template <class Tag>
UIAnimation<Tag>* UIAnimation<Tag>::Color(engine::Graphic* target, const engine::Color& to, float length)
{
    // White is only a filler here: with current set, Play reads the start colour from the graphic.
    return CreateColorAnimation(ObjectOf(target), true, engine::Color::white, to, length);
}

template <class Tag>
UIAnimation<Tag>* UIAnimation<Tag>::Color(engine::Graphic* target, const engine::Color& from, const engine::Color& to,
                                          float length)
{
    return CreateColorAnimation(ObjectOf(target), false, from, to, length);
}

// The flag has the opposite sense of Setup's hasFrom, hence the negation; from is ignored when
// current is true.
template <class Tag>
UIAnimation<Tag>* UIAnimation<Tag>::CreateAnimation(Type t, engine::GameObject* object, bool current, float from,
                                                    float to, float length)
{
    return Setup(object, t, length, !current, from, to);
}

// The colour counterpart of Setup, needed because the ends are colours and not floats. It leaves
// fromColor alone when Play is going to read it.
template <class Tag>
UIAnimation<Tag>* UIAnimation<Tag>::CreateColorAnimation(engine::GameObject* object, bool current,
                                                         const engine::Color& from, const engine::Color& to,
                                                         float length)
{
    UIAnimation* animation = GetUIAnimation(object, Type::Color);
    if (!animation)
        return nullptr;
    animation->duration = length;
    animation->useCurrentFrom = current;
    animation->destroyOnFinish = true;
    if (!current)
        animation->fromColor = from;
    animation->toColor = to;
    return animation;
}

// Leaves the ends untouched, so the caller must set toValue or toColor before Play, and the start
// value too unless current is true. A reused tween still holds its previous ends.
template <class Tag>
UIAnimation<Tag>* UIAnimation<Tag>::CreateUIAnimation(engine::GameObject* object, Type t, float length, bool current)
{
    UIAnimation* animation = GetUIAnimation(object, t);
    if (!animation)
        return nullptr;
    animation->duration = length;
    animation->useCurrentFrom = current;
    animation->destroyOnFinish = true;
    return animation;
}

// Fades the text out, changes it while it is invisible and fades it back in, each in half the
// length: 0.4 gives 0.2 out and 0.2 in. Both fades use alpha 1 as the visible end, so the text
// finishes opaque whatever alpha it had before.
template <class Tag>
void UIAnimation<Tag>::SwapText(engine::Text* text, std::string newText, float length)
    requires std::is_same_v<Tag, WrenfieldGames::UIAnimationTag>
{
    if (!engine::IsAlive(text))
        return;
    const engine::Color c = text->GetColor();
    const engine::Color opaque(c.r, c.g, c.b, 1.f), clear(c.r, c.g, c.b, 0.f);
    UIAnimation* out = Color(text, opaque, clear, length / 2.f);
    out->style = Style::EaseOut;
    // The text may be destroyed during the fade out, so the listener holds a Ref and checks it
    // instead of keeping the raw pointer.
    engine::Ref<engine::Text> target(text);
    out->OnAnimationFinished.Add([target, newText = std::move(newText), opaque, clear, length](engine::GameObject*) {
        if (!target)
            return;
        target->SetText(newText);
        // The first tween is already marked as destroyed here, so this adds a fresh one that
        // doesn't carry over this listener.
        UIAnimation* in = Color(target.Get(), clear, opaque, length / 2.f);
        in->style = Style::EaseOut;
        in->Play();
    });
    out->Play();
}

// The member definitions are in this source file, so a new tag needs its own line here to link.
// Each tag gives a separate component type, and lookups through one don't find tweens of the
// other. The second instantiation leaves out SwapText, whose constraint it doesn't meet.
template class UIAnimation<WrenfieldGames::UIAnimationTag>;
template class UIAnimation<Lexicrest::UIAnimationTag>;

} // namespace WordGame
