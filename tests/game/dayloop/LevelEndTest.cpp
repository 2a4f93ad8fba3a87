/*
 * Checks the post shown when a level ends, first by opening it directly in chosen states and then
 * by playing a customer through to it. The first test runs its cases in one launched game with
 * shared PlayerPrefs, so each pass reads the level counters afresh and hides the view before the
 * next. It then covers the collect and ads buttons and a post with no texts to pick from. The
 * second test holds the post's pictures through weak pointers and plays on until the next
 * customer's before picture replaces them.
 */
#include "ScreensFixture.h"

#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/core/GameConst.h"
#include "game/core/GameDataController.h"
#include "game/dayloop/ui/CashAnimation.h"
#include "game/dayloop/ui/LevelEndToolProgressBarView.h"
#include "game/salon/ToolSkinView.h"
#include "game/salon/unlocks/ToolsUnlockView.h"

#include <algorithm>

namespace
{
using engine::PlayerPrefs;

class LevelEnd : public ScreensFixture
{
protected:
    LevelEndView* View() const { return Manager()->m_LevelEnd.Get(); }
    bool Open() const { return View()->m_UIObject->GetGameObject()->ActiveSelf(); }
    // The commas must go first: std::stoi stops at the first character that is no digit, so
    // "85,200" would read as 85. Text that does not start with a number throws, which fails the
    // test.
    static int Number(std::string text)
    {
        text.erase(std::remove(text.begin(), text.end(), ','), text.end());
        return std::stoi(text);
    }
};

TEST_F(LevelEnd, EachPathWaitsItsTimeAdvancesTheLevelOnceAndLabelsItsButton)
{
    // The player has answered the rating prompt already, so nothing covers the post's buttons.
    PlayerPrefs::SetInt(RateUsView::RatingMenuKey, 0);
    ASSERT_TRUE(Launch());
    GameDataController* data = Manager()->m_GameData.Get();
    // One text per list, so the text on the post tells which list it was drawn from.
    View()->m_Comments = {{"top"}, {"mid"}, {"worst"}};
    enum class Path
    {
        Normal,
        DayEnd,
        Vip,
        EverySkinOwned,
    };
    struct Case
    {
        Path path;
        const char* label;
        float seconds; // from display to the done button
        bool toolBar;
        int likesMin, likesMax;
    };
    // EverySkinOwned comes last because the unlocks it makes are not undone and would cost the
    // other paths their tool bar. A VIP's likes are ten times the usual range.
    const Case cases[] = {
        {Path::Normal, "DONE", 3.1f, true, 80000, 100000},
        {Path::DayEnd, "NEXT", 3.1f, true, 80000, 100000},
        {Path::Vip, "COLLECT", 2.6f, false, 800000, 1000000},
        {Path::EverySkinOwned, "DONE", 2.6f, false, 80000, 100000},
    };
    const float frame = float(engine::TestWorld::kFrameTime);
    for (const Case& c : cases)
    {
        // Both counters are read before Display, which moves one of them on. The passes add up, so
        // fixed numbers would hold for the first case only.
        const int level = PlayerPrefs::GetInt("GameLevelNumber", 1);
        const int vipLevel = PlayerPrefs::GetInt("GameVIPLevelNumber", 1);
        // Both flags are assigned on each pass, not just switched on, so no case inherits the one
        // before it.
        Manager()->isVIPLevel = c.path == Path::Vip;
        data->m_LevelData->m_IsDayComplete = c.path == Path::DayEnd;
        if (c.path == Path::EverySkinOwned)
        {
            Manager()->m_ToolsUnlock->ToolsUnlocked = 1000;
            Manager()->m_toolSkinView->toolSkinDataObject->UnlockAllSkins();
            // The key is planted so that its absence after the post proves that the post removed
            // it.
            PlayerPrefs::SetInt(std::string(GameConst::SKIN_LAST_UNLOCKED_AT), 3);
        }
        View()->Display();
        const double opened = engine::Time::SecondsAsDouble();
        ASSERT_TRUE(StepUntil([&] { return Shown(Post()->m_DoneButton.Get()); }, 5.0));
        const float waited = float(engine::Time::SecondsAsDouble() - opened);
        EXPECT_GE(waited, c.seconds) << c.label;
        // Four frames of slack, since the button can only be noticed between steps. The lower
        // bound has none: it must not come early.
        EXPECT_LE(waited, c.seconds + 4.f * frame) << c.label;

        EXPECT_EQ(Post()->m_buttonText->GetText(), c.label);
        // The text reference may be empty, so its transform is asked for only when there is one.
        // Only the day's end and the VIP are expected to show a line here.
        EXPECT_EQ(Shown(Post()->m_contextualText.Get() ? Post()->m_contextualText->GetTransform() : nullptr),
                  c.path != Path::Normal && c.path != Path::EverySkinOwned);
        EXPECT_EQ(Shown(Post()->m_ToolProgressView.Get()), c.toolBar) << c.label;
        // Exactly one counter moves: a VIP leaves the normal level alone and raises her own.
        EXPECT_EQ(PlayerPrefs::GetInt("GameLevelNumber", 1), level + (c.path == Path::Vip ? 0 : 1)) << c.label;
        EXPECT_EQ(PlayerPrefs::GetInt("GameVIPLevelNumber", 1), vipLevel + (c.path == Path::Vip ? 1 : 0)) << c.label;
        EXPECT_EQ(Post()->m_InstaComment->GetText(), "top") << "the progress is forced to 1";
        const int likes = Number(Post()->m_TotalLikes->GetText());
        EXPECT_GE(likes, c.likesMin) << c.label;
        EXPECT_LE(likes, c.likesMax) << c.label;
        if (c.path == Path::EverySkinOwned)
        {
            EXPECT_FLOAT_EQ(static_cast<engine::RectTransform*>(Post()->m_DoneButton->GetTransform())->AnchoredPosition().y,
                            205.f);
            EXPECT_FALSE(PlayerPrefs::HasKey(std::string(GameConst::SKIN_LAST_UNLOCKED_AT)));
        }
        // A further second with the post still open would show a late second advance.
        TestWorld().StepSeconds(1.f);
        EXPECT_EQ(PlayerPrefs::GetInt("GameLevelNumber", 1), level + (c.path == Path::Vip ? 0 : 1)) << "once only";
        View()->Hide();
    }

    // The collect and ads buttons of the older layout only make coins fly.
    const int cash = PlayerPrefs::GetInt("Cash", 0);
    View()->Display();
    ASSERT_TRUE(StepUntil([&] { return Shown(Post()->m_DoneButton.Get()); }, 5.0));
    int raised = 0;
    View()->OnCollectButtonClickEvent.Add([&] { ++raised; });
    View()->OnAdsButtonClickEvent.Add([&] { ++raised; });
    // Each button is switched on and set to full scale by hand for its tap, then switched off so
    // that the two are tried one at a time.
    for (const engine::Ref<engine::Button>* button : {&Post()->m_CollectButton, &Post()->m_AdsButton})
    {
        (*button)->GetGameObject()->SetActive(true);
        (*button)->GetTransform()->SetLocalScale(engine::Vector3(1.f));
        Tap(button->Get());
        TestWorld().Step(3);
        const engine::Transform* coins = Manager()->m_CashAnimation->m_CoinsContainer.Get();
        EXPECT_TRUE(coins->GetChild(0)->GetGameObject()->ActiveSelf()) << "coins in the air";
        // The whole flight passes before the next button, so its check does not see coins from
        // this one.
        TestWorld().StepSeconds(CashAnimation::FlightSeconds);
        (*button)->GetGameObject()->SetActive(false);
    }
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(PlayerPrefs::GetInt("Cash", 0), cash) << "nothing is paid";
    View()->Hide();

    // No names or comments to choose from: empty texts, said in the log.
    View()->m_CharacterNames.clear();
    View()->m_Comments = {};
    View()->Display();
    TestWorld().Step();
    EXPECT_EQ(Post()->m_InstaName->GetText(), "");
    EXPECT_EQ(Post()->m_InstaComment->GetText(), "");
    EXPECT_TRUE(TestWorld().Log().Contains(engine::LogType::Warning, "no customer names"));
    EXPECT_TRUE(TestWorld().Log().Contains(engine::LogType::Warning, "no comments"));
}

TEST_F(LevelEnd, TheNextCustomersBeforePictureLetsTheLastPostsPicturesGo)
{
    PlayerPrefs::SetInt(RateUsView::RatingMenuKey, 0);
    ASSERT_TRUE(Launch());
    InstallFingerTools();
    Tap(Lobby()->m_StartButton.Get());
    ASSERT_TRUE(PlayToThePost());
    // Weak pointers watch the textures without keeping them alive; a shared pointer held here
    // would stop them from ever expiring.
    const std::weak_ptr<engine::Texture> before = Post()->initialImage->GetTexture();
    const std::weak_ptr<engine::Texture> after = Post()->finalImage->GetTexture();
    // Both must be alive now, or the expiry checks below would pass without proving anything.
    ASSERT_FALSE(before.expired());
    ASSERT_FALSE(after.expired());

    Tap(Post()->m_DoneButton.Get());
    ASSERT_TRUE(StepUntilPast([&] { return StartButtonShown(); }, 20.0));
    Tap(Lobby()->m_StartButton.Get());
    // The last customer's picture may still fill the slot, so a texture there is not enough.
    // Together with the expiry it must be a new one.
    ASSERT_TRUE(StepUntil([&] { return Post()->initialImage->GetTexture() != nullptr && before.expired(); }, 10.0));
    EXPECT_TRUE(after.expired()) << "the last customer's after picture is not kept through her successor's level";
    EXPECT_FALSE(Post()->finalImage->GetTexture());
}
} // namespace
