/*
 * Owns the tween records and advances them from three frame hooks. A new record waits in m_Pending
 * until an update of its type moves it to that type's active list. Killing just sets a flag: the
 * update sweeps its list when a change was noted, returns killed records to the pool and sends
 * those with a new type back to pending. Operations on groups look through the pending and the
 * active lists alike.
 */
#include "engine/tween/TweenManager.h"

#include "engine/time/Time.h"
#include "engine/tween/TweenRecord.h"

#include <algorithm>

namespace engine
{

namespace
{
// Engine::Service looks services up by type; tweens are made often enough to keep the answer.
Engine* s_CachedEngine = nullptr;
// Belongs to s_CachedEngine; the two are set and cleared together.
TweenManager* s_CachedManager = nullptr;
} // namespace

TweenManager::TweenManager() : m_Engine(&Engine::Current())
{
    m_Hooks.push_back(m_Engine->AddScopedPhaseHook(FramePhase::Tweens, [this] {
        Update(UpdateType::Normal, Time::DeltaTime(), Time::UnscaledDeltaTime());
    }));
    m_Hooks.push_back(m_Engine->AddScopedPhaseHook(FramePhase::LateTweens, [this] {
        Update(UpdateType::Late, Time::DeltaTime(), Time::UnscaledDeltaTime());
    }));
    // Inside a fixed step DeltaTime is the fixed delta; the fixed clock has no unscaled form.
    m_Hooks.push_back(m_Engine->AddScopedPhaseHook(FramePhase::FixedUpdate, [this] {
        Update(UpdateType::Fixed, Time::DeltaTime(), Time::DeltaTime());
    }));
}

TweenManager::~TweenManager()
{
    // The cache may belong to another engine's manager by now, which must keep it. If it is ours,
    // leaving it would let Current() hand out a destroyed manager.
    if (s_CachedManager == this)
    {
        s_CachedManager = nullptr;
        s_CachedEngine = nullptr;
    }
}

TweenManager& TweenManager::Current()
{
    Engine& engine = Engine::Current();
    if (s_CachedEngine != &engine || !s_CachedManager)
    {
        s_CachedManager = &engine.Service<TweenManager>();
        s_CachedEngine = &engine;
    }
    return *s_CachedManager;
}

TweenRecord& TweenManager::Acquire()
{
    TweenRecord& record = m_Records.Take();
    // The update type can still change and the tween can still be nested, so it joins no active
    // list yet.
    m_Pending.push_back(&record);
    return record;
}

TweenExtras& TweenManager::AcquireExtras() { return m_Extras.Take(); }

void TweenManager::ReleaseExtras(TweenExtras& extras)
{
    // Resetting before the return frees what the callbacks captured instead of holding it while
    // the block lies in the pool.
    extras.Reset();
    m_Extras.Give(extras);
}

bool TweenManager::Adopt(TweenRecord& child)
{
    // A tween is normally nested right after it is made, so look from the back.
    for (size_t i = m_Pending.size(); i-- > 0;)
    {
        if (m_Pending[i] == &child)
        {
            m_Pending.erase(m_Pending.begin() + std::ptrdiff_t(i));
            return true;
        }
    }
    // The tween is in an active list already, or another sequence has taken it.
    return false;
}

void TweenManager::Recycle(TweenRecord& record)
{
    // Adopted children are in no list, so they go back with their parent. This must come before
    // the extras are released, because the steps are stored there.
    for (const auto& item : record.Steps())
        if (item.child)
            Recycle(*item.child);
    if (TweenExtras* extras = record.TakeExtras())
        ReleaseExtras(*extras);
    record.Reset();
    // Reset keeps the generation, and this step is what makes old handles to the record dead.
    ++record.m_Generation;
    m_Records.Give(record);
}

void TweenManager::Update(UpdateType type, float deltaTime, float unscaledDeltaTime)
{
    auto& active = m_Active[size_t(type)];
    // Tweens made before this update join it; the rest of the pending list waits.
    if (!m_Pending.empty())
    {
        // Compacts in place: with normal, late, normal pending, a normal update takes the first
        // and third and moves the late one to slot 0.
        size_t kept = 0;
        for (size_t i = 0; i < m_Pending.size(); ++i)
        {
            TweenRecord* record = m_Pending[i];
            if (record->m_Killed)
                Recycle(*record);
            else if (record->m_UpdateType == type)
                active.push_back(record);
            else
                m_Pending[kept++] = record;
        }
        m_Pending.resize(kept);
    }

    // Callbacks can make tweens during the walk, but Acquire puts those in m_Pending, so this list
    // does not grow under the loop.
    const size_t count = active.size();
    for (size_t i = 0; i < count; ++i)
    {
        TweenRecord& record = *active[i];
        if (record.m_Killed || !record.m_Playing)
            continue;
        if (record.TargetDestroyed())
        {
            // Killed quietly, so OnKill does not run for a target that is gone.
            record.Kill(true);
            continue;
        }
        record.Advance(record.m_Independent ? unscaledDeltaTime : deltaTime);
    }

    // The counter is shared by the three lists and each remembers its value at the last sweep, so
    // one kill makes every list sweep once.
    if (m_SweptAt[size_t(type)] == m_ListChanges)
        return;
    m_SweptAt[size_t(type)] = m_ListChanges;
    size_t kept = 0;
    for (size_t i = 0; i < active.size(); ++i)
    {
        TweenRecord* record = active[i];
        if (record->m_Killed)
            Recycle(*record);
        else if (record->m_UpdateType != type)
            m_Pending.push_back(record); // moved to another step by SetUpdate
        else
            active[kept++] = record;
    }
    active.resize(kept);
}

bool TweenManager::Matches(const TweenRecord& record, const Filter& filter)
{
    // Killed records stay listed until the sweep. A nested tween is found through its sequence,
    // whose matching looks into its children.
    if (record.m_Killed || record.m_Parent)
        return false;
    switch (filter.kind)
    {
    case Filter::Kind::All:
        return true;
    case Filter::Kind::Target:
        // A null target matches nothing; otherwise it would match the tweens that have no target.
        return filter.target && record.MatchesTarget(filter.target);
    case Filter::Kind::IntId:
        return record.MatchesId(filter.intId);
    case Filter::Kind::StringId:
        return record.MatchesId(filter.stringId);
    }
    return false;
}

template <class F> int TweenManager::ForEachMatch(const Filter& filter, F&& operation)
{
    // The operations run callbacks that may make or kill tweens, so act on a snapshot.
    struct Match
    {
        TweenRecord* record;
        std::uint32_t generation;
    };
    std::vector<Match> matches;
    auto collect = [&](const std::vector<TweenRecord*>& list) {
        for (TweenRecord* record : list)
            if (Matches(*record, filter))
                matches.push_back({record, record->m_Generation});
    };
    collect(m_Pending);
    for (const auto& list : m_Active)
        collect(list);
    int count = 0;
    for (const Match& match : matches)
    {
        // An operation on an earlier match may have killed this one. If the first of three kills
        // the second, two are acted on and 2 is returned.
        if (match.record->m_Generation != match.generation || match.record->m_Killed)
            continue;
        operation(*match.record);
        ++count;
    }
    return count;
}

int TweenManager::Kill(const Filter& filter, bool complete)
{
    return ForEachMatch(filter, [complete](TweenRecord& record) {
        if (complete)
            record.Complete();
        record.Kill();
    });
}

int TweenManager::Complete(const Filter& filter)
{
    return ForEachMatch(filter, [](TweenRecord& record) { record.Complete(); });
}

bool TweenManager::IsTweening(const Filter& filter, bool onlyPlaying) const
{
    auto any = [&](const std::vector<TweenRecord*>& list) {
        return std::any_of(list.begin(), list.end(), [&](const TweenRecord* record) {
            return Matches(*record, filter) && (!onlyPlaying || record->m_Playing);
        });
    };
    return any(m_Pending) || std::any_of(m_Active.begin(), m_Active.end(), any);
}

int TweenManager::ActiveCount() const
{
    // Counts one by one, because the lists can still hold killed records.
    int count = 0;
    auto add = [&](const std::vector<TweenRecord*>& list) {
        for (const TweenRecord* record : list)
            count += !record->m_Killed && !record->m_Parent;
    };
    add(m_Pending);
    for (const auto& list : m_Active)
        add(list);
    return count;
}

} // namespace engine
