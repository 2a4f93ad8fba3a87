#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine
{

// The three kinds a preference can hold; the index is the stored type number.
using PrefValue = std::variant<int, float, std::string>;

struct PrefKeyHash
{
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};
using PrefsMap = std::unordered_map<std::string, PrefValue, PrefKeyHash, std::equal_to<>>;

// The preference file: one SQLite table in WAL mode with synchronous=NORMAL, each write its own
// committed transaction. A commit reaches the WAL file before the call returns, so it survives
// the process being killed; only a power loss can take the last commits back. The file is held
// with an exclusive lock while open (no shared-memory index, fewer locks per write), so a second
// process on the same data folder gets no store and says so in the log.
class PrefsDatabase
{
public:
    // Opens the file and reads every row into `values`. A file that is not a database, fails the
    // quick check or has the wrong table is moved aside to "<file>.corrupt-<n>" and a fresh one is
    // started. Returns null when no writable file can be had; `values` then holds what could be read.
    static std::unique_ptr<PrefsDatabase> Open(const std::filesystem::path& file, PrefsMap& values);
    ~PrefsDatabase();
    PrefsDatabase(const PrefsDatabase&) = delete;
    PrefsDatabase& operator=(const PrefsDatabase&) = delete;

    bool Write(std::string_view key, const PrefValue& value);
    bool Delete(std::string_view key);
    bool DeleteAll();

    // SQL write statements run by every store since start-up; tests read it to see a write skipped.
    static std::uint64_t WriteCount();

private:
    struct Failure
    {
        std::string reason;
        bool keepFile = false; // locked or read-only: the file is sound, just not ours to write
    };

    explicit PrefsDatabase(sqlite3* db) : m_Db(db) {}
    static std::unique_ptr<PrefsDatabase> TryOpen(const std::filesystem::path& file, PrefsMap& values,
                                                  Failure& failure);
    bool Prepare();
    bool ReadAll(PrefsMap& values) const;
    bool Run(sqlite3_stmt* statement, const char* what);

    sqlite3* m_Db;
    sqlite3_stmt* m_Upsert = nullptr;
    sqlite3_stmt* m_Delete = nullptr;
    sqlite3_stmt* m_DeleteAll = nullptr;
};

} // namespace engine
