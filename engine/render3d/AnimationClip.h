#pragma once
#include "engine/math/AnimationCurve.h"
#include "engine/object/Object.h"

#include <any>
#include <string>
#include <vector>

namespace engine
{

// What a curve of a clip drives on the animated object or one of its descendants.
enum class AnimationBindingType
{
    // "localPosition.x", "localEulerAngles.y", "localScale.z" and the like.
    Transform,
    // "blendShape.<shape name>", on the 0..100 weight scale.
    SkinnedMeshRenderer,
    // "<Kind>.<name>" of a component with AnimatedProperties: "CanvasGroup.alpha", "Graphic.color.a".
    Component,
};

struct AnimationCurveBinding
{
    std::string path; // slash-separated names below the animator's object; empty for the object itself
    AnimationBindingType type = AnimationBindingType::Transform;
    std::string property;
    AnimationCurve curve;
};

// Calls `functionName` on the animator's object (SendMessage) when the clip's time passes `time`
// seconds, with `parameter` as the argument.
struct AnimationEvent
{
    float time = 0.f;
    std::string functionName;
    std::any parameter;
};

// Keyframe curves and events over time, built by code. Its length is the last key's time unless
// set; a clip without curves still has a length and events.
class AnimationClip : public Object
{
public:
    explicit AnimationClip(std::string name) : Object(std::move(name)) {}

    float Length() const;
    void SetLength(float seconds) { m_Length = seconds; }
    bool IsLooping() const { return m_Loop; }
    void SetLooping(bool loop) { m_Loop = loop; }

    // Replaces the curve of the same binding, if any.
    void SetCurve(std::string path, AnimationBindingType type, std::string property, AnimationCurve curve);
    const std::vector<AnimationCurveBinding>& Curves() const { return m_Curves; }

    // Kept sorted by time.
    void AddEvent(AnimationEvent event);
    const std::vector<AnimationEvent>& Events() const { return m_Events; }

private:
    std::vector<AnimationCurveBinding> m_Curves;
    std::vector<AnimationEvent> m_Events;
    float m_Length = -1.f; // negative: from the curves
    bool m_Loop = false;
};

} // namespace engine
