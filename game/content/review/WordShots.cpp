/*
 * Captures the screen into the given folder and logs the name, path and result as a "word_shot"
 * event.
 */
#include "game/content/review/WordShots.h"

#include "engine/core/EventsRecord.h"
#include "engine/platform/ScreenCapture.h"

#include <filesystem>

namespace WordShots
{
void Take(const std::string& dir, const std::string& name)
{
    if (dir.empty())
        return;
    // With an error_code a folder that can't be made doesn't throw.
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    const std::filesystem::path file = std::filesystem::path(dir) / (name + ".png");
    const bool written = engine::ScreenCapture::CaptureScreenshot(file);
    engine::EventsRecord::Write("word_shot", {{"name", name}, {"file", file.string()}, {"written", written}});
}
} // namespace WordShots
