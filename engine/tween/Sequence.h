#pragma once
#include "engine/tween/Tween.h"

namespace engine
{

// A tween made of tweens, intervals and callbacks placed on one timeline. Steps are added
// before the sequence starts; a tween can be nested once, before it has been updated on its
// own, and its delay moves it later on the timeline. Nested endless loops play once.
class Sequence : public TweenOptions<Sequence>
{
public:
    Sequence() = default;
    explicit Sequence(TweenRecord* record) : TweenOptions<Sequence>(record) {}

    // After everything added so far.
    Sequence& Append(const TweenHandle& tween);
    // At the same time as the step added last.
    Sequence& Join(const TweenHandle& tween);
    Sequence& Insert(float atTime, const TweenHandle& tween);
    // Before everything, moving the rest later.
    Sequence& Prepend(const TweenHandle& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(TweenCallback callback);
    Sequence& PrependCallback(TweenCallback callback);
    Sequence& InsertCallback(float atTime, TweenCallback callback);

    operator Tween() const { return Tween(Live()); }

private:
    enum class Place
    {
        End,
        WithLast,
        At,
        Front,
    };
    Sequence& Add(Place place, float atTime, const TweenHandle& tween);
    Sequence& AddCallback(Place place, float atTime, TweenCallback callback);
    TweenRecord* Open(const char* operation) const;
};

} // namespace engine
