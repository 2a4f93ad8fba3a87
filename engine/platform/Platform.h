#pragma once
#include "engine/core/Engine.h"

#include <memory>
#include <string>

namespace engine
{

class ScreenRenderBackend;
class SdlAudioDevice;
class SdlWindow;

struct WindowSettings
{
    std::string title = "Salon";
    int width = 540; // window points; the drawable may be larger on a high-density display
    int height = 960;
};

// Connects the current engine to the machine: which renderer draws (OpenGL in a window,
// OpenGL headless through EGL, or the null renderer), the window with its input, and the audio
// device. Until started, the engine renders with the null backend of the render module.
class Platform : public EngineService
{
public:
    Platform();
    ~Platform() override;

    static Platform& Get();

    // Headless: OpenGL through EGL when `useGpu` and it can be made, else the null renderer.
    // Returns whether the GPU renderer runs.
    bool StartHeadless(bool useGpu = true);
    // Opens the window with its OpenGL context, input and audio. False (logged, nothing
    // installed) when there is no display (SDL's offscreen and dummy drivers count as none
    // unless SDL_VIDEODRIVER names them) or no OpenGL 3.3 core context.
    bool StartWindow(const WindowSettings& settings = {});

    bool HasWindow() const { return m_Window != nullptr; }
    SdlWindow* Window() const { return m_Window.get(); }
    // The installed screen backend, or none when the render module's own backend is in place
    // (not started, or replaced).
    ScreenRenderBackend* ScreenBackend() const;
    bool UsesGpu() const;

private:
    void Install(std::unique_ptr<ScreenRenderBackend> backend);
    void PumpEvents();

    std::unique_ptr<SdlWindow> m_Window;
    std::unique_ptr<SdlAudioDevice> m_Audio;
    ScreenRenderBackend* m_Backend = nullptr; // owned by the render service
    PhaseHook m_InputHook;
};

} // namespace engine
