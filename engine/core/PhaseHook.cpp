/*
 * Keeps each phase's hooks sorted as they are added and ties each one to its handle by a token.
 * The handle holds the table weakly, so resetting it after the table has gone only clears the
 * handle.
 */
#include "engine/core/PhaseHook.h"

#include <algorithm>
#include <utility>

namespace engine
{

int detail::PhaseHookTable::Add(FramePhase phase, std::function<void()> hook, int order)
{
    auto& list = phases[size_t(phase)];
    const int token = nextToken++;
    // upper_bound puts equal orders in the order they were added: adding 0 to 0, 0, 5 inserts at
    // index 2.
    auto at = std::upper_bound(list.begin(), list.end(), order,
                               [](int o, const Entry& entry) { return o < entry.order; });
    list.insert(at, Entry{token, order, std::move(hook)});
    return token;
}

void detail::PhaseHookTable::Remove(int token)
{
    // A token does not tell its phase, so every list is searched; one counter numbers them all, so
    // at most one entry matches.
    for (auto& list : phases)
        std::erase_if(list, [token](const Entry& entry) { return entry.token == token; });
}

PhaseHook::PhaseHook(PhaseHook&& other) noexcept
    : m_Table(std::move(other.m_Table)), m_Token(std::exchange(other.m_Token, 0))
{
}

PhaseHook& PhaseHook::operator=(PhaseHook&& other) noexcept
{
    if (this != &other)
    {
        // The hook held so far is removed first; otherwise its token would be lost and it would
        // keep running.
        Reset();
        m_Table = std::move(other.m_Table);
        m_Token = std::exchange(other.m_Token, 0);
    }
    return *this;
}

void PhaseHook::Reset()
{
    if (m_Token == 0)
        return;
    if (auto table = m_Table.lock())
        table->Remove(m_Token);
    m_Table.reset();
    m_Token = 0;
}

} // namespace engine
