#pragma once
#include "GameFixture.h"

#include "engine/platform/Platform.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/render3d/Texture2D.h"

#include <cstdlib>

// Chosen frames drawn by OpenGL (the frames between by the null renderer); with
// SALON_CAPTURE_DIR set the frames are written there.
namespace Captures
{
// Whether headless OpenGL exists here; captures are skipped without it.
inline bool Available()
{
    if (!engine::Platform::Get().StartHeadless())
        return false;
    engine::Platform::Get().StartHeadless(false);
    return true;
}

inline std::shared_ptr<engine::Texture2D> Frame(engine::TestWorld& world, const char* name)
{
    engine::Platform::Get().StartHeadless(true);
    world.Step();
    if (const char* folder = std::getenv("SALON_CAPTURE_DIR"))
        engine::ScreenCapture::CaptureScreenshot(std::filesystem::path(folder) / name);
    auto frame = engine::ScreenCapture::CaptureScreenshotAsTexture();
    engine::Platform::Get().StartHeadless(false);
    return frame;
}
} // namespace Captures

class CaptureFixture : public GameFixture
{
protected:
    void SetUp() override
    {
        if (!Captures::Available())
            GTEST_SKIP() << "no headless OpenGL here: captures skipped";
    }
    std::shared_ptr<engine::Texture2D> Capture(const char* name) { return Captures::Frame(TestWorld(), name); }
};
