/*
 * Keeps the steps sorted by start time and turns a move of the sequence's clock into Goto and
 * Rewind calls on nested tweens and into callback calls. Forward passes walk from the front and
 * backward ones from the end, and both stop once the owner is killed.
 */
#include "engine/tween/SequenceTimeline.h"

#include "engine/core/Engine.h"
#include "engine/tween/TweenRecord.h"

#include <algorithm>

namespace engine
{

void SequenceTimeline::Insert(float start, TweenRecord* child, TweenCallback callback)
{
    const auto at = std::upper_bound(m_Items.begin(), m_Items.end(), start,
                                     [](float time, const Item& item) { return time < item.start; });
    Item item;
    item.start = start;
    item.child = child;
    item.callback = std::move(callback);
    m_Items.insert(at, std::move(item));
}

void SequenceTimeline::Shift(float by)
{
    for (Item& item : m_Items)
        item.start += by;
}

float SequenceTimeline::End() const
{
    float end = 0.f;
    for (const Item& item : m_Items)
        end = std::max(end, item.start + (item.child ? float(item.child->Total()) : 0.f));
    return end;
}

void SequenceTimeline::Apply(TweenRecord& owner, float a, float b, bool fireCallbacks, bool includeStart)
{
    // Steps may be added to a playing sequence from its own callbacks, so walk by index.
    auto fire = [&](Item& item) {
        if (fireCallbacks && item.callback)
            Engine::SafeCall(nullptr, "sequence callback", [&] { item.callback(); });
    };
    if (b >= a)
    {
        for (size_t i = 0; i < m_Items.size() && !owner.m_Killed; ++i)
        {
            Item& item = m_Items[i];
            const float s = item.start;
            // The list is sorted, so no later step can have begun.
            if (s > b)
                break;
            if (!item.child)
            {
                // A callback at 0 fails s > a on a pass from 0, so it fires there only with
                // includeStart.
                if (s > a || (includeStart && s == a))
                    fire(item);
                continue;
            }
            TweenRecord& child = *item.child;
            const double total = child.Total();
            if (child.m_Killed || double(a) > double(s) + total)
                continue;
            if (child.TargetDestroyed())
            {
                child.Kill(true);
                continue;
            }
            // Clamped so a long step still finishes the child: start 1, total 2, a pass from 0.5
            // to 4 gives min(3, 2) = 2.
            child.Goto(std::min(double(b - s), total));
        }
        return;
    }
    for (size_t i = m_Items.size(); i-- > 0 && !owner.m_Killed;)
    {
        Item& item = m_Items[i];
        const float s = item.start;
        if (!item.child)
        {
            if (b <= s && s < a)
                fire(item);
            continue;
        }
        TweenRecord& child = *item.child;
        // Skips children the clock had not reached, or whose end still lies before b.
        if (child.m_Killed || !child.m_Started || a < s || double(b) > double(s) + child.Total())
            continue;
        // For a child at 1 with total 2, going from 4 back to 2 gives Goto(1), and back to 0.5
        // rewinds it.
        if (b <= s)
            child.Rewind(false);
        else
            child.Goto(double(b - s));
    }
}

} // namespace engine
