#pragma once
#include "engine/core/Engine.h"
#include "engine/tween/BlockPool.h"
#include "engine/tween/TweenTypes.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace engine
{

class TweenRecord;
struct TweenExtras;

// The tweens of one engine: a pool of records, the lists each frame step advances, and the
// operations on groups of tweens. Made on first use through Current(); its frame hooks run the
// normal, late and fixed tweens in their steps.
class TweenManager : public EngineService
{
public:
    TweenManager();
    ~TweenManager() override;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    static TweenManager& Current();

    // A fresh record; it starts on the next update of its type.
    TweenRecord& Acquire();

    // The rare parts of a record, from their own pool; released when the record is recycled.
    TweenExtras& AcquireExtras();
    void ReleaseExtras(TweenExtras& extras);

    // Takes a fresh tween out of the lists for a sequence to drive; false (and nothing changes)
    // when the tween has already been updated on its own.
    bool Adopt(TweenRecord& child);

    // Advances every playing tween of the type; tweens made meanwhile wait for the next call.
    void Update(UpdateType type, float deltaTime, float unscaledDeltaTime);

    // A filter for the operations below: a target, an id, or everything.
    struct Filter
    {
        enum class Kind
        {
            All,
            Target,
            IntId,
            StringId,
        } kind = Kind::All;
        const void* target = nullptr;
        int intId = 0;
        std::string_view stringId;
    };
    // Top-level tweens that match (a sequence matches when anything nested in it does).
    int Kill(const Filter& filter, bool complete);
    int Complete(const Filter& filter);
    bool IsTweening(const Filter& filter, bool onlyPlaying) const;

    int ActiveCount() const; // live top-level tweens, playing or not

    // A tween was killed or moved to another update type: the lists need sweeping.
    void NoteListChange() { ++m_ListChanges; }

private:
    template <class F> int ForEachMatch(const Filter& filter, F&& operation);
    static bool Matches(const TweenRecord& record, const Filter& filter);
    void Recycle(TweenRecord& record);

    Engine* m_Engine = nullptr;
    std::vector<PhaseHook> m_Hooks;
    // Records come in blocks, so the update walks memory that sits together.
    BlockPool<TweenRecord, 256> m_Records;
    BlockPool<TweenExtras, 64> m_Extras;
    std::vector<TweenRecord*> m_Pending;
    std::array<std::vector<TweenRecord*>, 3> m_Active;
    // Sweeping a list walks every record again, so it waits for a change since its last sweep.
    std::uint64_t m_ListChanges = 0;
    std::array<std::uint64_t, 3> m_SweptAt{};
};

} // namespace engine
