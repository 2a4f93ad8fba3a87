/*
 * Checks where StoragePaths puts the data, cache and resources folders. The fixture sets overrides
 * before each test, so a test that wants the environment to decide first clears them by setting an
 * empty path.
 */
#include "StorageFixture.h"

#include <cstdlib>
#include <map>
#include <optional>

using engine::StoragePaths;
namespace fs = std::filesystem;

namespace
{
// Sets environment variables for one test and puts the old values back.
class ScopedEnvironment
{
public:
    void Set(const char* name, const char* value)
    {
        // Only the first call for a name saves the old value. XDG_DATA_HOME is set four times in
        // one test, and saving again would restore a test value at the end.
        if (!m_Saved.contains(name))
        {
            const char* old = std::getenv(name);
            // Copied at once, because setenv may invalidate the pointer from getenv. An empty
            // optional records that the variable was not set, so the destructor unsets it.
            m_Saved[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnvironment()
    {
        for (const auto& [name, value] : m_Saved)
            value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
    }

private:
    std::map<std::string, std::optional<std::string>> m_Saved;
};

using StoragePathsTest = StorageTest;
} // namespace

TEST_F(StoragePathsTest, DefaultsFollowXdg)
{
    ScopedEnvironment environment;
    // The folders are really created, so HOME is moved into the test's folder too.
    environment.Set("HOME", (Folder() / "home").string().c_str());
    StoragePaths::SetDataFolder({});

    const std::string xdgData = (Folder() / "xdata").string();
    const std::string xdgCache = (Folder() / "xcache").string();
    struct Case
    {
        const char* data;
        const char* cache;
        fs::path expectedData;
        fs::path expectedCache;
    };
    // Unset, empty and relative values all fall back to the folders under HOME; only an absolute
    // path is taken.
    const Case cases[] = {
        {nullptr, nullptr, Folder() / "home/.local/share/salon", Folder() / "home/.cache/salon"},
        {"", "", Folder() / "home/.local/share/salon", Folder() / "home/.cache/salon"},
        {"relative/data", "relative/cache", Folder() / "home/.local/share/salon", Folder() / "home/.cache/salon"},
        {xdgData.c_str(), xdgCache.c_str(), Folder() / "xdata/salon", Folder() / "xcache/salon"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.data ? c.data : "unset");
        environment.Set("XDG_DATA_HOME", c.data);
        environment.Set("XDG_CACHE_HOME", c.cache);
        EXPECT_EQ(StoragePaths::DataFolder(), c.expectedData);
        EXPECT_EQ(StoragePaths::CacheFolder(), c.expectedCache);
        EXPECT_TRUE(fs::is_directory(c.expectedData));
        EXPECT_TRUE(fs::is_directory(c.expectedCache));
    }
}

TEST_F(StoragePathsTest, DataFolderOverrideHoldsTheCache)
{
    // Appending "" gives the path a trailing slash, which the returned folder must not keep.
    StoragePaths::SetDataFolder(Folder() / "run" / "");
    EXPECT_EQ(StoragePaths::DataFolder(), Folder() / "run");
    EXPECT_EQ(StoragePaths::CacheFolder(), Folder() / "run" / "cache");
    EXPECT_TRUE(fs::is_directory(Folder() / "run" / "cache"));
}

TEST_F(StoragePathsTest, ResourcesFolderFromEnvironmentOrOverride)
{
    ScopedEnvironment environment;
    environment.Set("SALON_RESOURCES", (Folder() / "packed").string().c_str());
    StoragePaths::SetResourcesFolder({});
    EXPECT_EQ(StoragePaths::ResourcesFolder(), Folder() / "packed");

    // SALON_RESOURCES is still set here, so the override has to win over it.
    StoragePaths::SetResourcesFolder(Folder() / "mine");
    EXPECT_EQ(StoragePaths::ResourcesFolder(), Folder() / "mine");
}
