/*
 * Keeps one picture waiting and writes it to a ring of PNG slots once the level's end allows it.
 * TakeScreenshot only stores the picture; LateUpdate checks the conditions each frame and then
 * saves it, drops it or goes on waiting. Save uses up the waiting picture whatever the outcome.
 * Saving and counting both take their file names from SlotPath, so they agree on what a slot is.
 */
#include "game/dayloop/photos/ScreenshotHandler.h"

#include "engine/core/Application.h"
#include "engine/core/EventsRecord.h"
#include "engine/core/SystemInfo.h"
#include "engine/log/Debug.h"
#include "engine/math/Rect.h"
#include "engine/platform/ImageConversion.h"
#include "engine/render3d/Sprite.h"
#include "engine/render3d/Texture2D.h"
#include "engine/storage/FileUtil.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/GameConst.h"
#include "game/core/Singleton.h"
#include "game/dayloop/GameManager.h"

void ScreenshotHandler::TakeScreenshot(std::shared_ptr<engine::Texture2D> texture)
{
    myPictureTexture = std::move(texture);
    canTakeScreenshot = true;
    const GameManager* manager = Singleton<GameManager>::Instance();
    // Remembered so that LateUpdate can tell a picture taken before the end, which goes on
    // waiting, from one taken during it, which is dropped when the end is over.
    m_TakenAtLevelEnd = manager && manager->isLevelEnd;
}

void ScreenshotHandler::TakeScreenshot_Static(std::shared_ptr<engine::Texture2D> texture)
{
    if (ScreenshotHandler* live = instance.Get())
        live->TakeScreenshot(std::move(texture));
}

bool ScreenshotHandler::ShouldSave() const
{
    if (!canTakeScreenshot)
        return false;
    const GameManager* manager = Singleton<GameManager>::Instance();
    return manager && manager->isLevelEnd && (GameConst::IsAccessoryPhoto || manager->isVIPLevel) &&
           engine::SystemInfo::SystemMemorySize() >= MinimumMemoryMB;
}

void ScreenshotHandler::LateUpdate()
{
    if (ShouldSave())
    {
        Save();
        return;
    }
    // A picture its level's end did not keep is never saved: the next level end brings its own.
    const GameManager* manager = Singleton<GameManager>::Instance();
    if (m_TakenAtLevelEnd && manager && !manager->isLevelEnd)
    {
        myPictureTexture.reset();
        canTakeScreenshot = m_TakenAtLevelEnd = false;
    }
}

void ScreenshotHandler::Save()
{
    // Cleared before anything can fail, so a picture that cannot be written costs one attempt
    // rather than one every frame.
    canTakeScreenshot = false;
    const std::shared_ptr<engine::Texture2D> picture = std::move(myPictureTexture);
    GameConst::IsAccessoryPhoto = false;
    GameConst::IsMaleCharacter = false;
    const int slot = engine::PlayerPrefs::GetInt(IndexKey, 0);
    const std::filesystem::path file = SlotPath(slot);
    if (!picture)
    {
        engine::Debug::LogError("ScreenshotHandler: the level ended without a gallery picture; slot " +
                                std::to_string(slot) + " keeps what it held");
        return;
    }
    const std::vector<std::uint8_t> png = engine::ImageConversion::EncodeToPNG(*picture);
    // The ring moves on only once the slot really holds the new picture.
    if (png.empty() || !engine::FileUtil::WriteBytesAtomic(file, png))
    {
        engine::Debug::LogError("ScreenshotHandler: could not write " + file.string() + "; the picture is dropped");
        return;
    }
    // With MaxPics at 16, slot 15 is followed by slot 0, whose old picture is then replaced; the
    // lower bound of 1 avoids a division by zero.
    engine::PlayerPrefs::SetInt(IndexKey, (slot + 1) % std::max(GameConst::MaxPics, 1));
    // A count that only grows reveals each save, while the ring index reads the same again after a
    // full round.
    ++s_Writes;
    engine::EventsRecord::Write("gallery_saved", {{"slot", slot}, {"file", file.filename().string()}});
}

std::filesystem::path ScreenshotHandler::SlotPath(int slot)
{
    return engine::Application::PersistentDataPath() / ("CameraScreenshot" + std::to_string(slot) + ".png");
}

int ScreenshotHandler::SavedPictureCount()
{
    int count = 0;
    // With an error code the check does not throw: a slot that cannot be examined counts as
    // missing.
    std::error_code error;
    for (int slot = 0; slot < GameConst::MaxPics; ++slot)
        count += std::filesystem::is_regular_file(SlotPath(slot), error) ? 1 : 0;
    return count;
}

int ScreenshotHandler::WritesThisRun()
{
    return s_Writes;
}

std::shared_ptr<engine::Sprite> ScreenshotHandler::LoadSprite(const std::filesystem::path& path)
{
    if (path.empty() || !engine::FileUtil::Exists(path))
        return nullptr;
    std::shared_ptr<engine::Texture2D> texture = engine::ImageConversion::LoadImageFile(path);
    if (!texture)
    {
        engine::Debug::LogError("ScreenshotHandler: " + path.string() + " is not a readable picture");
        return nullptr;
    }
    // Measured before the texture is moved into the sprite, since the pointer is empty afterwards.
    const engine::Rect whole(0.f, 0.f, float(texture->Width()), float(texture->Height()));
    return std::make_shared<engine::Sprite>(std::move(texture), whole, engine::Vector2(0.5f));
}
