#pragma once
#include "engine/core/FramePhase.h"

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace engine
{

namespace detail
{
// An engine's frame hooks, each phase's in run order. Shared with the handles, so a handle can
// tell that its engine is gone.
struct PhaseHookTable
{
    struct Entry
    {
        int token;
        int order;
        std::function<void()> hook;
    };
    std::array<std::vector<Entry>, size_t(FramePhase::Count)> phases;
    int nextToken = 1;

    int Add(FramePhase phase, std::function<void()> hook, int order);
    void Remove(int token);
};
} // namespace detail

// Owns one frame hook: the hook runs until the handle is destroyed or reset, and is removed from
// the engine it was added to, not whichever engine is current by then. Outliving that engine is
// fine. Move-only; an empty handle owns nothing.
class PhaseHook
{
public:
    PhaseHook() = default;
    ~PhaseHook() { Reset(); }
    PhaseHook(PhaseHook&& other) noexcept;
    PhaseHook& operator=(PhaseHook&& other) noexcept;
    PhaseHook(const PhaseHook&) = delete;
    PhaseHook& operator=(const PhaseHook&) = delete;

    // Removes the hook now.
    void Reset();
    bool IsActive() const { return m_Token != 0 && !m_Table.expired(); }

private:
    friend class Engine;
    PhaseHook(std::weak_ptr<detail::PhaseHookTable> table, int token) : m_Table(std::move(table)), m_Token(token) {}

    std::weak_ptr<detail::PhaseHookTable> m_Table;
    int m_Token = 0;
};

} // namespace engine
