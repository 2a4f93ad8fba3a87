#pragma once
#include "engine/core/SystemInfo.h"

#include <string>

namespace engine
{

// An OpenGL 3.3 core context the renderer draws with: the window's, or a headless one.
class GLContext
{
public:
    virtual ~GLContext() = default;

    virtual void MakeCurrent() = 0;
    // Shows the default framebuffer; headless contexts have none and do nothing.
    virtual void SwapBuffers() {}
    // The default framebuffer exists only for a window.
    virtual bool HasDefaultFramebuffer() const { return false; }
    // Pixels of the default framebuffer; false without one.
    virtual bool DrawableSize(int& width, int& height) const
    {
        width = height = 0;
        return false;
    }
    // "OpenGL <version> on <renderer>", for the log and the system information.
    std::string Description() const;
    // The device facts the context reports (version, renderer, vendor, shader level, and the
    // video memory where the driver tells it), for SystemInfo.
    SystemInfo::GraphicsDevice Device() const;
};

} // namespace engine
