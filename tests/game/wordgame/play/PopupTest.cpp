/*
 * Plays the level-complete popup on its own, with data made up by the test in place of a finished
 * level, and checks what it shows at chosen moments. The popup runs one timed sequence of score,
 * progress bar, gift box, buttons and coins, so the waits in the tests add up the lengths of the
 * steps and stop shortly after the one they look at. A changed duration therefore moves the later
 * checks as well. A replay skips the sequence and shows its final state at once.
 */
#include "WordGameFixture.h"

#include "engine/render3d/Material.h"
#include "engine/render3d/ParticleSystem.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/wordgame/popups/BrainParticleTrigger.h"
#include "game/wordgame/popups/LevelCompletePopup.h"
#include "game/wordgame/ui/LC_CoinController.h"

namespace wordgame_test
{
namespace
{
using Lexicrest::LevelCompletePopup;

TEST(LevelCompleteBar, TheBarFillsTheLevelsShareAfterAFixedStart)
{
    struct Case
    {
        int k, m;
        float from, to;
    };
    // The bar starts at 0.095 and shares the remaining 0.905 among the m levels. For level 3 of 5
    // it runs from 0.095 + 0.905 x 2/5 = 0.457 to 0.095 + 0.905 x 3/5 = 0.638, and the last level
    // ends at exactly 1.
    const Case cases[] = {{1, 5, 0.095f, 0.276f}, {3, 5, 0.457f, 0.638f}, {5, 5, 0.819f, 1.f}, {1, 1, 0.095f, 1.f}};
    for (const Case& c : cases)
    {
        EXPECT_NEAR(LevelCompletePopup::ProgressFrom(c.k, c.m), c.from, 1e-4f) << c.k << "/" << c.m;
        EXPECT_NEAR(LevelCompletePopup::ProgressTo(c.k, c.m), c.to, 1e-4f) << c.k << "/" << c.m;
    }
}

class PopupTest : public WordGameFixture
{
protected:
    PopupTest()
    {
        UseCatalogue({Pack("P1", {Category("C1", 25, {Cross("a"), Cross("b")})})});
        Make();
        // Level 2 is the last of the category, so the bar can fill completely and the gift has a
        // reason to open.
        game->StartLevel(2);
        ShowGameScreen();
        popup = dynamic_cast<LevelCompletePopup*>(WrenfieldGames::LC_PopupManager::Instance()->GetPopupById("level_complete"));
    }
    WrenfieldGames::PopupData Data(bool replay, int categoryCoins, int extraCoins)
    {
        // The order of the entries is fixed, and the popup reads them by position. The types
        // matter too, since any_cast does not convert between them. For 25 category coins and 4
        // extra words the balance runs 500, 525, 529.
        return {std::any(Level()), std::any(replay), std::any(40), std::any(6), std::any(categoryCoins),
                std::any(500), std::any(500 + categoryCoins), std::any(extraCoins), std::any(500 + categoryCoins),
                std::any(500 + categoryCoins + extraCoins), std::any(false), std::any(false)};
    }
    int CoinsInTheAir()
    {
        int count = 0;
        // Counts only active children, because a coin object can stay in the container after its
        // flight.
        engine::Transform* flights = Lexicrest::LC_CoinController::Instance()->animationContainer.Get();
        for (int i = 0; i < flights->ChildCount(); ++i)
            count += flights->GetChild(i)->GetGameObject()->ActiveSelf();
        return count;
    }
    LevelCompletePopup* popup = nullptr;
};

TEST_F(PopupTest, TheSequenceCountsTheBarFillsTheGiftOpensAndTheCoinsFlyInTens)
{
    WrenfieldGames::LC_PopupManager::Instance()->Show("level_complete", Data(false, 25, 4));
    EXPECT_EQ(popup->levelText->GetText(), "LEVEL 2 COMPLETED");
    EXPECT_EQ(popup->nextLevelButtonText->GetText(), "Lvl 3");
    // For level 2 of 2 the bar starts at 0.095 + 0.905 x 1/2, about 0.548.
    EXPECT_NEAR(popup->categoryProgressSlider->FillAmount(), LevelCompletePopup::ProgressFrom(2, 2), 1e-4f);
    EXPECT_FALSE(popup->nextButtonImage->GetGameObject()->ActiveSelf());
    // 0.5 s, the count-up over 1 s, 0.2 s, the bar slides in (0.2 s) and fills (0.3 s).
    world.StepSeconds(2.35f);
    EXPECT_EQ(popup->gamePointsText->GetText(), "46");
    EXPECT_NEAR(popup->categoryProgressSlider->FillAmount(), 1.f, 1e-4f);
    // The box opens for 1 s, its lid lifts for 0.5 s and goes: ten of the 25 coins fly.
    world.StepSeconds(1.45f);

    EXPECT_FALSE(popup->giftBoxlidObject->ActiveSelf());

    EXPECT_EQ(CoinsInTheAir(), 10);

    // 1 s on, the box goes; the buttons slide in, then one coin flies per extra word.
    world.StepSeconds(1.5f);
    EXPECT_TRUE(popup->nextButtonImage->GetGameObject()->ActiveSelf());
    EXPECT_EQ(CoinsInTheAir(), 4);
    world.StepSeconds(2.f);
    EXPECT_EQ(Lexicrest::LC_CoinController::Instance()->coinsText->GetText(), "529");
    EXPECT_FALSE(popup->IsAnimating());
}

TEST_F(PopupTest, AReplayPlaysNothingAndShowsItsButtonsInPlaceEvenAfterAnInterruptedShowing)
{
    // The resting place is read before the first showing, while no slide has moved the button yet.
    auto* next = engine::RectTransform::From(popup->nextButtonImage->GetTransform());
    const engine::Vector2 rest = next->AnchoredPosition();
    WrenfieldGames::LC_PopupManager::Instance()->Show("level_complete", Data(false, 0, 0));
    world.StepSeconds(1.9f); // the buttons are sliding in
    // Hiding in the middle of the slide leaves the button away from its place, and the replay has
    // to put it back without animating.
    popup->Hide(false, {});
    world.StepSeconds(0.5f);
    WrenfieldGames::LC_PopupManager::Instance()->Show("level_complete", Data(true, 0, 0));
    EXPECT_FALSE(popup->IsAnimating());
    EXPECT_FALSE(popup->categoryProgressSliderObject->ActiveSelf());
    EXPECT_FALSE(popup->extraWordsText->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(popup->gamePointObject->ActiveSelf());
    EXPECT_TRUE(popup->nextButtonImage->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(popup->backButtonImage->GetGameObject()->ActiveSelf());
    EXPECT_EQ(next->AnchoredPosition(), rest);
    // A slide left over from the first showing would move the button during this time.
    world.StepSeconds(3.f);
    EXPECT_EQ(next->AnchoredPosition(), rest);
    EXPECT_EQ(CoinsInTheAir(), 0);
}

TEST_F(PopupTest, TheBrainGlitchesOnEachHitAndGrowsToItsFullSizeInTwelve)
{
    // The popup is still hidden, so the search has to include inactive objects.
    auto* brain = live->GetComponentInChildren<Lexicrest::BrainParticleTrigger>(true);
    ASSERT_NE(brain, nullptr);
    WrenfieldGames::LC_PopupManager::Instance()->Show("level_complete", Data(false, 0, 0));
    // The sparks shoot up at the icon and hit it.
    world.StepSeconds(1.f);
    EXPECT_GT(brain->ParticleHitCount(), 0.f);
    // The live sparks are cleared first, otherwise they could go on hitting the icon and spoil the
    // count after the reset.
    brain->GetComponent<engine::ParticleSystem>()->Stop(false, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    brain->SetEnabled(false); // back to no hits
    brain->SetEnabled(true);
    // Its material is its own copy of the glitch.

    EXPECT_NE(brain->BrainMaterial(), nullptr);
    EXPECT_NE(brain->brainImage->GetMaterial().get(), nullptr);
    brain->Hit();
    // A hit throws the glitch up to at least 5, and it settles back to 2 within 0.34 s. The
    // material is checked too, because that is where the value becomes visible.
    EXPECT_GE(brain->Amount().x, 5.f);
    world.StepSeconds(0.34f);
    EXPECT_NEAR(brain->Amount().x, 2.f, 1e-3f);
    EXPECT_NEAR(brain->BrainMaterial()->GetFloat("_AmountX"), 2.f, 1e-3f);
    const float full = 1.f;
    // With the hit above, these make twelve, the number that brings the icon to its full size.
    for (int i = 0; i < 11; ++i)
        brain->Hit();
    world.StepSeconds(3.f);
    EXPECT_NEAR(brain->ScaleProgress(), 1.f, 1e-2f);
    EXPECT_NEAR(brain->gamePointObject->GetTransform()->LocalScale().x, full, 1e-2f);
}

} // namespace
} // namespace wordgame_test
