#pragma once
#include <filesystem>

namespace engine
{

// Where the game keeps its files: the persistent data folder, the temporary cache folder and the
// packed resources. Data and cache folders are created the first time they are asked for.
class StoragePaths
{
public:
    // $XDG_DATA_HOME/salon (or ~/.local/share/salon), unless SetDataFolder chose another.
    static std::filesystem::path DataFolder();
    // $XDG_CACHE_HOME/salon (or ~/.cache/salon), or "<data folder>/cache" after SetDataFolder.
    static std::filesystem::path CacheFolder();
    // The folders DataFolder and CacheFolder give without SetDataFolder; neither is created.
    static std::filesystem::path DefaultDataFolder();
    static std::filesystem::path DefaultCacheFolder();
    // $SALON_RESOURCES, else the nearest "resources" folder above the executable that holds
    // README.md, else "resources" in the working folder.
    static std::filesystem::path ResourcesFolder();

    // Overrides both the data and the cache folder (--data-dir, tests); an empty path restores
    // the defaults. Closes the preference store so it reopens in the new folder.
    static void SetDataFolder(const std::filesystem::path& folder);
    // An empty path restores the default search.
    static void SetResourcesFolder(const std::filesystem::path& folder);
};

} // namespace engine
