/*
 * Works out the data, cache and resources folders from overrides, environment variables and
 * fallbacks. An override is looked at first; without one, the data and cache folders are worked
 * out afresh on each call, while the resources search runs once and its result is kept. Changing
 * the data folder also closes the preference store, since that store belongs to the old folder.
 * The overrides and the kept search result sit in one static state without a lock.
 */
#include "engine/storage/StoragePaths.h"

#include "engine/log/Debug.h"
#include "engine/storage/PlayerPrefs.h"

#include <cstdlib>
#include <optional>
#include <pwd.h>
#include <system_error>
#include <unistd.h>

namespace engine
{
namespace fs = std::filesystem;

namespace
{
struct PathState
{
    std::optional<fs::path> dataOverride;
    std::optional<fs::path> resourcesOverride;
    // Result of the last search, kept so that the walk up the folders is not repeated;
    // SetResourcesFolder drops it.
    std::optional<fs::path> resourcesFound;
};

PathState& State()
{
    static PathState state;
    return state;
}

fs::path HomeFolder()
{
    // An empty HOME counts as unset, and the user database is asked next.
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir && *entry->pw_dir)
        return entry->pw_dir;
    Debug::LogWarning("StoragePaths: no home folder; keeping data under the temporary folder");
    return fs::temp_directory_path();
}

// The XDG rules: the variable counts only when it holds an absolute path.
fs::path XdgFolder(const char* variable, const char* fallbackUnderHome)
{
    if (const char* value = std::getenv(variable); value && *value && fs::path(value).is_absolute())
        return value;
    return HomeFolder() / fallbackUnderHome;
}

// Hands back the reference it was given, which may be a temporary, so callers must copy the path
// within the same expression, as the returns by value below do. A failure is logged and the path
// is still returned.
const fs::path& EnsureFolder(const fs::path& folder)
{
    std::error_code error;
    fs::create_directories(folder, error);
    if (error)
        Debug::LogError("StoragePaths: cannot create folder " + folder.string() + ": " + error.message());
    return folder;
}

// Absolute, without "." parts or a trailing separator, so equal folders compare equal.
fs::path CleanFolder(const fs::path& folder)
{
    // "/tmp/a/./b/" becomes "/tmp/a/b/", whose last part is empty because of the trailing
    // separator; taking the parent then gives "/tmp/a/b".
    fs::path clean = fs::absolute(folder).lexically_normal();
    if (clean.filename().empty() && clean.has_parent_path() && clean != clean.root_path())
        clean = clean.parent_path();
    return clean;
}

fs::path SearchResourcesFolder()
{
    // Taken as given, without a look for README.md.
    if (const char* value = std::getenv("SALON_RESOURCES"); value && *value)
        return fs::absolute(value);
    std::error_code error;
    const fs::path exe = fs::read_symlink("/proc/self/exe", error);
    if (!error)
    {
        // For "/opt/x/bin/app" this tries "/opt/x/bin/resources", "/opt/x/resources",
        // "/opt/resources" and "/resources". Asking for README.md keeps an unrelated folder named
        // "resources" from ending the search.
        for (fs::path dir = exe.parent_path(); !dir.empty(); dir = dir.parent_path())
        {
            if (fs::is_regular_file(dir / "resources" / "README.md", error))
                return dir / "resources";
            // The parent of "/" is "/" itself, so the loop would never end without this.
            if (dir == dir.parent_path())
                break;
        }
    }
    return fs::current_path(error) / "resources";
}
} // namespace

fs::path StoragePaths::DefaultDataFolder()
{
    return XdgFolder("XDG_DATA_HOME", ".local/share") / "salon";
}

fs::path StoragePaths::DefaultCacheFolder()
{
    return XdgFolder("XDG_CACHE_HOME", ".cache") / "salon";
}

fs::path StoragePaths::DataFolder()
{
    const PathState& state = State();
    return EnsureFolder(state.dataOverride ? *state.dataOverride : DefaultDataFolder());
}

fs::path StoragePaths::CacheFolder()
{
    const PathState& state = State();
    return EnsureFolder(state.dataOverride ? *state.dataOverride / "cache" : DefaultCacheFolder());
}

fs::path StoragePaths::ResourcesFolder()
{
    PathState& state = State();
    if (state.resourcesOverride)
        return *state.resourcesOverride;
    if (!state.resourcesFound)
        state.resourcesFound = SearchResourcesFolder();
    return *state.resourcesFound;
}

void StoragePaths::SetDataFolder(const fs::path& folder)
{
    PathState& state = State();
    std::optional<fs::path> next;
    // An empty folder leaves `next` unset, which stands for the defaults.
    if (!folder.empty())
        next = CleanFolder(folder);
    // Choosing the current folder again keeps the preference store open.
    if (next == state.dataOverride)
        return;
    // The open store belongs to the old folder; the next preference call opens the new one.
    PlayerPrefs::Close();
    state.dataOverride = std::move(next);
}

void StoragePaths::SetResourcesFolder(const fs::path& folder)
{
    PathState& state = State();
    // Dropped on every call, so after a return to the default the next request searches again and
    // sees a changed environment or working folder.
    state.resourcesFound.reset();
    if (folder.empty())
        state.resourcesOverride.reset();
    else
        state.resourcesOverride = CleanFolder(folder);
}

} // namespace engine
