/*
 * Serves preferences from a map in memory, with a SQLite file behind it. Public calls that need
 * the values go through Ready(), which opens the database and fills the map on first use. Reads
 * touch only the map; changes go to the map first and then to the database, if there is one. All
 * of it shares one static state without locking.
 */
#include "engine/storage/PlayerPrefs.h"

#include "engine/storage/PrefsDatabase.h"
#include "engine/storage/StoragePaths.h"

#include <bit>
#include <memory>

namespace engine
{
namespace
{
struct PrefsState
{
    // Kept apart from db, which may be null after an attempt to open; without it, each call would
    // try the file again.
    bool open = false;
    std::unique_ptr<PrefsDatabase> db; // null when no file could be had: values then live for this run only
    PrefsMap values;
};

PrefsState& State()
{
    static PrefsState state;
    return state;
}

PrefsState& Ready()
{
    PrefsState& state = State();
    if (!state.open)
    {
        state.db = PrefsDatabase::Open(StoragePaths::DataFolder() / "prefs.sqlite", state.values);
        state.open = true;
    }
    return state;
}

// Bitwise, so that a NaN counts as unchanged and 0 and -0 as different.
bool Same(float a, float b)
{
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}
bool Same(int a, int b)
{
    return a == b;
}
bool Same(const std::string& a, std::string_view b)
{
    return a == b;
}

// A new key is inserted, an equal value of the same type returns before the write, and anything
// else replaces the entry, its type included. After SetInt("a", 1), a second SetInt("a", 1) writes
// nothing, while SetFloat("a", 1.0f) turns the entry into a float and writes.
template <class T, class V>
void Store(std::string_view key, const V& value)
{
    PrefsState& state = Ready();
    auto found = state.values.find(key);
    if (found == state.values.end())
        found = state.values.emplace(std::string(key), T(value)).first;
    else if (const T* current = std::get_if<T>(&found->second); current && Same(*current, value))
        return;
    else
        found->second = T(value);
    if (state.db)
        state.db->Write(key, found->second);
}

template <class T, class V>
T Read(std::string_view key, const V& defaultValue)
{
    const PrefsState& state = Ready();
    const auto found = state.values.find(key);
    if (found != state.values.end())
        if (const T* value = std::get_if<T>(&found->second))
            return *value;
    return T(defaultValue);
}
} // namespace

void PlayerPrefs::SetInt(std::string_view key, int value)
{
    Store<int>(key, value);
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue)
{
    return Read<int>(key, defaultValue);
}

void PlayerPrefs::SetFloat(std::string_view key, float value)
{
    Store<float>(key, value);
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue)
{
    return Read<float>(key, defaultValue);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value)
{
    Store<std::string>(key, value);
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue)
{
    return Read<std::string>(key, defaultValue);
}

bool PlayerPrefs::HasKey(std::string_view key)
{
    return Ready().values.contains(key);
}

void PlayerPrefs::DeleteKey(std::string_view key)
{
    PrefsState& state = Ready();
    const auto found = state.values.find(key);
    // A key that is not in the map needs no SQL, so it adds nothing to the write count.
    if (found == state.values.end())
        return;
    state.values.erase(found);
    if (state.db)
        state.db->Delete(key);
}

void PlayerPrefs::DeleteAll()
{
    PrefsState& state = Ready();
    if (state.values.empty())
        return;
    state.values.clear();
    if (state.db)
        state.db->DeleteAll();
}

void PlayerPrefs::Close()
{
    // State() rather than Ready(), so closing an unused store does not open it first.
    PrefsState& state = State();
    state.db.reset();
    state.values.clear();
    // The next access loads the map from the file again; values that had no database behind them
    // are gone by then.
    state.open = false;
}

void PlayerPrefs::Reopen()
{
    Close();
    Ready();
}

std::uint64_t PlayerPrefs::SqlWriteCount()
{
    return PrefsDatabase::WriteCount();
}

} // namespace engine
