#pragma once
#include "engine/tween/TweenCallback.h"

#include <vector>

namespace engine
{

class TweenRecord;

// The placed steps of a sequence (nested tweens and callbacks at times) and how moving the
// sequence's clock moves them.
class SequenceTimeline
{
public:
    struct Item
    {
        float start = 0.f;
        TweenRecord* child = nullptr; // null: a callback
        TweenCallback callback;
    };

    void Clear() { m_Items.clear(); }
    // Kept ordered by start time; steps at the same time keep their insertion order.
    void Insert(float start, TweenRecord* child, TweenCallback callback);
    void Shift(float by);
    // Latest end of any step.
    float End() const;

    // Moves every step from local time a to b (seconds inside one loop). Forward passes fire
    // callbacks with a < t <= b (and t == a when includeStart), backward ones b <= t < a.
    void Apply(TweenRecord& owner, float a, float b, bool fireCallbacks, bool includeStart);

    const std::vector<Item>& Items() const { return m_Items; }

private:
    std::vector<Item> m_Items;
};

} // namespace engine
