/*
 * Runs the engine against a real SDL window and checks drawing, screen capture and the mapping of
 * the mouse to a touch. SetUp starts the window or skips the test, so the bodies can rely on a
 * current GL window. Input is queued as SDL events and takes effect in the next world step, so
 * each Push is followed by a Step before the touch is read.
 */
#include "CaptureProbe.h"

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/render3d/Camera.h"
#include "engine/testing/TestWorld.h"

#include <SDL.h>
#include <cstdlib>
#include <gtest/gtest.h>

using namespace engine;

namespace
{
// The real window, where a display exists (run the tests under xvfb-run to include these).
class WindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Either variable is enough: one names an X11 display, the other a Wayland one.
        if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
            GTEST_SKIP() << "no display: window tests skipped (run under xvfb-run)";
        if (!Platform::Get().StartWindow())
            GTEST_SKIP() << "the display offers no OpenGL 3.3 core window";
    }

    static void Push(Uint32 type, int x, int y)
    {
        // SDL_Event is a union, so only the member that matches the type may be filled: motion for
        // a move, button for a press or release.
        SDL_Event event{};
        event.type = type;
        if (type == SDL_MOUSEMOTION)
        {
            event.motion.x = x;
            event.motion.y = y;
            // Marks the left button as held during the move, so the motion is a drag.
            event.motion.state = SDL_BUTTON_LMASK;
        }
        else
        {
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = x;
            event.button.y = y;
        }
        SDL_PushEvent(&event);
    }

    TestWorld world;
};

TEST_F(WindowTest, DrawsIntoThePortraitWindowAndCapturesIt)
{
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(SDL_GL_GetCurrentWindow(), &width, &height);
    EXPECT_EQ(Screen::Width(), width);
    EXPECT_EQ(Screen::Height(), height);
    EXPECT_GT(height, width);

    Camera* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Color(0.4f, 0.1f, 0.6f, 1.f));
    world.Step(3);
    const auto frame = ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(frame);
    EXPECT_TRUE(probe::Near(probe::At(*frame, {1.f, 1.f}), Color(0.4f, 0.1f, 0.6f)));
}

TEST_F(WindowTest, LeftMouseButtonIsTouchZeroFromTheBottomLeft)
{
    int points = 0, pointsHigh = 0;
    SDL_GetWindowSize(SDL_GL_GetCurrentWindow(), &points, &pointsHigh);
    // SDL gives mouse positions in window units while Screen counts drawable pixels; the two
    // differ on high-density displays.
    const float scale = float(Screen::Height()) / float(pointsHigh);
    // The display's own pointer events come first, so they do not move the touch later.
    SDL_WarpMouseInWindow(SDL_GL_GetCurrentWindow(), 100, 200);
    world.Step(2);
    Push(SDL_MOUSEBUTTONDOWN, 100, 200);
    world.Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    Touch touch = Input::GetTouch(0);
    EXPECT_EQ(touch.fingerId, 0);
    EXPECT_EQ(touch.phase, TouchPhase::Began);
    EXPECT_NEAR(touch.position.x, 100.f * scale, 1.f);
    // SDL measures y down from the top and touches measure it up from the bottom, hence the
    // subtraction from the height.
    EXPECT_NEAR(touch.position.y, float(Screen::Height()) - 200.f * scale, 1.f);

    Push(SDL_MOUSEMOTION, 110, 190);
    world.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    Push(SDL_MOUSEBUTTONUP, 110, 190);
    world.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}
} // namespace
