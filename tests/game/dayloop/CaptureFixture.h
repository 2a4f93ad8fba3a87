#pragma once
#include "GameFixture.h"

#include "engine/platform/Platform.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/render3d/Texture2D.h"

#include <cstdlib>

// The game with chosen frames drawn by OpenGL (the frames between by the null renderer); with
// SALON_CAPTURE_DIR set the frames are written there. Skipped where no headless OpenGL exists.
class CaptureFixture : public GameFixture
{
protected:
    void SetUp() override
    {
        if (!engine::Platform::Get().StartHeadless())
            GTEST_SKIP() << "no headless OpenGL here: captures skipped";
        engine::Platform::Get().StartHeadless(false);
    }
    std::shared_ptr<engine::Texture2D> Capture(const char* name)
    {
        engine::Platform::Get().StartHeadless(true);
        TestWorld().Step();
        if (const char* folder = std::getenv("SALON_CAPTURE_DIR"))
            engine::ScreenCapture::CaptureScreenshot(std::filesystem::path(folder) / name);
        auto frame = engine::ScreenCapture::CaptureScreenshotAsTexture();
        engine::Platform::Get().StartHeadless(false);
        return frame;
    }
};
