/*
 * Finds and appends map members by a linear search over the pairs, so Add keeps insertion order
 * and refuses duplicate keys.
 */
#include "game/wordgame/save/SaveValue.h"

namespace WordGame
{

const SaveValue* SaveValue::Find(const std::string& key) const
{
    for (const auto& [name, value] : m_Map)
        if (name == key)
            return &value;
    return nullptr;
}

bool SaveValue::Add(std::string key, SaveValue value)
{
    if (Find(key))
        return false;
    m_Map.emplace_back(std::move(key), std::move(value));
    return true;
}

} // namespace WordGame
