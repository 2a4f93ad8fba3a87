/*
 * Follows a customer's picture from the level's end to a file and on into the gallery. EndLevel
 * sets the flags, hands the saver a picture of one colour and runs a frame; the colour is then
 * read back from the slot's file or from the sprite in the feed. The files form a ring of sixteen
 * slots whose next index is kept in PlayerPrefs, so the shade found in a slot tells which write it
 * holds. The last test stands apart and checks where the studio camera is placed for a gallery
 * picture.
 */
#include "engine/core/Screen.h"
#include "engine/core/SystemInfo.h"
#include "engine/object/GameObject.h"
#include "engine/platform/ImageConversion.h"
#include "engine/render3d/Camera.h"
#include "engine/render3d/Sprite.h"
#include "engine/render3d/Texture2D.h"
#include "engine/storage/FileUtil.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/content/screens/DayLoopScreens.h"
#include "game/core/GameConst.h"
#include "game/dayloop/GameManager.h"
#include "game/dayloop/photos/GalleryController.h"
#include "game/dayloop/photos/GalleryView.h"
#include "game/dayloop/photos/RenderCharacterImage.h"
#include "game/dayloop/photos/ScreenshotHandler.h"
#include "game/dayloop/photos/ShotView.h"

#include <gtest/gtest.h>

#include <filesystem>

using engine::Color;
using engine::GameObject;
using engine::PlayerPrefs;

namespace
{
// The saver beside a bare game manager, and the gallery as the game builds it.
class Gallery : public ::testing::Test
{
protected:
    // The canvas is switched off while the gallery is built beneath it, so its objects become
    // active together, once the whole tree is in place. The closing step gives the new components
    // one frame before the test's body.
    Gallery()
    {
        engine::Screen::SetResolution(1080, 1920);
        manager = GameObject::Create("GameManager")->AddComponent<GameManager>();
        saver = GameObject::Create("ScreenshotHandler")->AddComponent<ScreenshotHandler>();
        engine::Canvas* canvas = UIBuild::OverlayCanvas("UI", 0);
        canvas->GetGameObject()->SetActive(false);
        gallery = DayLoopScreens::BuildGallery(static_cast<engine::RectTransform*>(canvas->GetTransform()), shapes);
        canvas->GetGameObject()->SetActive(true);
        world.Step();
    }
    ~Gallery() override
    {
        // Memory size and the GameConst flags are static state outside the fixture, so a changed
        // value would carry over into the next test.
        engine::SystemInfo::SetSystemMemorySize(m_Memory);
        GameConst::IsAccessoryPhoto = false;
        GameConst::IsMaleCharacter = false;
    }

    // A level's end handing the saver a small picture of one colour; one frame runs.
    void EndLevel(const Color& color, bool vip = true, bool accessory = false, bool levelEnd = true)
    {
        // The flags are set before the frame runs, because the saver decides in that frame whether
        // to keep the picture.
        manager->isVIPLevel = vip;
        manager->isLevelEnd = levelEnd;
        GameConst::IsAccessoryPhoto = accessory;
        auto picture = std::make_shared<engine::Texture2D>(8, 8);
        // One entry for each of the 8 x 8 pixels, so that reading pixel (4, 4) back gives the
        // picture's colour.
        picture->SetPixels(std::vector<Color>(64, color));
        picture->Apply(false);
        ScreenshotHandler::TakeScreenshot_Static(picture);
        world.Step();
    }
    // Neighbouring shades differ by 1/40 = 0.025 in red and in blue, more than the 0.01 that
    // ExpectColour allows, so two pictures in a row cannot be confused. Shade(16), for example,
    // has red 0.4 and blue 0.6.
    static Color Shade(int n) { return Color(float(n) / 40.f, 0.5f, 1.f - float(n) / 40.f, 1.f); }
    // Reads 0 both before any picture and after a full round of the ring, so it cannot serve alone
    // as a count.
    static int Index() { return PlayerPrefs::GetInt(ScreenshotHandler::IndexKey, 0); }
    static Color SavedColour(int slot)
    {
        // A file that does not load gives the clear colour, whose zero alpha fails the alpha check
        // in ExpectColour.
        auto texture = engine::ImageConversion::LoadImageFile(ScreenshotHandler::SlotPath(slot));
        return texture ? texture->GetPixel(4, 4) : Color::clear;
    }

