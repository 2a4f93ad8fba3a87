#pragma once
#include "engine/core/SystemLanguage.h"

#include <filesystem>
#include <string>

namespace engine
{

enum class RuntimePlatform
{
    LinuxPlayer,
    Android,
};

// Facts about the running game and the device, and the few things it may ask of the platform.
class Application
{
public:
    // The real-time loop honours it; -1 means as fast as the display allows.
    static int TargetFrameRate() { return s_TargetFrameRate; }
    static void SetTargetFrameRate(int fps) { s_TargetFrameRate = fps; }

    static std::filesystem::path PersistentDataPath();
    static std::filesystem::path TemporaryCachePath();
    // The project version the build was made with.
    static std::string Version();
    static std::string Identifier() { return "games.salon.beauty"; }
    static std::string ProductName() { return "Salon"; }
    static RuntimePlatform Platform() { return RuntimePlatform::LinuxPlayer; }
    static bool IsEditor() { return false; }
    // The user's language, from SALON_LANGUAGE (a language name) or the locale variables.
    static engine::SystemLanguage SystemLanguage();
    // Development builds show the developer panels and honour the language override.
    static bool IsDevelopmentBuild() { return s_DevelopmentBuild; }
    static void SetDevelopmentBuild(bool development) { s_DevelopmentBuild = development; }
    // Hands the address to the desktop's opener as one argument (no shell); always logged.
    static void OpenURL(const std::string& url);
    static void Quit();
    // True when a network interface other than loopback is up and has an address. A test's
    // SetInternetReachable overrides the answer for the current engine only.
    static bool InternetReachable();
    static void SetInternetReachable(bool reachable);

private:
    static inline int s_TargetFrameRate = -1;
    static inline bool s_DevelopmentBuild = false;
};

} // namespace engine
