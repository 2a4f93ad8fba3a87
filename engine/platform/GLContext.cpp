#include "engine/platform/GLContext.h"

#include "engine/platform/GL.h"

namespace engine
{

std::string GLContext::Description() const
{
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return std::string("OpenGL ") + (version ? version : "?") + " on " + (renderer ? renderer : "?");
}

} // namespace engine
