#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <filesystem>
#include <memory>
#include <string>

namespace engine
{
class Sprite;
class Texture2D;
} // namespace engine

// The gallery's photo saver. It holds the last level's gallery picture and, at the end of the
// frame's updates, writes it as slot "CameraScreenshot<n>.png" of the persistent data folder
// when the level has ended with a VIP customer or one given an accessory; a picture handed at a
// level end that does not keep it is dropped once that end is over. The preference
// "Screenshot" is the slot the next picture goes to, in ring order over GameConst::MaxPics.
class ScreenshotHandler : public engine::Behaviour
{
    ENGINE_COMPONENT(ScreenshotHandler)
public:
    static constexpr const char* IndexKey = "Screenshot";
    // Below this much system memory (MB) nothing is saved.
    static constexpr int MinimumMemoryMB = 10;

    void Awake() override { instance = this; }
    void LateUpdate() override;

    // The picture becomes the waiting one, replacing any picture still waiting.
    void TakeScreenshot(std::shared_ptr<engine::Texture2D> texture);
    static void TakeScreenshot_Static(std::shared_ptr<engine::Texture2D> texture);

    // The whole picture as a sprite pivoted at its centre; none (logged when the file is there
    // but unreadable) for an empty path, a missing file or a file that is not a PNG.
    static std::shared_ptr<engine::Sprite> LoadSprite(const std::filesystem::path& path);
    static std::filesystem::path SlotPath(int slot);
    // How many slot files exist: what the gallery has to show, whatever the ring index reads.
    static int SavedPictureCount();
    // Pictures written by the live saver since the run began.
    static int WritesThisRun();

    static inline engine::Ref<ScreenshotHandler> instance;
    bool canTakeScreenshot = false;
    std::shared_ptr<engine::Texture2D> myPictureTexture;

private:
    bool ShouldSave() const;
    void Save();

    bool m_TakenAtLevelEnd = false;

    static inline int s_Writes = 0;
};
