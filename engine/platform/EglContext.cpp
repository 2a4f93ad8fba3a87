/*
 * Creates an OpenGL context without a window and ties its lifetime to an object. Create goes from
 * the surfaceless platform to a display, a configuration and a context, and leaves that context
 * current on the calling thread. Every step that fails ends in Fail, which logs the reason and
 * returns null.
 */
#include "engine/platform/EglContext.h"

#include "engine/log/Debug.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <cstring>
#include <string>

namespace engine
{
namespace
{
// Looks for a whole name in a space-separated list. A plain search would also accept a longer name
// that merely begins or ends with the one sought, so both neighbours are checked. A null list
// holds nothing.
bool HasExtension(const char* list, const char* name)
{
    if (!list)
        return false;
    const size_t length = std::strlen(name);
    for (const char* at = std::strstr(list, name); at; at = std::strstr(at + 1, name))
        if ((at == list || at[-1] == ' ') && (at[length] == ' ' || at[length] == '\0'))
            return true;
    return false;
}

std::unique_ptr<EglContext> Fail(const std::string& why)
{
    Debug::LogWarning("EglContext: no headless OpenGL (" + why + ")");
    return nullptr;
}
} // namespace

std::unique_ptr<EglContext> EglContext::Create()
{
    // Client extensions are asked for without a display, because they decide how one may be
    // obtained. EGL may return null here, which HasExtension takes as not offered.
    const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (!HasExtension(clientExtensions, "EGL_MESA_platform_surfaceless"))
        return Fail("the surfaceless platform is not offered");
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (!getPlatformDisplay)
        return Fail("eglGetPlatformDisplayEXT is missing");
    EGLDisplay display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLint major = 0, minor = 0;
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, &major, &minor))
        return Fail("the display did not initialise");
    std::unique_ptr<EglContext> context(new EglContext());
    // From here the object owns what is made: a failing return destroys it, and its destructor
    // cleans up.
    context->m_Display = display;
    // EGL starts out bound to OpenGL ES, and eglCreateContext makes a context for whichever API is
    // bound on this thread.
    if (!eglBindAPI(EGL_OPENGL_API))
        return Fail("desktop OpenGL is not offered");

    const EGLint configAttributes[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint configCount = 0;
    eglChooseConfig(display, configAttributes, &config, 1, &configCount);
    // EGL looks for window-capable configurations unless told otherwise, and a surfaceless display
    // may have none. The context can then be made without a configuration, if the extension allows
    // it.
    if (configCount == 0 && !HasExtension(eglQueryString(display, EGL_EXTENSIONS), "EGL_KHR_no_config_context"))
        return Fail("no configuration for OpenGL");
    const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 3,
                                        EGL_CONTEXT_OPENGL_PROFILE_MASK, EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                                        EGL_NONE};
    EGLContext handle = eglCreateContext(display, configCount > 0 ? config : EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT,
                                         contextAttributes);
    if (handle == EGL_NO_CONTEXT)
        return Fail("no OpenGL 3.3 core context");
    // Stored before it is made current, so that a failure there still destroys the context.
    context->m_Context = handle;
    if (!eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, handle))
        return Fail("the context could not be made current");
    Debug::Log("EglContext: headless " + context->Description());
    return context;
}

EglContext::~EglContext()
{
    if (!m_Display)
        return;
    // Unbound first, since EGL puts off destroying a context that is still current. This unbinds
    // whatever context the thread has, so another one in use must be made current again.
    eglMakeCurrent(m_Display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (m_Context)
        eglDestroyContext(m_Display, m_Context);
    // The display stays initialised: Mesa hands the same one to the next context, and
    // terminating it would pull it from under another live context.
}

void EglContext::MakeCurrent() { eglMakeCurrent(m_Display, EGL_NO_SURFACE, EGL_NO_SURFACE, m_Context); }

} // namespace engine
