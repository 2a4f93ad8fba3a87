/*
 * Detects the system's name and memory once, on first use, and keeps them in function-local
 * statics. Each getter and its setter share one accessor returning a reference, so a set value
 * replaces the detected one for the rest of the process. A setter called first still runs the
 * detection, then overwrites its result.
 */
#include "engine/core/SystemInfo.h"

#include <fstream>
#include <sstream>

#include <sys/utsname.h>

namespace engine
{
namespace
{
// A file that cannot be opened gives an empty string, which the parsers turn into an empty name or
// 0.
std::string ReadFile(const char* path)
{
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string PrettyDistributionName()
{
    std::istringstream lines(ReadFile("/etc/os-release"));
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("PRETTY_NAME=", 0) == 0)
        {
            std::string value = line.substr(12);
            // The size check matters for a lone quote, which is both front and back and would make
            // size - 2 wrap around.
            if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
                value = value.substr(1, value.size() - 2);
            return value;
        }
    return {};
}
} // namespace

SystemInfo::GraphicsDevice& SystemInfo::Graphics()
{
    static GraphicsDevice device;
    return device;
}

std::string& SystemInfo::OperatingSystemText()
{
    static std::string name = []
    {
        utsname system{};
        // If uname fails, the plain word stands in and the distribution is still appended.
        std::string text = uname(&system) == 0 ? std::string(system.sysname) + " " + system.release : "Linux";
        const std::string distribution = PrettyDistributionName();
        return distribution.empty() ? text : text + " " + distribution;
    }();
    return name;
}

const std::string& SystemInfo::OperatingSystem()
{
    return OperatingSystemText();
}
void SystemInfo::SetOperatingSystem(std::string name)
{
    OperatingSystemText() = std::move(name);
}

int SystemInfo::ParseMemTotal(const std::string& meminfo)
{
    std::istringstream lines(meminfo);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("MemTotal:", 0) == 0)
        {
            long long kilobytes = 0;
            // Extraction skips the padding and stops at the unit: "MemTotal:  16384000 kB" gives
            // 16384000, returned as 16000 megabytes. Text that is not a number gives 0, the same
            // as a missing line.
            std::istringstream(line.substr(9)) >> kilobytes;
            return int(kilobytes / 1024);
        }
    return 0;
}

int& SystemInfo::SystemMemory()
{
    static int megabytes = ParseMemTotal(ReadFile("/proc/meminfo"));
    return megabytes;
}

int SystemInfo::SystemMemorySize()
{
    return SystemMemory();
}
void SystemInfo::SetSystemMemorySize(int megabytes)
{
    SystemMemory() = megabytes;
}

} // namespace engine
