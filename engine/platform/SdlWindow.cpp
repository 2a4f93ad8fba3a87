/*
 * Creates the SDL window with its OpenGL context and feeds what happens to it into the engine.
 * PumpEvents drains SDL's queue into Handle, which passes pointer, touch and key events to
 * InputInjector and focus, pause and quit to the Engine. Positions are converted to drawable
 * pixels with the origin at the bottom left before they go on. The context is wrapped in a
 * GLContext that the renderer takes over once, while the window keeps ownership of the underlying
 * SDL objects.
 */
#include "engine/platform/SdlWindow.h"

#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/input/InputInjector.h"
#include "engine/log/Debug.h"
#include "engine/platform/SdlKeyMap.h"

#include <SDL.h>
#include <algorithm>

namespace engine
{
namespace
{
// The window's context: current on the main thread, shown by swapping the window.
class SdlGLContext : public GLContext
{
public:
    SdlGLContext(SDL_Window* window, SDL_GLContext context) : m_Window(window), m_Context(context) {}
    void MakeCurrent() override
    {
        // Asking first spares a driver call when the context is already current on this thread.
        if (SDL_GL_GetCurrentContext() != m_Context)
            SDL_GL_MakeCurrent(m_Window, m_Context);
    }
    void SwapBuffers() override { SDL_GL_SwapWindow(m_Window); }
    bool HasDefaultFramebuffer() const override { return true; }
    bool DrawableSize(int& width, int& height) const override
    {
        // A drawable without area, such as that of a minimised window on some systems, reports
        // false, so that a caller does not draw to it.
        SDL_GL_GetDrawableSize(m_Window, &width, &height);
        return width > 0 && height > 0;
    }

private:
    SDL_Window* m_Window;
    SDL_GLContext m_Context;
};
} // namespace

// Builds the window in steps and gives up with nullptr at the first that fails. Once the SdlWindow
// object exists, its destructor undoes whatever had been made so far, which is why the later
// failures simply return.
std::unique_ptr<SdlWindow> SdlWindow::Open(const std::string& title, int width, int height)
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    {
        Debug::LogWarning(std::string("SdlWindow: no display (") + SDL_GetError() + ")");
        return nullptr;
    }
    // Without a display SDL falls back to drivers that show nothing; a window there would run
    // unseen for ever. They count only when asked for by name.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* requested = SDL_getenv("SDL_VIDEODRIVER");
    if ((driver == "offscreen" || driver == "dummy") && !(requested && driver == requested))
    {
        Debug::LogWarning("SdlWindow: no display (only SDL's " + driver + " video driver is available)");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    std::unique_ptr<SdlWindow> window(new SdlWindow());
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0); // the renderer draws into its own framebuffers
    // Without these two hints SDL would also report a finger as a mouse and a mouse as a finger,
    // and one press would arrive as two touches.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    window->m_Window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window->m_Window)
    {
        Debug::LogWarning(std::string("SdlWindow: no window (") + SDL_GetError() + ")");
        return nullptr;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window->m_Window);
    if (!context)
    {
        Debug::LogWarning(std::string("SdlWindow: no OpenGL 3.3 core context (") + SDL_GetError() + ")");
        return nullptr;
    }
    window->m_GLContext = context;
    SDL_GL_MakeCurrent(window->m_Window, context);
    // The game paces itself by its target frame rate; vsync would halve it on a slow display.
    SDL_GL_SetSwapInterval(0);
    // The wrapper holds plain pointers; deleting the context and the window stays the destructor's
    // job, even after TakeContext.
    window->m_Context = std::make_unique<SdlGLContext>(window->m_Window, context);
    window->UpdateScreenSize();
    Debug::Log("SdlWindow: " + window->m_Context->Description());
    return window;
}