    GalleryController* Feed() const { return gallery->m_Refs.Get(); }
    bool EmptyNoticeShown() const { return Feed()->m_EmptyNotification->ActiveSelf(); }
    void Open()
    {
        // The feed loads over several frames. The loop gives it at most 60, and the assertion
        // after it tells a finished load from a spent limit.
        gallery->ShowGallery();
        for (int i = 0; i < 60 && Feed()->IsLoading(); ++i)
            world.Step();
        ASSERT_FALSE(Feed()->IsLoading());
    }
    void Close() { gallery->m_UIObject->GetGameObject()->SetActive(false); }
    // The colour slot n's sprite shows, clear without one.
    Color ShownColour(int slot) const
    {
        const ShotView* shot = Feed()->m_ImageList.at(size_t(slot)).Get();
        return shot->HasPicture() ? shot->m_Image->GetSprite()->GetTexture()->GetPixel(4, 4) : Color::clear;
    }

    // Declared first, so the engine exists before the other members and the constructor's body,
    // and is destroyed after them.
    engine::TestWorld world;
    ScreenKit::Shapes shapes;
    GameManager* manager = nullptr;
    ScreenshotHandler* saver = nullptr;
    GalleryView* gallery = nullptr;
    int m_Memory = engine::SystemInfo::SystemMemorySize();
};

void ExpectColour(const Color& shown, const Color& expected, const std::string& what)
{
    // Green is not compared because it is 0.5 in every shade. Alpha must be exactly 1, which rules
    // out the clear colour that stands for a missing picture.
    EXPECT_NEAR(shown.r, expected.r, 0.01f) << what;
    EXPECT_NEAR(shown.b, expected.b, 0.01f) << what;
    EXPECT_EQ(shown.a, 1.f) << what;
}

TEST_F(Gallery, OnlyAVipsOrAnAccessorysPictureIsSavedAtTheLevelsEnd)
{
    struct Case
    {
        const char* what;
        bool vip, accessory, levelEnd;
        int memoryMB;
        bool saved;
    };
    // The cases share one saver, so the expected total runs 1, 2, 2, 2, 2, 3. The 9 and 10 MB rows
    // mark the two sides of the memory limit. The picture left waiting at 9 MB is replaced by the
    // next one rather than queued, or the last row would add two.
    const Case cases[] = {
        {"a VIP", true, false, true, 4096, true},
        {"an accessory", false, true, true, 4096, true},
        {"a normal level", false, false, true, 4096, false},
        {"a VIP before the level's end", true, false, false, 4096, false},
        {"a VIP on 9 MB", true, false, true, 9, false},
        {"a VIP on 10 MB", true, false, true, 10, true},
    };
    int saved = 0;
    for (const Case& c : cases)
    {
        engine::SystemInfo::SetSystemMemorySize(c.memoryMB);
        EndLevel(Shade(saved), c.vip, c.accessory, c.levelEnd);
        saved += c.saved ? 1 : 0;
        EXPECT_EQ(Index(), saved) << c.what;
        EXPECT_EQ(ScreenshotHandler::SavedPictureCount(), saved) << c.what;
        EXPECT_EQ(saver->canTakeScreenshot, !c.saved) << c.what << ": an unsaved picture keeps waiting";
        // Only the accessory row sets this flag beforehand; there the check shows that saving
        // clears it.
        if (c.saved)
        {
            EXPECT_FALSE(GameConst::IsAccessoryPhoto) << c.what;
        }
    }
}

TEST_F(Gallery, APictureItsLevelsEndDidNotKeepIsDroppedOnceThatEndIsOver)
{
    EndLevel(Shade(1), false);
    EXPECT_TRUE(saver->canTakeScreenshot) << "it waits while the level's end lasts";
    manager->isLevelEnd = false;
    world.Step();
    EXPECT_FALSE(saver->canTakeScreenshot);
    EXPECT_EQ(saver->myPictureTexture, nullptr);

    // No level's end is running when this picture arrives, so a false isLevelEnd alone must not
    // drop it. The drop above came from an end that was on while the picture waited and then went
    // off.
    EndLevel(Shade(2), true, false, false);
    world.Step();
    EXPECT_TRUE(saver->canTakeScreenshot) << "one handed before a level's end waits for it";
    manager->isLevelEnd = true;
    world.Step();
    EXPECT_EQ(ScreenshotHandler::SavedPictureCount(), 1);
    ExpectColour(SavedColour(0), Shade(2), "the waiting picture");
}

TEST_F(Gallery, TheSeventeenthPictureReplacesTheFirstAndAFailedWriteLeavesTheRing)
{
    // Pictures 0 to 15 fill slots 0 to 15. Picture 16 wraps round to slot 0 and moves the index to
    // 1, while the count stays at 16.
    for (int n = 0; n < 17; ++n)
        EndLevel(Shade(n));
    EXPECT_EQ(Index(), 1);
    EXPECT_EQ(ScreenshotHandler::SavedPictureCount(), 16);
    ExpectColour(SavedColour(0), Shade(16), "slot 0 holds the 17th");
    ExpectColour(SavedColour(1), Shade(1), "slot 1 still the 2nd");

    // Slot 1 cannot be written (a folder stands in its place): the picture is dropped.
    std::filesystem::remove(ScreenshotHandler::SlotPath(1));
    std::filesystem::create_directory(ScreenshotHandler::SlotPath(1));
    // A failed write leaves the index at 1 but still ends the wait, so the picture is not tried
    // again in later frames.
    EndLevel(Shade(20));
    EXPECT_EQ(Index(), 1);
    EXPECT_FALSE(saver->canTakeScreenshot);
    EXPECT_TRUE(world.Log().Contains(engine::LogType::Error, "could not write"));
    // remove also deletes an empty folder, which frees the path for the next picture.
    std::filesystem::remove(ScreenshotHandler::SlotPath(1));
    EndLevel(Shade(21));
    EXPECT_EQ(Index(), 2);
    ExpectColour(SavedColour(1), Shade(21), "the next picture takes the slot");
}

TEST_F(Gallery, EverySavedPictureIsShownThoughTheRingReadsAsAtTheLastOpening)
{
    Open();
    EXPECT_TRUE(EmptyNoticeShown());
    Close();

    // Exactly sixteen pictures: the ring reads 0, as before any.
    for (int n = 0; n < 16; ++n)
        EndLevel(Shade(n));
    ASSERT_EQ(Index(), 0);
    Open();
    EXPECT_FALSE(EmptyNoticeShown());
    ASSERT_EQ(Feed()->m_ImageList.size(), 16u);
    for (int slot = 0; slot < 16; ++slot)
        ExpectColour(ShownColour(slot), Shade(slot), "slot " + std::to_string(slot));
    Close();

    // Sixteen more between two openings: the ring reads 0 again, and all sixteen are new.
    for (int n = 16; n < 32; ++n)
        EndLevel(Shade(n));
    // An index of 0 at both openings looks as if nothing had been written. A feed that compared
    // only the index would go on showing shades 0 to 15 here.
    ASSERT_EQ(Index(), 0);
    Open();
    for (int slot = 0; slot < 16; ++slot)
        ExpectColour(ShownColour(slot), Shade(slot + 16), "reopened, slot " + std::to_string(slot));
    // The texture's address serves as its identity: finding the same one after reopening shows
    // that the picture was kept and not read from the file again.
    const engine::Texture2D* held = Feed()->m_ImageList[0]->m_Image->GetSprite()->GetTexture().get();
    Close();

    // Nothing written since: the feed is not loaded again.
    Open();
    EXPECT_EQ(Feed()->m_ImageList[0]->m_Image->GetSprite()->GetTexture().get(), held);
}

TEST_F(Gallery, AnUnreadableFileKeepsItsSlotsPlaceholder)
{
    EndLevel(Shade(0));
    EndLevel(Shade(1));
    // The file is spoilt after both saves and before the first opening, so the ring still counts
    // two pictures while only slot 0 can be read.
    engine::FileUtil::WriteTextAtomic(ScreenshotHandler::SlotPath(1), "not a picture");
    Open();
    const ShotView* good = Feed()->m_ImageList[0].Get();
    const ShotView* bad = Feed()->m_ImageList[1].Get();
    EXPECT_TRUE(good->HasPicture());
    EXPECT_FALSE(good->m_UnloadedImage->ActiveSelf());
    EXPECT_FALSE(bad->HasPicture());
    EXPECT_TRUE(bad->m_UnloadedImage->ActiveSelf());
    EXPECT_TRUE(world.Log().Contains(engine::LogType::Error, "not a readable picture"));
    EXPECT_FALSE(EmptyNoticeShown());
}

TEST_F(Gallery, AFemaleVipIsFramedAsOnThePostEveryoneElseCloser)
{
    auto* studio = GameObject::Create("Studio")->AddComponent<RenderCharacterImage>();
    studio->galleryCam = GameObject::Create("GalleryCam", studio->GetTransform())->AddComponent<engine::Camera>();
    studio->textureDimensions = 4;
    studio->camPos = {engine::Vector3(0.f, 1.5f, 2.f), engine::Vector3(0.f, 1.6f, 1.f)};
    struct Case
    {
        bool vip, male;
        int framing;
    };
    // The framing is the index expected in camPos: 0 for a VIP who is not male, 1 for the other
    // three. The position is compared in local terms because the camera is a child of the studio.
    for (const Case c : {Case{true, false, 0}, Case{true, true, 1}, Case{false, false, 1}, Case{false, true, 1}})
    {
        manager->isVIPLevel = c.vip;
        GameConst::IsMaleCharacter = c.male;
        ASSERT_TRUE(studio->GetGalleryPicture());
        EXPECT_EQ(studio->galleryCam->GetTransform()->LocalPosition(), studio->camPos[size_t(c.framing)])
            << "vip " << c.vip << ", male " << c.male;
    }
}
} // namespace
