#pragma once
#include <string>

namespace engine
{

// What the machine reports about itself. The operating system and its memory are read from the
// system at first use; the graphics facts come from the renderer once it has a context (until
// then they describe no device).
class SystemInfo
{
public:
    struct GraphicsDevice
    {
        std::string version = "NULL 1.0"; // e.g. "OpenGL 3.3 (Core Profile) Mesa 22.3.6"
        std::string name = "Null Device"; // the renderer string
        std::string vendor;
        int memorySize = 0;  // MB
        int shaderLevel = 0; // 30, 35, 40, 45, 46, 50 like the original engine
        bool multiThreaded = false;
    };

    static const std::string& GraphicsDeviceVersion() { return Graphics().version; }
    static const std::string& GraphicsDeviceName() { return Graphics().name; }
    static const std::string& GraphicsDeviceVendor() { return Graphics().vendor; }
    static int GraphicsMemorySize() { return Graphics().memorySize; }
    static int GraphicsShaderLevel() { return Graphics().shaderLevel; }
    static bool GraphicsMultiThreaded() { return Graphics().multiThreaded; }
    // The renderer backend calls this once its context exists.
    static void SetGraphicsDevice(GraphicsDevice device) { Graphics() = std::move(device); }

    // e.g. "Linux 6.1.0-18-amd64 Debian GNU/Linux 12 (bookworm)".
    static const std::string& OperatingSystem();
    // MB of main memory, from /proc/meminfo; 0 when it cannot be read.
    static int SystemMemorySize();
    // A platform that knows better (or a test) replaces what was read from the system.
    static void SetOperatingSystem(std::string name);
    static void SetSystemMemorySize(int megabytes);

    // Reads "MemTotal:" of a /proc/meminfo text as MB; 0 when absent.
    static int ParseMemTotal(const std::string& meminfo);

private:
    static GraphicsDevice& Graphics();
    static std::string& OperatingSystemText();
    static int& SystemMemory();
};

} // namespace engine
