#pragma once
#include <filesystem>
#include <memory>

namespace engine
{

class Camera;
class RenderTexture;
class Texture2D;

// Pictures of what was drawn: the screen as the last frame left it (UI and panels included),
// or a camera rendered once into its target texture.
class ScreenCapture
{
public:
    // Opaque RGBA32 of the screen's size; none (logged) before anything was drawn.
    static std::shared_ptr<Texture2D> CaptureScreenshotAsTexture();
    // The same scaled into `target` as a blit scales it (clamped at the edges); false (logged)
    // before anything was drawn.
    static bool CaptureScreenshotInto(RenderTexture& target);
    // The same as a PNG file; false (logged) when nothing was drawn or the file failed.
    static bool CaptureScreenshot(const std::filesystem::path& file);
    // Renders the camera now and writes its target texture as PNG; false (logged) for a
    // camera without a target texture.
    static bool CaptureCamera(Camera& camera, const std::filesystem::path& file);
};

} // namespace engine
