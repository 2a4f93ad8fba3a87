/*
 * Builds a sequence by placing tweens, callbacks and gaps on the timeline in the record's extras.
 * The building methods all pass Open, which refuses changes once the sequence has started or is
 * nested. Tweens then go through Add and callbacks through AddCallback, while intervals change the
 * times directly. m_Duration is where the next Append lands, and m_LastInsert is where the next
 * Join lands.
 */
#include "engine/tween/Sequence.h"

#include "engine/log/Debug.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenRecord.h"

#include <algorithm>
#include <string>

namespace engine
{

namespace
{
// Searches nested sequences recursively and counts a record as containing itself, so Add can
// refuse a cycle, including a sequence added to itself.
bool Contains(const TweenRecord& sequence, const TweenRecord& tween)
{
    if (&sequence == &tween)
        return true;
    for (const auto& item : sequence.Steps())
        if (item.child && Contains(*item.child, tween))
            return true;
    return false;
}

void UpdateLength(TweenRecord& sequence)
{
    // Takes the larger value because an appended interval lies past the last step: with steps
    // ending at 2 and an interval of 1, the duration stays 3.
    sequence.m_Duration = std::max(sequence.m_Duration, (sequence.FindExtras() ? sequence.FindExtras()->m_Timeline.End() : 0.f));
}
} // namespace

TweenRecord* Sequence::Open(const char* operation) const
{
    TweenRecord* record = Live();
    if (record && record->m_Started)
    {
        Debug::LogError(std::string("Sequence: ") + operation + " after the sequence started is ignored");
        return nullptr;
    }
    if (record && record->m_Parent)
    {
        Debug::LogError(std::string("Sequence: ") + operation + " to a nested sequence is ignored");
        return nullptr;
    }
    return record;
}

Sequence& Sequence::Add(Place place, float atTime, const TweenHandle& tween)
{
    TweenRecord* sequence = Open("adding a tween");
    TweenRecord* child = RecordOf(tween);
    if (!sequence)
        return *this;
    if (!child || child->m_Parent || Contains(*child, *sequence))
    {
        Debug::LogError("Sequence: only a live tween that is in no sequence can be added");
        return *this;
    }
    if (child->m_Started || !TweenManager::Current().Adopt(*child))
    {
        Debug::LogError("Sequence: a tween that has already been updated on its own cannot be added");
        return *this;
    }
    if (child->m_Loops < 0)
    {
        Debug::LogWarning("Sequence: a nested endless loop plays once");
        // Set before Total() is read below, so the length is that of a single play.
        child->m_Loops = 1;
    }
    child->m_Parent = sequence;
    // The delay becomes part of the position on the timeline. Appended at 3 with a delay of 1, the
    // child starts at 4, while m_LastInsert is 3, so a joined tween starts at 3 plus its own
    // delay.
    const float delay = child->m_Delay;
    child->m_Delay = 0.f;
    child->m_DelayComplete = true;
    const float length = float(child->Total()) + delay;

    TweenExtras& steps = sequence->Extras();
    float start = 0.f;
    switch (place)
    {
    case Place::End:
        start = sequence->m_Duration;
        break;
    case Place::WithLast:
        start = steps.m_LastInsert;
        break;
    case Place::At:
        start = std::max(0.f, atTime);
        break;
    case Place::Front:
        // A child of 2 seconds with a 0.5 delay moves everything else by 2.5 and itself lands at
        // 0.5.
        steps.m_Timeline.Shift(length);
        sequence->m_Duration += length;
        break;
    }
    steps.m_LastInsert = start;
    steps.m_Timeline.Insert(start + delay, child, nullptr);
    UpdateLength(*sequence);
    return *this;
}

Sequence& Sequence::AddCallback(Place place, float atTime, TweenCallback callback)
{
    TweenRecord* sequence = Open("adding a callback");
    if (!sequence)
        return *this;
    // Front keeps 0 and shifts nothing, as a callback takes no time. m_LastInsert is left alone,
    // so a later Join still lines up with the last added tween.
    float start = 0.f;
    if (place == Place::End)
        start = sequence->m_Duration;
    else if (place == Place::At)
        start = std::max(0.f, atTime);
    sequence->Extras().m_Timeline.Insert(start, nullptr, std::move(callback));
    UpdateLength(*sequence);
    return *this;
}

Sequence& Sequence::Append(const TweenHandle& tween) { return Add(Place::End, 0.f, tween); }
Sequence& Sequence::Join(const TweenHandle& tween) { return Add(Place::WithLast, 0.f, tween); }
Sequence& Sequence::Insert(float atTime, const TweenHandle& tween) { return Add(Place::At, atTime, tween); }
Sequence& Sequence::Prepend(const TweenHandle& tween) { return Add(Place::Front, 0.f, tween); }

Sequence& Sequence::AppendInterval(float seconds)
{
    if (TweenRecord* sequence = Open("AppendInterval"))
        sequence->m_Duration += std::max(0.f, seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds)
{
    if (TweenRecord* sequence = Open("PrependInterval"))
    {
        // A negative interval counts as 0, so steps are not shifted before the start.
        seconds = std::max(0.f, seconds);
        TweenExtras& steps = sequence->Extras();
        steps.m_Timeline.Shift(seconds);
        sequence->m_Duration += seconds;
        steps.m_LastInsert += seconds;
    }
    return *this;
}

Sequence& Sequence::AppendCallback(TweenCallback callback) { return AddCallback(Place::End, 0.f, std::move(callback)); }
Sequence& Sequence::PrependCallback(TweenCallback callback) { return AddCallback(Place::Front, 0.f, std::move(callback)); }
Sequence& Sequence::InsertCallback(float atTime, TweenCallback callback)
{
    return AddCallback(Place::At, atTime, std::move(callback));
}

} // namespace engine