SdlWindow::~SdlWindow()
{
    // Teardown runs in reverse order of creation: wrapper, context, window, then the video
    // subsystem. The handle checks cover an Open that stopped half way.
    m_Context.reset();
    if (m_GLContext)
        SDL_GL_DeleteContext(static_cast<SDL_GLContext>(m_GLContext));
    if (m_Window)
        SDL_DestroyWindow(m_Window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// A second call returns null, since the first moved the context out.
std::unique_ptr<GLContext> SdlWindow::TakeContext() { return std::move(m_Context); }

void SdlWindow::DrawableSize(int& width, int& height) const { SDL_GL_GetDrawableSize(m_Window, &width, &height); }

void SdlWindow::UpdateScreenSize()
{
    int width = 0, height = 0;
    DrawableSize(width, height);
    // An empty drawable leaves the last good size in place, and an unchanged size does not trigger
    // another SetResolution.
    if (width > 0 && height > 0 && (width != Screen::Width() || height != Screen::Height()))
        Screen::SetResolution(width, height);
    float dpi = 0.f;
    const int display = SDL_GetWindowDisplayIndex(m_Window);
    // The previous density stays when SDL cannot tell which display the window is on or what its
    // density is.
    if (display >= 0 && SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) == 0 && dpi > 0.f)
        Screen::SetDpi(dpi);
}

// On a high-density display a point covers several pixels. In an 800x600 window with a 1600x1200
// drawable, the event position (100, 50) becomes (200, 1100): both axes double, then y is counted
// from the bottom.
Vector2 SdlWindow::ToScreen(float x, float y) const
{
    int points = 0, pointsHigh = 0, pixels = 0, pixelsHigh = 0;
    SDL_GetWindowSize(m_Window, &points, &pointsHigh);
    DrawableSize(pixels, pixelsHigh);
    const float scaleX = points > 0 ? float(pixels) / float(points) : 1.f;
    const float scaleY = pointsHigh > 0 ? float(pixelsHigh) / float(pointsHigh) : 1.f;
    return Vector2(x * scaleX, float(pixelsHigh) - y * scaleY);
}

// Gives a finger the same touch id for as long as it stays down. Ids start at 1 because 0 belongs
// to the mouse; with 1 and 3 in use, a new finger gets 2.
int SdlWindow::FingerSlot(std::int64_t finger)
{
    auto it = m_Fingers.find(finger);
    if (it != m_Fingers.end())
        return it->second;
    // The lowest free touch id, as a phone numbers its fingers.
    int slot = 1;
    while (std::any_of(m_Fingers.begin(), m_Fingers.end(), [slot](const auto& entry) { return entry.second == slot; }))
        ++slot;
    m_Fingers.emplace(finger, slot);
    return slot;
}

void SdlWindow::Handle(const SDL_Event& event)
{
    switch (event.type)
    {
    case SDL_QUIT: Engine::Current().Quit(); break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || event.window.event == SDL_WINDOWEVENT_RESIZED)
            UpdateScreenSize();
        else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
            Engine::Current().SetFocused(true);
        else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            Engine::Current().SetFocused(false);
        // A minimised window is the desktop's way of sending the game to the background.
        else if (event.window.event == SDL_WINDOWEVENT_MINIMIZED)
            Engine::Current().SetPaused(true);
        else if (event.window.event == SDL_WINDOWEVENT_RESTORED)
            Engine::Current().SetPaused(false);
        break;
    case SDL_APP_WILLENTERBACKGROUND: Engine::Current().SetPaused(true); break;
    case SDL_APP_DIDENTERFOREGROUND: Engine::Current().SetPaused(false); break;
    case SDL_MOUSEMOTION:
    {
        const Vector2 at = ToScreen(float(event.motion.x), float(event.motion.y));
        InputInjector::MouseMove(at);
        // Moving the mouse without the left button held is hovering, not a touch.
        if (m_MouseDown)
            InputInjector::TouchMove(0, at);
        break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    {
        const bool down = event.type == SDL_MOUSEBUTTONDOWN;
        const Vector2 at = ToScreen(float(event.button.x), float(event.button.y));
        // The pointer is moved first, so that the press or release is seen at the place where it
        // happened.
        InputInjector::MouseMove(at);
        // The left button is the player's finger: touch 0. The others stay mouse buttons.
        if (event.button.button == SDL_BUTTON_LEFT)
        {
            m_MouseDown = down;
            down ? InputInjector::TouchDown(0, at) : InputInjector::TouchUp(0, at);
        }
        else
        {
            // Any button that is neither left nor right counts as button 2.
            const int button = event.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
            down ? InputInjector::MouseDown(button) : InputInjector::MouseUp(button);
        }
        break;
    }
    case SDL_MOUSEWHEEL: InputInjector::MouseScroll(Vector2(float(event.wheel.x), float(event.wheel.y))); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
    {
        int width = 0, height = 0;
        DrawableSize(width, height);
        // SDL gives finger positions as fractions of the window from the top left. On a drawable
        // 1200 pixels high, y = 0.25 becomes 900.
        const Vector2 at(event.tfinger.x * float(width), (1.f - event.tfinger.y) * float(height));
        const int slot = FingerSlot(std::int64_t(event.tfinger.fingerId));
        if (event.type == SDL_FINGERDOWN)
            InputInjector::TouchDown(slot, at);
        else if (event.type == SDL_FINGERMOTION)
            InputInjector::TouchMove(slot, at);
        else
        {
            // The touch ends before its entry is erased; from then on the id is free for the next
            // finger.
            InputInjector::TouchUp(slot, at);
            m_Fingers.erase(std::int64_t(event.tfinger.fingerId));
        }
        break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    {
        // Held keys make the system repeat SDL_KEYDOWN; dropping the repeats leaves one KeyDown
        // per physical press.
        if (event.key.repeat)
            break;
        const KeyCode key = KeyFromScancode(event.key.keysym.scancode);
        if (key != KeyCode::None)
            event.type == SDL_KEYDOWN ? InputInjector::KeyDown(key) : InputInjector::KeyUp(key);
        break;
    }
    default: break;
    }
}

void SdlWindow::PumpEvents()
{
    SDL_Event event;
    while (SDL_PollEvent(&event))
        Handle(event);
}

} // namespace engine
