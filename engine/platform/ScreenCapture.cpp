#include "engine/platform/ScreenCapture.h"

#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/platform/ImageConversion.h"
#include "engine/platform/Platform.h"
#include "engine/platform/ScreenRenderBackend.h"
#include "engine/render3d/Camera.h"
#include "engine/render3d/PixelBuffer.h"
#include "engine/render3d/Texture2D.h"
#include "engine/render3d/effects/Graphics.h"

namespace engine
{

namespace
{
// The last frame as drawn, opaque; false (logged) before the first frame.
bool ReadScreen(PixelBuffer& pixels)
{
    ScreenRenderBackend* backend = Platform::Get().ScreenBackend();
    if (!backend || !backend->ReadScreen(pixels) || pixels.Empty())
    {
        Debug::LogError("ScreenCapture: no frame has been drawn to capture");
        return false;
    }
    // The screen has no transparency: what a camera cleared with a clear alpha is still seen.
    auto bytes = pixels.Bytes();
    for (size_t i = 3; i < bytes.size(); i += 4)
        bytes[i] = 255;
    return true;
}
} // namespace

std::shared_ptr<Texture2D> ScreenCapture::CaptureScreenshotAsTexture()
{
    PixelBuffer pixels;
    if (!ReadScreen(pixels))
        return nullptr;
    auto texture = std::make_shared<Texture2D>(std::move(pixels));
    texture->SetName("Screenshot");
    texture->Apply();
    return texture;
}

bool ScreenCapture::CaptureScreenshotInto(RenderTexture& target)
{
    if (ScreenRenderBackend* backend = Platform::Get().ScreenBackend(); backend && backend->BlitScreen(target))
        return true;
    const std::shared_ptr<Texture2D> frame = CaptureScreenshotAsTexture();
    if (!frame)
        return false;
    frame->SetWrapMode(TextureWrapMode::Clamp);
    Graphics::Blit(*frame, &target);
    return true;
}

bool ScreenCapture::CaptureScreenshot(const std::filesystem::path& file)
{
    // Straight from the read-back pixels: a file needs no texture copy of the frame.
    PixelBuffer pixels;
    return ReadScreen(pixels) && ImageConversion::WritePNG(pixels, file);
}

bool ScreenCapture::CaptureCamera(Camera& camera, const std::filesystem::path& file)
{
    if (!camera.TargetTexture())
    {
        Debug::LogError("ScreenCapture: camera " + camera.GetGameObject()->Name() + " has no target texture");
        return false;
    }
    camera.Render();
    return ImageConversion::WritePNG(*camera.TargetTexture(), file);
}

} // namespace engine
