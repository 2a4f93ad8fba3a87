#pragma once
#include "engine/platform/GLContext.h"

#include <memory>

namespace engine
{

// A headless OpenGL 3.3 core context on EGL's surfaceless platform (Mesa), with no window and no
// display server: the renderer draws into its own framebuffers and reads them back.
class EglContext : public GLContext
{
public:
    // None, with the reason logged as a warning, where EGL, the surfaceless platform or a core
    // context is missing.
    static std::unique_ptr<EglContext> Create();
    ~EglContext() override;

    void MakeCurrent() override;

private:
    EglContext() = default;

    void* m_Display = nullptr;
    void* m_Context = nullptr;
};

} // namespace engine
