#pragma once
#include "engine/storage/Json.h"

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

// A dictionary that authored assets can store: the serialiser keeps only the two parallel lists,
// which OnBeforeSerialize fills from the entries and OnAfterDeserialize turns back into entries.
template <class TKey, class TValue> class SerializableDictionary
{
public:
    using Map = std::map<TKey, TValue>;

    SerializableDictionary() = default;
    SerializableDictionary(std::initializer_list<typename Map::value_type> entries) : m_Entries(entries) {}

    // Throws std::invalid_argument when the key is already present.
    void Add(const TKey& key, const TValue& value)
    {
        if (!m_Entries.emplace(key, value).second)
            throw std::invalid_argument("An item with the same key has already been added.");
    }
    TValue& operator[](const TKey& key) { return m_Entries[key]; }
    const TValue* Find(const TKey& key) const
    {
        const auto found = m_Entries.find(key);
        return found == m_Entries.end() ? nullptr : &found->second;
    }
    bool ContainsKey(const TKey& key) const { return m_Entries.contains(key); }
    bool Remove(const TKey& key) { return m_Entries.erase(key) != 0; }
    void Clear() { m_Entries.clear(); }
    int Count() const { return int(m_Entries.size()); }
    const Map& Entries() const { return m_Entries; }
    auto begin() const { return m_Entries.begin(); }
    auto end() const { return m_Entries.end(); }
    bool operator==(const SerializableDictionary& other) const { return m_Entries == other.m_Entries; }

    void OnBeforeSerialize()
    {
        m_Keys.clear();
        m_Values.clear();
        for (const auto& [key, value] : m_Entries)
        {
            m_Keys.push_back(key);
            m_Values.push_back(value);
        }
    }

    // Throws std::runtime_error when the lists differ in length, and std::invalid_argument at a
    // repeated key (the pairs before it stay).
    void OnAfterDeserialize()
    {
        m_Entries.clear();
        if (m_Keys.size() != m_Values.size())
            throw std::runtime_error("there are " + std::to_string(m_Keys.size()) + " keys and " +
                                     std::to_string(m_Values.size()) +
                                     " values after deserialization. Make sure that both key and value types "
                                     "are serializable.");
        for (size_t i = 0; i < m_Keys.size(); ++i)
            Add(m_Keys[i], m_Values[i]);
    }

    const std::vector<TKey>& SerializedKeys() const { return m_Keys; }
    const std::vector<TValue>& SerializedValues() const { return m_Values; }
    void SetSerializedLists(std::vector<TKey> keys, std::vector<TValue> values)
    {
        m_Keys = std::move(keys);
        m_Values = std::move(values);
    }

private:
    Map m_Entries;
    std::vector<TKey> m_Keys;
    std::vector<TValue> m_Values;
};

// What an asset file holds of the dictionary: {"keys": [...], "values": [...]}.
template <class TKey, class TValue>
void to_json(engine::Json& json, const SerializableDictionary<TKey, TValue>& dictionary)
{
    SerializableDictionary<TKey, TValue> copy = dictionary;
    copy.OnBeforeSerialize();
    json = engine::Json{{"keys", copy.SerializedKeys()}, {"values", copy.SerializedValues()}};
}

namespace SerializableDictionaryJson
{
// One of the two lists, empty when absent; a number that does not fit its type throws
// std::invalid_argument instead of being converted.
template <class T> std::vector<T> ReadList(const engine::Json& json, const char* name)
{
    std::vector<T> list;
    const auto found = json.find(name);
    if (found == json.end())
        return list;
    if (!found->is_array())
        throw std::invalid_argument(std::string("\"") + name + "\" is not a list");
    list.reserve(found->size());
    for (const engine::Json& item : *found)
        list.push_back(engine::JsonGet<T>(item));
    return list;
}
} // namespace SerializableDictionaryJson

template <class TKey, class TValue>
void from_json(const engine::Json& json, SerializableDictionary<TKey, TValue>& dictionary)
{
    if (!json.is_object())
        throw std::invalid_argument("a dictionary is stored as an object of two lists");
    dictionary.SetSerializedLists(SerializableDictionaryJson::ReadList<TKey>(json, "keys"),
                                  SerializableDictionaryJson::ReadList<TValue>(json, "values"));
    dictionary.OnAfterDeserialize();
}
