/*
 * Serves packed data from two sources: texts registered in memory, which are looked up first, and
 * files under the resources folder. A load that misses the registered texts goes through a lexical
 * path check, a try of each extension in turn and a check of where links lead, and only then reads
 * the file. JSON and asynchronous loads are built on the text load, so they follow the same order.
 * A separate list of release steps, keyed by token, lets caches drop what they no longer need. The
 * registered texts and the steps are shared static state without a lock.
 */
#include "engine/storage/Resources.h"

#include "engine/log/Debug.h"
#include "engine/storage/AssetRegistryBase.h"
#include "engine/storage/AsyncLoadQueue.h"
#include "engine/storage/FileUtil.h"
#include "engine/storage/StoragePaths.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <system_error>

namespace engine
{
namespace fs = std::filesystem;

namespace
{
std::map<std::string, std::string, std::less<>>& RegisteredTexts()
{
    // Built on the first call, so text registered from another file's static initialiser finds a
    // live map.
    static std::map<std::string, std::string, std::less<>> texts;
    return texts;
}

// A resource path names something inside the resources folder and nothing outside it.
bool IsInsideResources(std::string_view path)
{
    // A zero byte would end the path early once it reaches the system as a C string, so the file
    // opened would not be the one checked.
    if (path.empty() || path.find('\0') != std::string_view::npos)
        return false;
    const fs::path relative(path);
    // Joining an absolute path with operator/ would replace the resources folder instead of
    // extending it.
    if (relative.has_root_path())
        return false;
    // Any ".." part is refused, even in "a/../b", which would stay inside.
    for (const fs::path& part : relative)
        if (part == "..")
            return false;
    return true;
}

// The path check above is lexical; a symbolic link inside the folder could still lead out.
bool ResolvesInside(const fs::path& file, const fs::path& folder)
{
    std::error_code error;
    const fs::path real = fs::canonical(file, error);
    if (error)
        return false;
    const fs::path root = fs::canonical(folder, error);
    if (error)
        return false;
    // Compares whole path parts, not characters: with the root "/data/res", the file
    // "/data/res/a.txt" passes and "/data/res2/a.txt" does not. The file is inside when every part
    // of the root was matched.
    const auto [rootEnd, realAt] = std::mismatch(root.begin(), root.end(), real.begin(), real.end());
    return rootEnd == root.end();
}

std::optional<fs::path> FindFile(std::string_view path)
{
    if (!IsInsideResources(path))
    {
        Debug::LogError("Resources: refusing the path \"" + std::string(path) + "\"");
        return std::nullopt;
    }
    static constexpr std::array<const char*, 4> extensions = {".txt", ".bytes", ".json", ""};
    const fs::path folder = StoragePaths::ResourcesFolder();
    const fs::path base = folder / path;
    std::error_code error;
    for (const char* extension : extensions)
    {
        fs::path candidate = base;
        // += extends the file name, where / would add a folder level. "Files/a.json" is tried as
        // "Files/a.json.txt", "Files/a.json.bytes" and "Files/a.json.json" before the bare name
        // matches.
        candidate += extension;
        if (!fs::is_regular_file(candidate, error))
            continue;
        if (!ResolvesInside(candidate, folder))
        {
            Debug::LogError("Resources: refusing the path \"" + std::string(path) +
                            "\": a link leads out of the resources folder");
            // A refused link ends the search; later extensions are not tried.
            return std::nullopt;
        }
        return candidate;
    }
    Debug::LogWarning("Resources: no resource \"" + std::string(path) + "\" in " +
                      StoragePaths::ResourcesFolder().string());
    return std::nullopt;
}

struct ReleaseStep
{
    int token = 0;
    std::function<void()> release;
};

std::vector<ReleaseStep>& ReleaseSteps()
{
    static std::vector<ReleaseStep> steps;
    return steps;
}

// The pointer leads into the map: it is good until that entry is replaced or the map is cleared,
// so callers copy the text at once.
const std::string* FindRegistered(std::string_view path)
{
    const auto& texts = RegisteredTexts();
    const auto found = texts.find(path);
    return found == texts.end() ? nullptr : &found->second;
}
} // namespace

std::optional<std::string> Resources::LoadText(std::string_view path)
{
    if (const std::string* text = FindRegistered(path))
        return *text;
    if (const auto file = FindFile(path))
        return FileUtil::ReadText(*file);
    return std::nullopt;
}

std::optional<std::vector<std::uint8_t>> Resources::LoadBytes(std::string_view path)
{
    if (const std::string* text = FindRegistered(path))
        return std::vector<std::uint8_t>(text->begin(), text->end());
    if (const auto file = FindFile(path))
        return FileUtil::ReadBytes(*file);
    return std::nullopt;
}

std::optional<Json> Resources::LoadJson(std::string_view path)
{
    const std::optional<std::string> text = LoadText(path);
    if (!text)
        return std::nullopt;
    return TryParseJson(*text, "resource \"" + std::string(path) + "\"");
}

void Resources::RegisterText(std::string_view path, std::string text)
{
    RegisteredTexts().insert_or_assign(std::string(path), std::move(text));
}

void Resources::LoadTextAsync(std::string_view path, TextCallback callback)
{
    // The path is copied into the job because the caller's view may be gone by the time the queue
    // runs it.
    AsyncLoadQueue::Enqueue([path = std::string(path), callback = std::move(callback)] { callback(LoadText(path)); });
}

void Resources::PumpAsync()
{
    AsyncLoadQueue::Pump();
}

void Resources::Clear()
{
    // Release steps are left in place, so a cache that added one stays hooked up after a clear.
    RegisteredTexts().clear();
    AssetRegistryBase::ClearAll();
    AsyncLoadQueue::Clear();
}

void Resources::UnloadUnusedAssets()
{
    // A copy: a release step may add or remove steps.
    const std::vector<ReleaseStep> steps = ReleaseSteps();
    // A step removed by an earlier one still runs in this pass, and a step added now first runs on
    // the next call.
    for (const ReleaseStep& step : steps)
        step.release();
}

int Resources::AddUnusedAssetsRelease(std::function<void()> release)
{
    static int next = 0;
    // Tokens count up from 1, so a holder can use 0 for "no step added".
    ReleaseSteps().push_back({++next, std::move(release)});
    return next;
}

void Resources::RemoveUnusedAssetsRelease(int token)
{
    // An unknown or already removed token matches nothing and changes nothing.
    std::erase_if(ReleaseSteps(), [token](const ReleaseStep& step) { return step.token == token; });
}

} // namespace engine
