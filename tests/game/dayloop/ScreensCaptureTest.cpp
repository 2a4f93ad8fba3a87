#include "ScreensFixture.h"

#include "engine/platform/ImageConversion.h"
#include "engine/ui/RawImage.h"
#include "game/dayloop/ui/GameplayView.h"

namespace
{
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
} // namespace
