/*
 * Keeps preferences in one SQLite table and copies them into the caller's map on opening. Open()
 * drives TryOpen(), which configures and checks the file, prepares the write statements and reads
 * the rows; Open() then decides from the failure whether to leave the file alone or move it aside
 * and start afresh. Afterwards Write(), Delete() and DeleteAll() each run one prepared statement
 * through Run(), which counts and logs. The connection is opened without SQLite's own mutex, so it
 * must not be used by two threads at once.
 */
#include "engine/storage/PrefsDatabase.h"

#include "engine/log/Debug.h"

#include <algorithm>
#include <limits>
#include <sqlite3.h>
#include <system_error>

namespace engine
{
namespace fs = std::filesystem;

namespace
{
// Belongs to the process rather than to a connection, so closing and reopening the store does not
// reset it.
std::uint64_t g_WriteCount = 0;

// These numbers are stored in the file's type column. Write() takes them from the variant's index
// and ReadAll() switches on them, so they must follow the order of the alternatives in PrefValue;
// renumbering would misread existing files.
enum PrefType
{
    IntType = 0,
    FloatType = 1,
    StringType = 2,
};

// Errors that say nothing against the file itself.
bool IsAccessError(int code)
{
    // Extended result codes keep the primary code in the low byte: 1032, one of the read-only
    // variants, gives 8, which is SQLITE_READONLY.
    const int primary = code & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED || primary == SQLITE_READONLY;
}

// Runs a statement and returns the first column of its first row ("" when it has none).
bool QueryText(sqlite3* db, const char* sql, std::string& result, int& code)
{
    sqlite3_stmt* statement = nullptr;
    code = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (code != SQLITE_OK)
        return false;
    code = sqlite3_step(statement);
    result.clear();
    if (code == SQLITE_ROW)
    {
        // The text belongs to the statement, so it is copied before the finalize below.
        if (const unsigned char* text = sqlite3_column_text(statement, 0))
            result.assign(reinterpret_cast<const char*>(text));
        // A row and the end of the rows both become SQLITE_OK, so callers have a single success
        // code to test.
        code = SQLITE_OK;
    }
    else if (code == SQLITE_DONE)
        code = SQLITE_OK;
    sqlite3_finalize(statement);
    return code == SQLITE_OK;
}

// Finds the first free number: with ".corrupt-1" present the result ends in ".corrupt-2". Earlier
// set-aside files are thus not overwritten.
fs::path AsideName(const fs::path& file)
{
    std::error_code error;
    for (int n = 1;; ++n)
    {
        fs::path aside = file;
        aside += ".corrupt-" + std::to_string(n);
        if (!fs::exists(aside, error))
            return aside;
    }
}

void RenameIfPresent(const fs::path& from, const fs::path& to)
{
    std::error_code error;
    if (!fs::exists(from, error))
        return;
    fs::rename(from, to, error);
    if (error)
        Debug::LogError("PlayerPrefs: cannot move " + from.string() + " aside: " + error.message());
}

// The WAL and shared-memory files go too: left behind, they would be replayed into the fresh file.
fs::path MoveAside(const fs::path& file)
{
    const fs::path aside = AsideName(file);
    // The WAL takes the new base name plus "-wal", the name under which SQLite looks for it, so
    // the set-aside database keeps its latest commits. The "-shm" file is only an index that
    // SQLite can rebuild, so it is removed.
    RenameIfPresent(fs::path(file.string() + "-wal"), fs::path(aside.string() + "-wal"));
    RenameIfPresent(file, aside);
    std::error_code error;
    fs::remove(fs::path(file.string() + "-shm"), error);
    return aside;
}
} // namespace

// Makes one attempt and gives either a ready database or null with the failure filled in. On an
// early return the local object closes the handle. The map may already hold rows when null comes
// back, and Open() decides whether they stay.
std::unique_ptr<PrefsDatabase> PrefsDatabase::TryOpen(const fs::path& file, PrefsMap& values, Failure& failure)
{
    sqlite3* raw = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    int code = sqlite3_open_v2(file.c_str(), &raw, flags, nullptr);
    // The handle exists even when opening failed and must be closed either way.
    std::unique_ptr<PrefsDatabase> db(new PrefsDatabase(raw));
    // Reads code at the time of the call, so it must hold the current error by then. The message
    // is copied into the reason before the handle is closed.
    auto fail = [&](const std::string& step) {
        failure.reason = step + ": " + (raw ? sqlite3_errmsg(raw) : sqlite3_errstr(code));
        failure.keepFile = IsAccessError(code);
        return nullptr;
    };
    if (code != SQLITE_OK)
        return fail("open");
    // Waits up to 100 ms for another connection's lock; after that the busy error counts as an
    // access error and the file is kept.
    sqlite3_busy_timeout(raw, 100);

    std::string result;
    // Each commit appends its changed pages to the WAL: small pages make a write cheap. Takes
    // effect only for a new file.
    if (!QueryText(raw, "PRAGMA page_size=1024", result, code))
        return fail("page size");
    // Set before the switch to WAL, so that SQLite keeps the WAL index in its own memory instead
    // of a shared-memory file.
    if (!QueryText(raw, "PRAGMA locking_mode=EXCLUSIVE", result, code))
        return fail("locking mode");
    // A read-only file cannot switch to WAL; it is still read, for this run only.
    if (!QueryText(raw, "PRAGMA journal_mode=WAL", result, code) && (code & 0xff) != SQLITE_READONLY)
        return fail("journal mode");
    if (result != "wal" && code == SQLITE_OK)
        Debug::LogWarning("PlayerPrefs: " + file.string() + " cannot use WAL here; journal mode is " + result);
    // In WAL mode this syncs at checkpoints rather than at each commit, which keeps single writes
    // cheap.
    if (!QueryText(raw, "PRAGMA synchronous=NORMAL", result, code))
        return fail("synchronous mode");
    if (!QueryText(raw, "PRAGMA quick_check", result, code))
        return fail("quick check");
    // Damage is reported as rows of text while the statement itself succeeds, so the text has to
    // be compared too.
    if (result != "ok")
    {
        std::replace(result.begin(), result.end(), '\n', ' ');
        failure.reason = "quick check: " + result;
        return nullptr;
    }
    // The value column has no declared type, so SQLite stores integers, reals and text as they are
    // bound, without converting them.
    code = sqlite3_exec(raw,
                        "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, "
                        "value) WITHOUT ROWID",
                        nullptr, nullptr, nullptr);
    if (code != SQLITE_OK)
        return fail("create table");
    if (!db->Prepare())
    {
        code = sqlite3_errcode(raw);
        return fail("prepare");
    }
    if (!db->ReadAll(values))
    {
        code = sqlite3_errcode(raw);
        return fail("read");
    }
    // Tested only after the rows are read: Open() then returns null but leaves the map filled, so
    // the saved values can still be used in this run.
    if (sqlite3_db_readonly(raw, "main") == 1)
    {
        failure.reason = "the file is read-only";
        failure.keepFile = true;
        return nullptr;
    }
    return db;
}

// Returns null when changes cannot be kept. The map then holds what could be read if the file is
// to be kept, and is empty otherwise.
std::unique_ptr<PrefsDatabase> PrefsDatabase::Open(const fs::path& file, PrefsMap& values)
{
    values.clear();
    Failure failure;
    if (auto db = TryOpen(file, values, failure))
        return db;
    if (failure.keepFile)
    {
        Debug::LogError("PlayerPrefs: cannot write " + file.string() + " (" + failure.reason +
                        "); changes made in this run will not be kept");
        return nullptr;
    }
    // A read that failed halfway may have left some rows in the map.
    values.clear();
    std::error_code error;
    // With no file there is nothing to move out of the way, so a second attempt is made only after
    // a move.
    if (fs::exists(file, error))
    {
        const fs::path aside = MoveAside(file);
        Debug::LogWarning("PlayerPrefs: preference file " + file.string() + " is unreadable (" + failure.reason +
                          "); moved it to " + aside.string() + " and started a fresh store");
        failure = {};
        if (auto db = TryOpen(file, values, failure))
            return db;
    }
    values.clear();
    Debug::LogError("PlayerPrefs: cannot start a preference file at " + file.string() + " (" + failure.reason +
                    "); preferences of this run will not be kept");
    return nullptr;
}

PrefsDatabase::~PrefsDatabase()
{
    // Statements go before the connection, since sqlite3_close_v2 puts off the real close while
    // any of them is left.
    sqlite3_finalize(m_Upsert);
    sqlite3_finalize(m_Delete);
    sqlite3_finalize(m_DeleteAll);
    sqlite3_close_v2(m_Db);
}

bool PrefsDatabase::Prepare()
{
    // The chain stops at the first failure, so the connection's error code, which TryOpen() reads
    // next, belongs to that statement.
    return sqlite3_prepare_v2(m_Db,
                              "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3) "
                              "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
                              -1, &m_Upsert, nullptr) == SQLITE_OK &&
           sqlite3_prepare_v2(m_Db, "DELETE FROM prefs WHERE key = ?1", -1, &m_Delete, nullptr) == SQLITE_OK &&
           sqlite3_prepare_v2(m_Db, "DELETE FROM prefs", -1, &m_DeleteAll, nullptr) == SQLITE_OK;
}

bool PrefsDatabase::ReadAll(PrefsMap& values) const
{
    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(m_Db, "SELECT key, type, value FROM prefs", -1, &select, nullptr) != SQLITE_OK)
        return false;
    int code;
    while ((code = sqlite3_step(select)) == SQLITE_ROW)
    {
        const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
        // The byte count is passed along, so a key containing a zero byte is read whole. Text
        // values are handled the same way.
        std::string key(keyText ? keyText : "", sqlite3_column_bytes(select, 0));
        switch (sqlite3_column_int(select, 1))
        {
        case IntType: values.insert_or_assign(std::move(key), sqlite3_column_int(select, 2)); break;
        case FloatType:
            // SQLite keeps a NaN as NULL.
            values.insert_or_assign(std::move(key), sqlite3_column_type(select, 2) == SQLITE_NULL
                                                        ? std::numeric_limits<float>::quiet_NaN()
                                                        : static_cast<float>(sqlite3_column_double(select, 2)));
            break;
        case StringType:
        {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 2));
            values.insert_or_assign(std::move(key), std::string(text ? text : "", sqlite3_column_bytes(select, 2)));
            break;
        }
        default: Debug::LogWarning("PlayerPrefs: skipping preference \"" + key + "\" of unknown type");
        }
    }
    sqlite3_finalize(select);
    // The loop ends on an error as well as after the last row; only SQLITE_DONE means that
    // everything was read.
    return code == SQLITE_DONE;
}

