/*
 * Covers the ways to reveal letters: the paid letter hint, the free one, the multi hint, the hint
 * for a chosen cell and the one earned by watching a video. Each test starts a level, sets the
 * balance, asks for a hint and then checks the coins, the per-word hint flags and the letters on
 * the grid. Hints share their effects with spelled words, so a hint that fills a word finds it,
 * and filling the last one completes the level. The balance is set after Make, which would
 * otherwise leave the default coins.
 */
#include "WordGameFixture.h"

#include "game/wordgame/LC_AdsEvents.h"
#include "game/wordgame/LC_Analytics.h"
#include "game/wordgame/board/WordBoardGrid.h"
#include "game/wordgame/board/WordBoardList.h"
#include "game/wordgame/flight/FloatingWordUI.h"
#include "game/wordgame/ui/LC_UIController.h"

namespace wordgame_test
{
namespace
{
using Lexicrest::LevelSaveData;

class HintsTest : public WordGameFixture
{
protected:
    // Loads a whole save to change one number, so the points and the last completed level in it
    // are 0 too. The active level stays usable, and the tests go on hinting in it.
    void SetCoins(int coins)
    {
        engine::Json save = {{"version", 2}, {"levels", engine::Json::array()}, {"coins", coins},
                             {"game_points", 0}, {"last_completed_level_number", 0}};
        game->ParseSaveData(save);
    }
    // Counts the flags over all words. A hint is recorded for the word it was given for, so a
    // letter shared by two words counts once.
    int HintedLetters()
    {
        int count = 0;
        for (const auto& flags : Save().hintIndicesUsed)
            for (bool flag : flags.value)
                count += flag;
        return count;
    }
    // The handler writes into the local vector, so it is removed before the vector is returned. A
    // fatal assertion inside the action leaves only the action, and the removal still runs.
    std::vector<std::string> AnalyticsWhile(const std::function<void()>& action)
    {
        std::vector<std::string> events;
        const int token = Lexicrest::LC_Analytics::OnWordGameAnalyticEvent.Add(
            [&](const std::string& name, const nlohmann::json&) { events.push_back(name); });
        action();
        Lexicrest::LC_Analytics::OnWordGameAnalyticEvent.Remove(token);
        return events;
    }
};

TEST_F(HintsTest, TheLetterHintNeedsItsPriceAndRequestsTheAdWhenItRunsShort)
{
    UseCatalogue({Pack("P1", {Category("C1", 0, {Cross("a"), Cross("b"), Cross("c")})})});
    Make();
    struct Case
    {
        int level;
        int coins;
        int coinsAfter;
        int hinted;
        bool adButton;
        bool adRequest;
    };
    // The letter hint costs 10. With 9 coins nothing is revealed; with 10 the hint is given and
    // the empty balance shows the ad button and sends the request; with 25 the 15 left are enough
    // for another hint and the button stays hidden. Each row uses a new level, so no hinted letter
    // carries over.
    const Case cases[] = {{1, 9, 9, 0, true, false}, {2, 10, 0, 1, true, true}, {3, 25, 15, 1, false, false}};
    for (const Case& c : cases)
    {
        game->StartLevel(c.level);
        SetCoins(c.coins);
        const auto events = AnalyticsWhile([&] { game->ShowHint(); });
        EXPECT_EQ(game->Coins(), c.coinsAfter) << c.coins;
        EXPECT_EQ(HintedLetters(), c.hinted) << c.coins;
        EXPECT_EQ(Lexicrest::LC_UIController::Instance()->freeAdsCoinsButton->ActiveSelf(), c.adButton) << c.coins;
        EXPECT_EQ(std::count(events.begin(), events.end(), "video_ad_request"), c.adRequest ? 1 : 0) << c.coins;
    }
}

TEST_F(HintsTest, TheNextLetterIsTheSmallestIndexFirstInWordOrderPastLettersAlreadyOnTheGrid)
{
    // ART across and RAT down share the R: with ART found, RAT's R is on the grid already.
    UseCatalogue({Pack("P1", {Category("C1", 0, {Cross("a")})})});
    Make();
    game->StartLevel(1);
    SetCoins(100);
    game->ShowHint(); // ART and RAT both at 0: ART sorts first
    EXPECT_EQ(Save().HintsFor("ART")->at(0), true);
    // The cell shows the R for both words, but only ART, which was hinted, gets the flag.
    EXPECT_EQ(Save().HintsFor("RAT")->at(0), false);
    game->OnWordSelected("ART");
    game->ShowHint(); // RAT's R came with ART: its A is next
    EXPECT_EQ(*Save().HintsFor("RAT"), std::vector<bool>({false, true, false}));
    // The A lands at row 1, column 1, because RAT runs down from row 0.
    EXPECT_EQ(Save().characterGrid[1][1], U'A');
}

TEST_F(HintsTest, HintingAListWordWholeFindsItAndTheLastCompletesTheLevel)
{
    UseCatalogue({Pack("P1", {Category("C1", 0, {List("l", "ART", {{"ART"}, {"TAR"}}), Cross("x")})})});
    Make();
    game->StartLevel(1);
    // The hints take turns: ART's first letter, TAR's, ART's second... ART is whole at the fifth.
    for (int i = 0; i < 4; ++i)
        game->ShowFreeHint();
    // Four hints have given ART its A and R and TAR its T and A, so both words lack one letter.
    EXPECT_FALSE(Save().IsFound("ART"));
    game->ShowFreeHint();
    EXPECT_TRUE(Save().IsFound("ART"));
    // These are ART's three letters, which fly off when the word is found.
    EXPECT_EQ(game->floatingWordUI->Flying(), 3);
    // The sixth hint brings TAR's R, the last letter missing in the level.
    game->ShowFreeHint();
    EXPECT_EQ(game->LastCompletedLevelNumber(), 1);
}

TEST_F(HintsTest, TheMultiHintCostsItsPriceWhenItRevealsAnythingAndNothingOtherwise)
{
    // Three empty cells once ART is found: the hint reveals those three and pays for them.
    UseCatalogue({Pack("P1", {Category("C1", 0, {Grid("g", "RATS", 3, 4, {{"ARTS", false, 0, 0}, {"RAT", true, 0, 1}}),
                                                 Cross("x")})})});
    Make();
    game->StartLevel(1);
    SetCoins(120);
    // RAT runs down through the R of ARTS, so A, T and S remain. One multi hint covers all three,
    // and its price of 50 takes the balance from 120 to 70.
    game->OnWordSelected("RAT");
    game->ShowMultiHint();
    EXPECT_EQ(game->Coins(), 70);
    EXPECT_TRUE(Save().IsFound("ARTS"));
    EXPECT_EQ(game->LastCompletedLevelNumber(), 1);

    // The completed level, still on the screen, has nothing left to reveal: nothing is taken.
    game->ShowMultiHint();
    EXPECT_EQ(game->Coins(), 70);
    // Without the price, the popup says so.
    SetCoins(49);
    game->StartLevel(2);
    game->ShowMultiHint();
    EXPECT_TRUE(WrenfieldGames::LC_PopupManager::Instance()->GetPopupById("not_enough_coins")->IsShowing());
    EXPECT_EQ(game->Coins(), 49);
}

TEST_F(HintsTest, TheChosenCellHintChecksTheCellAndTheBalanceWhenTheCellIsChosen)
{
    UseCatalogue({Pack("P1", {Category("C1", 0, {Cross("a"), Cross("b")})})});
    Make();
    game->StartLevel(1);
    SetCoins(60);
    game->OnWordSelected("ART");
    game->TogglePlayerSelectingHint();
    ASSERT_TRUE(game->PlayerSelectingHint());
    EXPECT_TRUE(Lexicrest::LC_UIController::Instance()->hintSelectOverlay->ActiveSelf());
    game->OnWordGridCellClicked(0, 1); // shows a letter: the choice stays open, nothing paid
    EXPECT_TRUE(game->PlayerSelectingHint());
    EXPECT_EQ(game->Coins(), 60);
    // The cell is RAT's second letter. The price of 25 is taken only now, when a cell is accepted:
    // 60 - 25 = 35.
    game->OnWordGridCellClicked(1, 1);
    EXPECT_FALSE(game->PlayerSelectingHint());
    EXPECT_EQ(game->Coins(), 35);
    EXPECT_EQ(*Save().HintsFor("RAT"), std::vector<bool>({false, true, false}));

    // The balance spent while choosing: the choice ends and the popup says why.
    game->TogglePlayerSelectingHint();
    // The choice was opened with 35 coins, enough for the price of 25, and the balance drops
    // before the cell is clicked. A check made only on opening would let this hint through.
    SetCoins(10);
    game->OnWordGridCellClicked(2, 1);
    EXPECT_FALSE(game->PlayerSelectingHint());
    EXPECT_EQ(game->Coins(), 10);
    EXPECT_TRUE(WrenfieldGames::LC_PopupManager::Instance()->GetPopupById("not_enough_coins")->IsShowing());

    // A level start ends a choice.
    SetCoins(60);
    game->TogglePlayerSelectingHint();
    game->StartLevel(2);
    EXPECT_FALSE(game->PlayerSelectingHint());
    EXPECT_FALSE(Lexicrest::LC_UIController::Instance()->hintSelectOverlay->ActiveSelf());
}

TEST_F(HintsTest, TheAdHintAsksTheHubAndRevealsOnlyForAWatchedVideo)
{
    UseCatalogue({Pack("P1", {Category("C1", 0, {Cross("a")})})});
    Make();
    game->StartLevel(1);
    // The callbacks are kept and called by hand, which puts the test in the place of the ad: false
    // for a video not watched to its end, true for a watched one.
    std::vector<Lexicrest::LC_AdsEvents::RewardCallback> requests;
    const int token = Lexicrest::LC_AdsEvents::OnShowRewardedVideoEvent.Add(
        [&](const Lexicrest::LC_AdsEvents::RewardCallback& done) { requests.push_back(done); });
    const auto events = AnalyticsWhile([&] {
        game->ShowFreeAdHint();
        game->ShowFreeAdHint();
        ASSERT_EQ(requests.size(), 2u);
        requests[0](false);
        EXPECT_EQ(HintedLetters(), 0);
        requests[1](true);
    });
    Lexicrest::LC_AdsEvents::OnShowRewardedVideoEvent.Remove(token);
    EXPECT_EQ(HintedLetters(), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "video_ad_request"), 2);
    // Both requests are reported, but only the watched video counts as an impression.
    EXPECT_EQ(std::count(events.begin(), events.end(), "video_ad_impression"), 1);
    // The default balance is untouched, since this hint is paid for with the video.
    EXPECT_EQ(game->Coins(), 500);
}

} // namespace
} // namespace wordgame_test
