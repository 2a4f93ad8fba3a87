/*
 * Plays the real game up to two popups and checks when their money reaches the stored cash. The
 * cross-promotion dialogue comes up after a served level and holds back that level's pay until it
 * closes; the reward popup pays its hundred when its close button is tapped. Both tests repeat the
 * tap or the grant to show that the payment is not doubled. The services settings are written in
 * the constructor, ahead of the launch in the test body.
 */
#include "GameFixture.h"

#include "engine/platform/Platform.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/render3d/Animator.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/core/GameConst.h"
#include "game/core/debug/MetaFileDebugUI.h"
#include "game/services/crosspromo/RingmoorCrossPromoView.h"
#include "game/services/crosspromo/RingmoorCrossPromoViewRefs.h"
#include "game/services/ui/RewardView.h"
#include "game/services/ui/RewardViewRefs.h"

#include <cstdlib>

namespace
{
using engine::PlayerPrefs;

// The cross-promotion dialogue and the reward popup on the game's own scenes. Where headless
// OpenGL exists the moments worth seeing are drawn (and written to SALON_CAPTURE_DIR when set);
// the rest runs on the null renderer.
class PromoAndReward : public GameFixture
{
protected:
    PromoAndReward()
    {
        engine::FileUtil::WriteTextAtomic(
            TestWorld().DataFolder() / ServicesSettings::FileName,
            R"({"store_link": "https://store.example.com/ringmoor/abc1234",
                "local_mediation": {"consent_state": 2, "advert_seconds": 0.5}})");
        // A trial start tells whether OpenGL can draw here; the null renderer is then put back, so
        // the tests run the same way with or without it.
        m_Drawn = engine::Platform::Get().StartHeadless();
        engine::Platform::Get().StartHeadless(false);
    }
    // The unlock list belongs to GameConst, not to the fixture, so the level set by a test would
    // carry over to the next one in the same process.
    ~PromoAndReward() override { GameConst::RingmoorCrossPromoUnlockLevels = {-1}; }

    void Capture(const char* name)
    {
        if (!m_Drawn)
            return;
        // The step must run while OpenGL is on, or there would be no drawn frame to save. It also
        // moves the game on by one frame, which happens just where captures are drawn.
        engine::Platform::Get().StartHeadless(true);
        TestWorld().Step();
        if (const char* folder = std::getenv("SALON_CAPTURE_DIR"))
            engine::ScreenCapture::CaptureScreenshot(std::filesystem::path(folder) / name);
        engine::Platform::Get().StartHeadless(false);
    }

    // Reads the stored balance, not the counter on screen, which may still be counting; a key not
    // yet stored reads as 0.
    int Cash() const { return PlayerPrefs::GetInt("Cash", 0); }

    bool m_Drawn = false;
};

TEST_F(PromoAndReward, WithTheDeveloperLevelsAtOneTheDialogueFollowsLevelOneAndAcceptOpensTheLinkAndPaysOnce)
{
    ASSERT_TRUE(Launch());
    InstallCueProcedures();
    engine::GameObject* panel = engine::GameObject::Create("MetaFileDebugUI");
    ASSERT_TRUE(panel->AddComponent<MetaFileDebugUI>()->SetCrossPromoUnlocksLevel("1"));
    RingmoorCrossPromoView* promo = Manager()->m_RingmoorCrossPromoView.Get();
    RingmoorCrossPromoViewRefs* refs = promo->Refs.Get();

    ServeByCues();
    // A failed ASSERT inside a helper returns from the helper alone, so the test has to stop
    // itself here.
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(PlayerPrefs::GetInt("GameLevelNumber", 0), 2) << "the stored level is the entry + 1";
    ASSERT_TRUE(StepUntil([&] { return Shown(refs->m_AcceptButton.Get()); }, 2.0));
    EXPECT_EQ(Cash(), 0) << "the level is paid once the dialogue closes";
    TestWorld().StepSeconds(RingmoorCrossPromoView::OpeningDelay + 0.6f);
    EXPECT_TRUE(refs->m_UiAnimator->GetCurrentAnimatorStateInfo(0).IsName(RingmoorCrossPromoView::OpenState));
    Capture("crosspromo.png");

    // Clears what the launch and the level logged, so that the count below covers the two taps.
    // The second tap must neither open the link nor pay again.
    TestWorld().Log().Clear();
    Tap(refs->m_AcceptButton.Get());
    Tap(refs->m_AcceptButton.Get());
    TestWorld().StepSeconds(RingmoorCrossPromoView::WelcomeHideDelay + 0.1f);
    EXPECT_FALSE(Shown(refs->m_AcceptButton.Get()));
    int opened = 0;
    // rfind with position 0 matches at the start of the line alone; the comparison adds 1 for a
    // match and 0 otherwise.
    for (const auto& line : TestWorld().Log().Lines())
        opened += line.text.rfind("OpenURL: ", 0) == 0;
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(TestWorld().Log().Contains("OpenURL: https://store.example.com/ringmoor/abc1234"));
    ASSERT_TRUE(BackToTheLobby());
    EXPECT_EQ(Cash(), 85) << "level 1 paid once";

    // Level 2 is no entry + 1 of the list: no dialogue.
    ServeByCues();
    ASSERT_FALSE(HasFatalFailure());
    // The entry 1 asks for a stored level of 2, and this customer has moved it past that. Cash
    // above 85 shows that the level was paid without a dialogue to close.
    ASSERT_TRUE(StepUntil([&] { return Cash() > 85; }, 2.0));
    EXPECT_FALSE(Shown(refs->m_AcceptButton.Get()));
}

TEST_F(PromoAndReward, TheRewardPopupReads100AndEachGrantPaysItsHundredOnceAtTheClose)
{
    ASSERT_TRUE(Launch());
    RewardView* popup = Manager()->m_RewardView.Get();
    RewardViewRefs* refs = popup->m_Refs.Get();
    const int cash = Cash();
    for (int cycle = 1; cycle <= 2; ++cycle)
    {
        SCOPED_TRACE(cycle);
        Manager()->GrantRewardedInterstitialReward();
        TestWorld().Step(10);
        ASSERT_TRUE(Shown(refs->m_CloseButton.Get()));
        EXPECT_EQ(refs->m_CashAmountText->GetText(), "100");
        // In cycle 2 this expects the first hundred and no more; after the close it is 200.
        EXPECT_EQ(Cash(), cash + 100 * (cycle - 1)) << "paid at the close, not before";
        if (cycle == 1)
            Capture("reward-popup.png");
        Tap(refs->m_CloseButton.Get());
        TestWorld().StepSeconds(1.f);
        EXPECT_FALSE(Shown(refs->m_CloseButton.Get()));
        EXPECT_EQ(Cash(), cash + 100 * cycle);
    }
    // Granted again before it closed: still one popup and one payment.
    Manager()->GrantRewardedInterstitialReward();
    // With 200 paid by the two cycles, one more payment makes 300; a payment for both grants would
    // make 400.
    Manager()->GrantRewardedInterstitialReward();
    TestWorld().Step(10);
    Tap(refs->m_CloseButton.Get());
    TestWorld().StepSeconds(1.f);
    EXPECT_EQ(Cash(), cash + 300);
}
} // namespace