bool PrefsDatabase::Write(std::string_view key, const PrefValue& value)
{
    // SQLITE_STATIC makes SQLite use the caller's bytes without copying them. That holds because
    // Run() steps and resets the statement before this call returns, and the next Write() binds
    // all three parameters anew.
    sqlite3_bind_text(m_Upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_int(m_Upsert, 2, static_cast<int>(value.index()));
    // A float widens to a double exactly, so the cast back in ReadAll() gives the same number.
    if (const int* number = std::get_if<int>(&value))
        sqlite3_bind_int(m_Upsert, 3, *number);
    else if (const float* real = std::get_if<float>(&value))
        sqlite3_bind_double(m_Upsert, 3, *real);
    else
    {
        const std::string& text = std::get<std::string>(value);
        sqlite3_bind_text(m_Upsert, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
    return Run(m_Upsert, "store a preference");
}

bool PrefsDatabase::Delete(std::string_view key)
{
    sqlite3_bind_text(m_Delete, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    return Run(m_Delete, "delete a preference");
}

bool PrefsDatabase::DeleteAll()
{
    return Run(m_DeleteAll, "delete all preferences");
}

bool PrefsDatabase::Run(sqlite3_stmt* statement, const char* what)
{
    // Counts statements run, including those that fail.
    ++g_WriteCount;
    const int code = sqlite3_step(statement);
    // Reset at once, whatever the result, because a statement must be reset before it can be bound
    // and run again.
    sqlite3_reset(statement);
    if (code == SQLITE_DONE)
        return true;
    Debug::LogError(std::string("PlayerPrefs: cannot ") + what + ": " + sqlite3_errmsg(m_Db));
    return false;
}

std::uint64_t PrefsDatabase::WriteCount()
{
    return g_WriteCount;
}

} // namespace engine
