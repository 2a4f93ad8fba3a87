#pragma once
#include "engine/math/MathTypes.h"
#include "engine/platform/GLContext.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

struct SDL_Window;
union SDL_Event;

namespace engine
{

// The game's window: resizable, high-density aware, with an OpenGL 3.3 core context. It turns
// the SDL events into device events for Input (the mouse as touch 0, real fingers as further
// touches, the keys) and keeps the Screen's size at the drawable's pixels.
class SdlWindow
{
public:
    // None (logged) when there is no display or no OpenGL 3.3 core context.
    static std::unique_ptr<SdlWindow> Open(const std::string& title, int width, int height);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // The context for the renderer; it draws into this window and must not outlive it.
    std::unique_ptr<GLContext> TakeContext();
    // Hands the queued events on; a close request asks the engine to quit.
    void PumpEvents();
    void DrawableSize(int& width, int& height) const;

private:
    SdlWindow() = default;
    void Handle(const SDL_Event& event);
    void UpdateScreenSize();
    // Window points (origin top left) to screen pixels (origin bottom left).
    Vector2 ToScreen(float x, float y) const;
    int FingerSlot(std::int64_t finger);

    SDL_Window* m_Window = nullptr;
    void* m_GLContext = nullptr;
    std::unique_ptr<GLContext> m_Context;
    std::unordered_map<std::int64_t, int> m_Fingers; // SDL finger id to touch id (1 and up)
    bool m_MouseDown = false;
};

} // namespace engine
