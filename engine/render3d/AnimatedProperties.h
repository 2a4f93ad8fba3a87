#pragma once
#include <string_view>

namespace engine
{

// A component whose float properties animation clips can drive: a curve bound as
// AnimationBindingType::Component with the property "<Kind>.<name>" ("CanvasGroup.alpha",
// "Graphic.color.a") drives the first component on its target whose kind is <Kind> and that knows
// <name>. Modules above the animator (the interface) take part without the animator knowing them.
class AnimatedProperties
{
public:
    virtual ~AnimatedProperties() = default;
    virtual std::string_view AnimatedKind() const = 0;
    // The channel of `name`, or -1 when this component has no such property.
    virtual int AnimatedChannel(std::string_view name) const = 0;
    virtual float ReadAnimated(int channel) const = 0;
    virtual void WriteAnimated(int channel, float value) = 0;
};

} // namespace engine
