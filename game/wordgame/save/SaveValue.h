#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace WordGame
{

// A value a saver puts in its object: a map from texts to values (kept in insertion order), a
// list, a text, a boolean or an integer.
class SaveValue
{
public:
    enum class Kind
    {
        None,
        Bool,
        Int,
        Text,
        List,
        Map,
    };
    using List = std::vector<SaveValue>;
    using Map = std::vector<std::pair<std::string, SaveValue>>;

    SaveValue() = default;
    SaveValue(bool value) : m_Kind(Kind::Bool), m_Int(value ? 1 : 0) {}
    SaveValue(int value) : m_Kind(Kind::Int), m_Int(value) {}
    SaveValue(std::int64_t value) : m_Kind(Kind::Int), m_Int(value) {}
    SaveValue(std::string value) : m_Kind(Kind::Text), m_Text(std::move(value)) {}
    SaveValue(const char* value) : SaveValue(std::string(value)) {}
    SaveValue(List value) : m_Kind(Kind::List), m_List(std::move(value)) {}
    SaveValue(Map value) : m_Kind(Kind::Map), m_Map(std::move(value)) {}

    static SaveValue MakeList() { return SaveValue(List{}); }
    static SaveValue MakeMap() { return SaveValue(Map{}); }

    Kind GetKind() const { return m_Kind; }
    bool IsMap() const { return m_Kind == Kind::Map; }
    bool AsBool() const { return m_Int != 0; }
    std::int64_t AsInt() const { return m_Int; }
    const std::string& AsText() const { return m_Text; }
    const List& AsList() const { return m_List; }
    List& AsList() { return m_List; }
    const Map& AsMap() const { return m_Map; }
    Map& AsMap() { return m_Map; }

    // Map members: the value under `key`, or none.
    const SaveValue* Find(const std::string& key) const;
    // Appends the member; false (and nothing changes) when the key is already there.
    bool Add(std::string key, SaveValue value);
    // List elements.
    void Push(SaveValue value) { m_List.push_back(std::move(value)); }

    bool operator==(const SaveValue& other) const = default;

private:
    Kind m_Kind = Kind::None;
    std::int64_t m_Int = 0;
    std::string m_Text;
    List m_List;
    Map m_Map;
};

} // namespace WordGame
