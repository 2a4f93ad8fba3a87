/*
 * Answers questions about the platform from the environment, the storage paths and the network
 * interfaces, and passes requests such as opening a link or quitting to the desktop or the current
 * engine. It keeps no state here apart from the reachability override, which is stored as a
 * service of the engine and so ends with it.
 */
#include "engine/core/Application.h"

#include "engine/core/Engine.h"
#include "engine/log/Debug.h"
#include "engine/storage/StoragePaths.h"

#include <cstdlib>
#include <ifaddrs.h>
#include <net/if.h>
#include <optional>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// Passed to posix_spawn so that the opener gets this process's environment, DISPLAY included.
extern char** environ;

namespace engine
{
namespace
{
struct ReachabilityOverride : EngineService
{
    // Empty until SetInternetReachable is called; then it holds the forced answer, which may be
    // false.
    std::optional<bool> reachable;
};

bool InterfaceWithAddressUp()
{
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0)
        return false;
    bool up = false;
    for (const ifaddrs* entry = interfaces; entry && !up; entry = entry->ifa_next)
    {
        // getifaddrs may list an entry without an address, so the pointer is tested before the
        // family is read below.
        if (!entry->ifa_addr || (entry->ifa_flags & IFF_LOOPBACK) || !(entry->ifa_flags & IFF_UP))
            continue;
        // The same interface can also be listed with a link-level address; only an IPv4 or IPv6
        // one counts.
        up = entry->ifa_addr->sa_family == AF_INET || entry->ifa_addr->sa_family == AF_INET6;
    }
    freeifaddrs(interfaces);
    return up;
}
} // namespace

std::filesystem::path Application::PersistentDataPath() { return StoragePaths::DataFolder(); }
std::filesystem::path Application::TemporaryCachePath() { return StoragePaths::CacheFolder(); }
std::string Application::Version() { return SALON_VERSION; }

engine::SystemLanguage Application::SystemLanguage()
{
    static const std::pair<const char*, engine::SystemLanguage> kCodes[] = {
        {"en", SystemLanguage::English}, {"fr", SystemLanguage::French},     {"de", SystemLanguage::German},
        {"es", SystemLanguage::Spanish}, {"it", SystemLanguage::Italian},    {"pt", SystemLanguage::Portuguese},
        {"ru", SystemLanguage::Russian}, {"tr", SystemLanguage::Turkish},    {"ja", SystemLanguage::Japanese},
        {"ko", SystemLanguage::Korean},  {"zh", SystemLanguage::Chinese},    {"nl", SystemLanguage::Dutch},
        {"pl", SystemLanguage::Polish},  {"sv", SystemLanguage::Swedish},    {"ar", SystemLanguage::Arabic},
        {"uk", SystemLanguage::Ukrainian}, {"hu", SystemLanguage::Hungarian}, {"el", SystemLanguage::Greek},
    };
    // An unknown name only logs a warning, and the locale variables are then tried as if it were
    // not set.
    if (const char* named = std::getenv("SALON_LANGUAGE"); named && *named)
    {
        if (auto language = ParseSystemLanguage(named))
            return *language;
        Debug::LogWarning(std::string("SALON_LANGUAGE names no known language: ") + named);
    }
    // Listed by precedence, so LC_ALL is asked before LANG. The first two letters decide:
    // "fr_CA.UTF-8" gives "fr" and French.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
    {
        const char* value = std::getenv(variable);
        if (!value || std::string_view(value).size() < 2)
            continue;
        std::string_view code(value, 2);
        for (const auto& [prefix, language] : kCodes)
            if (code == prefix)
                return language;
        // A plain locale such as "C.UTF-8" says nothing about the user, so the next variable is
        // tried. Another code that is not in the table, such as "fi", ends the search as Unknown.
        // English is left for when no variable names a language.
        if (code != "C." && std::string_view(value) != "C" && std::string_view(value) != "POSIX")
            return SystemLanguage::Unknown;
    }
    return SystemLanguage::English;
}

void Application::OpenURL(const std::string& url)
{
    Debug::Log("OpenURL: " + url);
    if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0 && url.rfind("market://", 0) != 0)
    {
        Debug::LogWarning("OpenURL: refusing an address that is not a web or store link");
        return;
    }
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display || std::getenv("SALON_NO_OPENER"))
        return;
    // The address goes to the opener as one argument; no shell ever sees it.
    const char* opener = "/usr/bin/xdg-open";
    if (access(opener, X_OK) != 0)
        return;
    pid_t pid = 0;
    // argv needs writable characters, hence the copy, which lives until posix_spawn has returned.
    std::string argument = url;
    char* argv[] = {const_cast<char*>(opener), argument.data(), nullptr};
    if (posix_spawn(&pid, opener, nullptr, nullptr, argv, environ) != 0)
        Debug::LogWarning("OpenURL: could not start the desktop opener");
}

bool Application::InternetReachable()
{
    // Engine::Current aborts when there is no engine, so HasCurrent is asked first; without an
    // engine the interfaces decide.
    if (Engine::HasCurrent())
        if (const auto* forced = Engine::Current().FindService<ReachabilityOverride>(); forced && forced->reachable)
            return *forced->reachable;
    return InterfaceWithAddressUp();
}

// Needs an engine to exist, since Engine::Current aborts without one.
void Application::SetInternetReachable(bool reachable)
{
    Engine::Current().Service<ReachabilityOverride>().reachable = reachable;
}

void Application::Quit()
{
    if (Engine::HasCurrent())
        Engine::Current().Quit();
}

} // namespace engine
