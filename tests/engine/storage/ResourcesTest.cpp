/*
 * Checks how Resources finds text, bytes and JSON by a path without extension, and how
 * AssetRegistry hands out objects registered by type. The tests put real files into the fixture's
 * resources folder, load them, and use a LogCapture to tell a missing resource (a warning) from a
 * refused or broken one (an error). Registered entries and waiting callbacks are shared by the
 * whole process, and the fixture's TearDown calls Resources::Clear between tests. Asynchronous
 * loads deliver nothing until PumpAsync is called.
 */
#include "StorageFixture.h"

#include "engine/log/Debug.h"
#include "engine/storage/AssetRegistry.h"
#include "engine/storage/FileUtil.h"

#include <memory>
#include <vector>

using engine::Resources;
namespace fs = std::filesystem;

namespace
{
class ResourcesTest : public StorageTest
{
protected:
    // The fixture creates just the resources folder itself, so subfolders such as "Files" depend
    // on WriteTextAtomic making them.
    void Put(const fs::path& relative, std::string_view text)
    {
        ASSERT_TRUE(engine::FileUtil::WriteTextAtomic(ResourcesFolder() / relative, text));
    }
};

// A minimal asset type for the registries. Its name is part of the expected log text in
// TypedRegistries, so renaming it breaks that check.
struct Clip
{
    int samples = 0;
};
} // namespace

TEST_F(ResourcesTest, FindsFilesByPathWithoutExtension)
{
    Put("Files/metaData.txt", "[LEVELS]");
    Put("Data/blob.bytes", std::string("\x01\x00\x02", 3));
    Put("Data/config.json", R"({"vip": 5})");
    Put("Plain/readme", "bare");
    // Two files share one path once the extension is dropped; the .txt file must win over the
    // .json one.
    Put("Both/table.txt", "from txt");
    Put("Both/table.json", "[]");

    // An empty text means that nothing may be found. That covers a missing file and also "Files",
    // which exists but is a folder.
    struct Case
    {
        const char* path;
        std::optional<std::string> text;
    };
    const Case cases[] = {
        {"Files/metaData", "[LEVELS]"},
        {"Data/blob", std::string("\x01\x00\x02", 3)},
        {"Data/config", R"({"vip": 5})"},
        {"Plain/readme", "bare"},
        {"Both/table", "from txt"},
        {"Files/missing", std::nullopt},
        {"Files", std::nullopt},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.path);
        engine::LogCapture log;
        EXPECT_EQ(Resources::LoadText(c.path), c.text);
        // Works in both directions: a failed load must name its path in a warning, and a
        // successful one must not.
        EXPECT_EQ(log.Contains(engine::LogType::Warning, c.path), !c.text);
    }
    EXPECT_EQ(Resources::LoadBytes("Data/blob"), (std::vector<std::uint8_t>{1, 0, 2}));
    EXPECT_EQ(Resources::LoadJson("Data/config")->at("vip"), 5);
}

TEST_F(ResourcesTest, PathsCannotLeaveTheResourcesFolder)
{
    // Sits one level above the resources folder, exactly where "../secret" and
    // "Files/../../secret" lead, so a load that merely joined the paths would find it.
    ASSERT_TRUE(engine::FileUtil::WriteTextAtomic(Folder() / "secret.txt", "private"));
    // Joining an absolute path with the / operator of std::filesystem discards the left side, so
    // "/etc/hostname" has to be refused before it is looked up.
    for (const char* path : {"../secret", "Files/../../secret", "", "/etc/hostname"})
    {
        SCOPED_TRACE(path);
        engine::LogCapture log;
        EXPECT_FALSE(Resources::LoadText(path));
        EXPECT_TRUE(log.Contains(engine::LogType::Error, "refusing"));
    }
}

TEST_F(ResourcesTest, LinksCannotLeadOutOfTheResourcesFolder)
{
    ASSERT_TRUE(engine::FileUtil::WriteTextAtomic(Folder() / "outside" / "secret.txt", "private"));
    Put("Files/inside.txt", "packed");
    // The paths used below contain no "..", so checking their text is not enough; the link has to
    // be resolved to see where it ends. This one links a file, the next a whole folder.
    fs::create_symlink(Folder() / "outside" / "secret.txt", ResourcesFolder() / "Files" / "leak.txt");
    fs::create_directory_symlink(Folder() / "outside", ResourcesFolder() / "Out");
    fs::create_symlink(ResourcesFolder() / "Files" / "inside.txt", ResourcesFolder() / "Files" / "alias.txt");
    for (const char* path : {"Files/leak", "Out/secret"})
    {
        SCOPED_TRACE(path);
        engine::LogCapture log;
        EXPECT_FALSE(Resources::LoadText(path));
        EXPECT_TRUE(log.Contains(engine::LogType::Error, "leads out of the resources folder"));
    }
    EXPECT_EQ(Resources::LoadText("Files/alias"), "packed") << "a link that stays inside is fine";
}

