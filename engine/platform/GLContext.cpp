/*
 * Reads what the driver says about itself and turns it into log text and device facts. The queries
 * go to whichever context is current on the thread, not to the object they are called on, so
 * MakeCurrent has to come first.
 */
#include "engine/platform/GLContext.h"

#include "engine/platform/GL.h"

#include <cstring>

namespace engine
{
namespace
{
std::string Text(GLenum name)
{
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    return text ? text : "";
}

// A core profile no longer offers the extensions as one string, so they are fetched one by one.
bool HasExtension(const char* name)
{
    GLint count = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    for (GLint i = 0; i < count; ++i)
        if (const auto* extension = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, GLuint(i))))
            if (std::strcmp(extension, name) == 0)
                return true;
    return false;
}

// Core OpenGL has no memory query; the NVIDIA and AMD extensions (also offered by Mesa's
// hardware drivers) do. Software renderers report 0.
int VideoMemoryMegabytes()
{
    // The AMD query writes four numbers, the NVIDIA one a single number; the first is used in both
    // cases. NVIDIA reports the dedicated total, AMD what is free at the moment. 8388608 kilobytes
    // become 8192 megabytes, and with neither extension the zeros remain.
    GLint kilobytes[4] = {};
    if (HasExtension("GL_NVX_gpu_memory_info"))
        glGetIntegerv(GL_GPU_MEMORY_INFO_DEDICATED_VIDMEM_NVX, kilobytes);
    else if (HasExtension("GL_ATI_meminfo"))
        glGetIntegerv(GL_TEXTURE_FREE_MEMORY_ATI, kilobytes);
    return kilobytes[0] / 1024;
}

// Shader model levels: geometry shaders (3.3) 40, tessellation (4.0) 46, compute (4.3) 50.
int ShaderLevel()
{
    GLint major = 0, minor = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    glGetIntegerv(GL_MINOR_VERSION, &minor);
    // Version 4.6 becomes 46 and yields level 50; 3.3 becomes 33 and yields 40.
    const int version = major * 10 + minor;
    return version >= 43 ? 50 : version >= 40 ? 46 : version >= 33 ? 40 : 35;
}
} // namespace

std::string GLContext::Description() const
{
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return std::string("OpenGL ") + (version ? version : "?") + " on " + (renderer ? renderer : "?");
}

SystemInfo::GraphicsDevice GLContext::Device() const
{
    SystemInfo::GraphicsDevice device;
    device.version = "OpenGL " + Text(GL_VERSION);
    device.name = Text(GL_RENDERER);
    device.vendor = Text(GL_VENDOR);
    device.memorySize = VideoMemoryMegabytes();
    device.shaderLevel = ShaderLevel();
    device.multiThreaded = false; // the renderer draws on the main thread
    return device;
}

} // namespace engine
