#include "engine/core/Application.h"

#include "engine/core/Engine.h"
#include "engine/log/Debug.h"
#include "engine/storage/StoragePaths.h"

#include <cstdlib>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace engine
{

std::filesystem::path Application::PersistentDataPath() { return StoragePaths::DataFolder(); }
std::filesystem::path Application::TemporaryCachePath() { return StoragePaths::CacheFolder(); }

std::string Application::SystemLanguage()
{
    static const std::pair<const char*, const char*> kLanguages[] = {
        {"en", "English"}, {"fr", "French"},   {"de", "German"},   {"es", "Spanish"},  {"it", "Italian"},
        {"pt", "Portuguese"}, {"ru", "Russian"}, {"tr", "Turkish"}, {"ja", "Japanese"}, {"ko", "Korean"},
        {"zh", "Chinese"},  {"nl", "Dutch"},    {"pl", "Polish"},   {"sv", "Swedish"},  {"ar", "Arabic"},
    };
    for (const char* variable : {"SALON_LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
    {
        const char* value = std::getenv(variable);
        if (!value || !*value)
            continue;
        std::string code(value, 2);
        for (const auto& [prefix, name] : kLanguages)
            if (code == prefix)
                return name;
        // A full name given directly ("French") is taken as it is.
        if (std::string(value).size() > 2 && std::string(variable) == "SALON_LANGUAGE")
            return value;
    }
    return "English";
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
    std::string argument = url;
    char* argv[] = {const_cast<char*>(opener), argument.data(), nullptr};
    if (posix_spawn(&pid, opener, nullptr, nullptr, argv, environ) != 0)
        Debug::LogWarning("OpenURL: could not start the desktop opener");
}

void Application::Quit()
{
    if (Engine::HasCurrent())
        Engine::Current().Quit();
}

} // namespace engine