TEST_F(ResourcesTest, RegisteredTextComesBeforeFiles)
{
    Put("Files/metaData.txt", "packed");
    Resources::RegisterText("Files/metaData", R"({"built": true})");
    // The same path exists as a file, and the registered text hides it for LoadText and LoadJson
    // alike.
    EXPECT_EQ(Resources::LoadText("Files/metaData"), R"({"built": true})");
    EXPECT_EQ(Resources::LoadJson("Files/metaData")->at("built"), true);

    Resources::RegisterText("GDPR_Strings", "id\tEnglish");
    engine::LogCapture log;
    // Tab-separated text is not JSON: the result is empty and the error names the resource, with
    // no exception reaching the caller.
    EXPECT_FALSE(Resources::LoadJson("GDPR_Strings"));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "resource \"GDPR_Strings\""));

    Resources::Clear();
    // Clear drops the registered text but leaves files alone, so the packed one shows through
    // again.
    EXPECT_EQ(Resources::LoadText("Files/metaData"), "packed");
}

TEST_F(ResourcesTest, TypedRegistries)
{
    using Clips = engine::AssetRegistry<Clip>;
    const auto clip = std::make_shared<Clip>(Clip{441});
    Clips::Register("Data/Sounds/pop", clip);
    EXPECT_TRUE(Clips::Has("Data/Sounds/pop"));
    // Comparing shared pointers compares addresses: the registry returns the very object that was
    // registered, not a copy.
    EXPECT_EQ(Clips::Load("Data/Sounds/pop"), clip);
    // Each type has its own registry, so the same path under int is free.
    EXPECT_FALSE(engine::AssetRegistry<int>::Has("Data/Sounds/pop"));

    engine::LogCapture log;
    // Registering null neither replaces nor removes the existing entry.
    Clips::Register("Data/Sounds/pop", nullptr);
    EXPECT_EQ(Clips::Load("Data/Sounds/pop"), clip);
    EXPECT_EQ(Clips::Load("Data/Sounds/none"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "Clip registered at \"Data/Sounds/none\""));

    Resources::Clear();
    // Clearing Resources empties the typed registries too.
    EXPECT_FALSE(Clips::Has("Data/Sounds/pop"));
}

TEST_F(ResourcesTest, AsyncCallbacksRunOnTheNextPump)
{
    Put("Lexicrest.txt", "word game");
    engine::AssetRegistry<Clip>::Register("clip", std::make_shared<Clip>(Clip{7}));
    std::vector<std::string> events;

    Resources::LoadTextAsync("Lexicrest", [&](std::optional<std::string> text) {
        events.push_back("text " + text.value_or("none"));
        // Asked for inside a callback: waits for the following pump.
        Resources::LoadTextAsync("missing", [&](std::optional<std::string> more) {
            events.push_back("nested " + more.value_or("none"));
        });
    });
    engine::AssetRegistry<Clip>::LoadAsync("clip", [&](std::shared_ptr<Clip> clip) {
        events.push_back("clip " + std::to_string(clip ? clip->samples : -1));
    });
    // Loading asynchronously never calls back from inside the request, even though both resources
    // are already available.
    EXPECT_TRUE(events.empty());

    Resources::PumpAsync();
    // Text and typed loads share one queue and run in the order they were asked for. The nested
    // request is absent, as it was made during this pump.
    EXPECT_EQ(events, (std::vector<std::string>{"text word game", "clip 7"}));

    engine::LogCapture log;
    Resources::PumpAsync();
    EXPECT_EQ(events.back(), "nested none");
    Resources::PumpAsync();
    // A further pump adds nothing, so each callback ran once.
    EXPECT_EQ(events.size(), 3u);
}

TEST_F(ResourcesTest, AFailingCallbackDoesNotStopTheOthers)
{
    bool ran = false;
    Resources::LoadTextAsync("a", [](std::optional<std::string>) { throw std::runtime_error("boom"); });
    Resources::LoadTextAsync("b", [&](std::optional<std::string>) { ran = true; });
    engine::LogCapture log;
    Resources::PumpAsync();
    // Neither "a" nor "b" exists, yet both callbacks are still called. The exception from the
    // first is logged and must not keep the second from running.
    EXPECT_TRUE(ran);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "boom"));
}

TEST_F(ResourcesTest, UnloadingUnusedAssetsRunsTheCachesStepsAndKeepsRegisteredAssets)
{
    engine::AssetRegistry<Clip>::Register("clip", std::make_shared<Clip>(Clip{3}));
    int kept = 0, removed = 0;
    const int keptToken = Resources::AddUnusedAssetsRelease([&] { ++kept; });
    const int removedToken = Resources::AddUnusedAssetsRelease([&] { ++removed; });
    // Removed before the first unload, so this step never runs; the other is removed between the
    // two unloads and runs once.
    Resources::RemoveUnusedAssetsRelease(removedToken);

    Resources::UnloadUnusedAssets();
    Resources::RemoveUnusedAssetsRelease(keptToken);
    Resources::UnloadUnusedAssets();

    EXPECT_EQ(kept, 1);
    EXPECT_EQ(removed, 0);
    // The test keeps no pointer to the clip, so the registry is its sole owner, and that still
    // counts as used.
    EXPECT_EQ(engine::AssetRegistry<Clip>::Load("clip")->samples, 3);
}
