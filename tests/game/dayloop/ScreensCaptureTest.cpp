#include "ScreensFixture.h"

#include "engine/platform/ImageConversion.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/dayloop/photos/GalleryController.h"
#include "game/dayloop/photos/GalleryView.h"
#include "game/dayloop/photos/ScreenshotHandler.h"
#include "game/dayloop/photos/ShotView.h"
#include "game/dayloop/ui/GameplayView.h"

namespace
{
using engine::PlayerPrefs;

// The day loop's screens drawn by OpenGL; skipped where no headless OpenGL exists. With
// SALON_CAPTURE_DIR set the frames are written there.
class ScreensCapture : public ScreensFixture
{
protected:
    void SetUp() override
    {
        if (!engine::Platform::Get().StartHeadless())
            GTEST_SKIP() << "no headless OpenGL here: screen captures skipped";
        m_Gl = true;
        m_KeepGl = true;
        // Half size, so that software OpenGL keeps up with whole levels drawn; the player has
        // answered the rating prompt already, so nothing covers the post.
        engine::Screen::SetResolution(540, 960);
        PlayerPrefs::SetInt(RateUsView::RatingMenuKey, 0);
    }
};

TEST_F(ScreensCapture, TheHudMidToolAndANormalPost)
{
    ASSERT_TRUE(Launch());
    InstallFingerTools();
    Tap(Lobby()->m_StartButton.Get());
    ASSERT_TRUE(StepUntil([&] {
        FingerTool* tool = CurrentFingerTool();
        return tool && tool->shown && tool->isAllSet;
    }, 10.0));
    for (int i = 0; i < 20; ++i)
    {
        Rub();
        TestWorld().Step();
    }
    Manager()->m_GamePlayView->TimerToShowText(true);
    TestWorld().StepSeconds(0.3f);
    ASSERT_TRUE(Capture("hud.png"));
    ASSERT_TRUE(PlayToThePost());
    ASSERT_TRUE(Capture("post.png"));
    if (const char* folder = std::getenv("SALON_CAPTURE_DIR"))
    {
        const auto* after = Post()->finalImage.Get();
        if (after && after->GetTexture())
            engine::ImageConversion::WritePNG(*after->GetTexture(), std::filesystem::path(folder) / "after-photo.png");
    }
}

// The after photograph shows the customer, not only the backdrop behind her: its middle, where
// she stands, is far from its top corner's colour.
void ExpectCustomerInPhoto(const engine::RawImage* photo, const std::string& what)
{
    ASSERT_TRUE(photo && photo->GetTexture()) << what;
    const auto* picture = dynamic_cast<const engine::Texture2D*>(photo->GetTexture().get());
    ASSERT_TRUE(picture) << what;
    const engine::Color backdrop = picture->GetPixelBilinear(0.04f, 0.96f);
    int unlike = 0;
    for (float v = 0.3f; v <= 0.71f; v += 0.1f)
        for (float u = 0.4f; u <= 0.61f; u += 0.05f)
        {
            const engine::Color c = picture->GetPixelBilinear(u, v);
            unlike += std::abs(c.r - backdrop.r) + std::abs(c.g - backdrop.g) + std::abs(c.b - backdrop.b) > 0.15f ? 1 : 0;
        }
    EXPECT_GE(unlike, 20) << what << ": of 25 points where the customer stands";
}

// Starting as if level 1 had been played: level 2 ends day 1.
TEST_F(ScreensCapture, ThePostOfTheDaysLastCustomerAndTheDayCompletePopUpWithItsJar)
{
    PlayerPrefs::SetInt("GameLevelNumber", 2);
    PlayerPrefs::SetInt("EarnedLevelCash", 85);
    PlayerPrefs::SetInt("DayCompleteTipCash", 85);
    PlayerPrefs::SetInt("Cash", 85);
    ASSERT_TRUE(Launch());
    InstallFingerTools();
    Tap(Lobby()->m_StartButton.Get());
    ASSERT_TRUE(PlayToThePost());
    TestWorld().StepSeconds(1.5f);
    ASSERT_TRUE(Capture("post-day-end.png"));
    ExpectCustomerInPhoto(Post()->finalImage.Get(), "after");
    ExpectCustomerInPhoto(Post()->initialImage.Get(), "before");
    EXPECT_EQ(Post()->m_buttonText->GetText(), "NEXT");

    Tap(Post()->m_DoneButton.Get());
    DayCompletedView* dayComplete = Manager()->m_DayCompletedView.Get();
    DayCompletedViewRefs* jar = dayComplete->m_Refs.Get();
    ASSERT_TRUE(StepUntilPast([&] { return Shown(jar->m_NoThanksButton.Get()); }, 30.0));
    EXPECT_EQ(jar->m_DayCompleteText->GetText(), "DAY 1 COMPLETE!");
    const int offered = (85 + 90) * Manager()->m_RewardMultiplier;
    EXPECT_EQ(jar->m_CashText->GetText(), std::string("$") + std::to_string(offered));
    TestWorld().StepSeconds(1.f); // the last confetti gone
    const auto frame = Capture("day-complete.png");
    ASSERT_TRUE(frame);

    // The title's white letters on its ribbon: many, and none outside the title's rect.
    const engine::Rect ribbon = ScreenRectOf(jar->m_TopSection->GetTransform());
    const engine::Rect title = ScreenRectOf(jar->m_DayCompleteText.Get());
    int inside = 0, outside = 0;
    for (int y = int(ribbon.YMin()); y < int(ribbon.YMax()); ++y)
        for (int x = int(ribbon.XMin()); x < int(ribbon.XMax()); ++x)
        {
            const engine::Color c = frame->GetPixel(x, y);
            if (c.r > 0.95f && c.g > 0.95f && c.b > 0.95f)
                (title.Contains(engine::Vector2(float(x), float(y))) ? inside : outside) += 1;
        }
    EXPECT_GT(inside, 600) << "the title is drawn";
    EXPECT_EQ(outside, 0);
}

// Level 4 is played, so the VIP customer comes before level 5.
TEST_F(ScreensCapture, AVipPostAndTheGalleryWithHerPicture)
{
    PlayerPrefs::SetInt("GameLevelNumber", 4);
    // Level 4 on the null renderer; OpenGL from the VIP's arrival on, for her photographs.
    engine::Platform::Get().StartHeadless(false);
    ASSERT_TRUE(Launch());
    InstallFingerTools();
    Tap(Lobby()->m_StartButton.Get());
    ASSERT_TRUE(PlayToThePost());
    Tap(Post()->m_DoneButton.Get());
    ASSERT_TRUE(StepUntilPast([&] { return Shown(Lobby()->m_StartVIPCustomerButton.Get()); }, 25.0));
    ASSERT_TRUE(Manager()->isVIPLevel);
    ASSERT_TRUE(engine::Platform::Get().StartHeadless(true));
    Manager()->m_MainMenuView->StartVIPCustomerButtonClicked.Invoke();
    ASSERT_TRUE(PlayToThePost());
    TestWorld().StepSeconds(1.5f);
    ASSERT_TRUE(Capture("post-vip.png"));
    EXPECT_EQ(Post()->m_buttonText->GetText(), "COLLECT");
    ExpectCustomerInPhoto(Post()->finalImage.Get(), "after");

    Tap(Post()->m_DoneButton.Get());
    ASSERT_TRUE(StepUntilPast([&] { return StartButtonShown(); }, 25.0));
    ASSERT_EQ(ScreenshotHandler::SavedPictureCount(), 1);
    GalleryView* gallery = Manager()->m_GalleryView.Get();
    gallery->ShowGallery();
    ASSERT_TRUE(StepUntil([&] { return !gallery->m_Refs->IsLoading(); }, 5.0));
    TestWorld().StepSeconds(0.5f);
    ASSERT_TRUE(Capture("gallery.png"));
    ASSERT_TRUE(gallery->m_Refs->m_ImageList.at(0)->HasPicture());
}
} // namespace
