/*
 * Checks what a finished level pays, what the shop sells, which customer and day a level gets, and
 * which of the competing level endings runs. One fixture launches the game and reads back both the
 * live game data and the stored preferences; a second builds on it with a timed run of the
 * post-level sequence; a third has a bare manager with hand-made level records. In the launched
 * tests control goes from LevelCompleted, after which the rewards stand on the level-end view, to
 * StartPostLevelEndSequence, which pays them and leads to the restart.
 */
#include "GameFixture.h"

#include "engine/storage/PlayerPrefs.h"
#include "game/core/GameConst.h"
#include "game/core/GameDataController.h"
#include "game/dayloop/ui/DayCompletedView.h"
#include "game/salon/gifts/GiftPackView.h"
#include "game/salon/unlocks/ToolsUnlockView.h"

#include <optional>
#include <set>

namespace
{
using engine::PlayerPrefs;

class DayLoop : public GameFixture
{
protected:
    // Both flags are static, so they outlive the world of a single test. Resetting them in the
    // destructor also covers a test that a failed ASSERT leaves early.
    ~DayLoop() override
    {
        GameConst::IsDiamondUpgradesMetaFile = false;
        GameConst::DoChangeLevel = false;
    }
    GameDataController& Data() const { return *Manager()->m_GameData; }
    // Reads the preference itself and not the copy in the game data, so an expectation on it
    // proves that the value was saved.
    int Stored(const char* key, int fallback = 0) const { return PlayerPrefs::GetInt(key, fallback); }
};

TEST_F(DayLoop, TheFirstLevelPays85AndAVipCustomerPaysTheLevelCashAndFourTimesItMore)
{
    ASSERT_TRUE(Launch());
    Manager()->LevelCompleted(1.f);
    EXPECT_EQ(Stored("EarnedLevelCash"), 85);
    EXPECT_EQ(Stored("DayCompleteTipCash"), 85) << "the jar grows with every normal level";
    EXPECT_EQ(Manager()->m_LevelEnd->m_LevelCashReward, 85);
    Manager()->StartPostLevelEndSequence(true);
    EXPECT_EQ(Stored("Cash"), 85) << "paid at done";

    // A VIP customer: the first one after launch never is, so the next load brings her.
    PlayerPrefs::SetInt("EarnedLevelCash", 100);
    PlayerPrefs::SetInt("Cash", 0);
    PlayerPrefs::SetInt("GameLevelNumber", 13);
    // Cash and level number were just changed in the preferences, past the live data, so both are
    // loaded again before the next level is set up.
    Data().LoadCash();
    Data().LoadNumberLevel();
    Manager()->m_Gameplay->ResetGame();
    Manager()->LoadGame();
    ASSERT_TRUE(Manager()->isVIPLevel);
    // The load raises the stored level cash by 5, from 100 to 105, and the bonus is four times the
    // new figure: 4 x 105 = 420.
    EXPECT_EQ(Stored("EarnedLevelCash"), 105);
    EXPECT_EQ(Data().VIPCustomerCashBonus, 420);
    Manager()->LevelCompleted(1.f);
    EXPECT_EQ(Stored("DayCompleteTipCash"), 85) << "never for a VIP";
    EXPECT_EQ(Manager()->m_LevelEnd->m_LevelCashReward, 105);
    EXPECT_EQ(Manager()->m_LevelEnd->m_VIPBonusCashReward, 420);
    EXPECT_TRUE(GameConst::CanPlayVipParticles);

    // The same completed customer is paid twice, once per mode. Each pass adds 105 + 420 = 525 to
    // the balance read just before it; the 12 diamonds come on top in diamond mode alone.
    for (const bool diamondMode : {false, true})
    {
        SCOPED_TRACE(diamondMode);
        GameConst::IsDiamondUpgradesMetaFile = diamondMode;
        const int cash = Stored("Cash"), diamonds = Data().Diamonds();
        Manager()->StartPostLevelEndSequence(true);
        EXPECT_EQ(Stored("Cash"), cash + 525);
        EXPECT_EQ(Data().Diamonds(), diamonds + (diamondMode ? 12 : 0));
    }
}

TEST_F(DayLoop, TheShopStopsAtLevelEightAndWhenItsRowsRunOut)
{
    ASSERT_TRUE(Launch());
    MainMenuView* lobby = Manager()->m_MainMenuView.Get();
    const std::vector<ShopModel> tableRows = lobby->m_ShopUpgrades;
    // The cases below rest on this length: shop level 7 points at the last of the eight rows, and
    // a list of ten needs two made-up ones.
    ASSERT_EQ(tableRows.size(), 8u);
    struct Case
    {
        const char* what;
        size_t rows;
        int shopLevel;
        bool bought;
        bool buttonShown;
    };
    // Reaching level 8 and running out of rows both stop the purchase, but only running out hides
    // the button. The second and third cases, both at level 8, show that difference.
    const Case cases[] = {
        {"a row left below level 8", 10, 7, true, true},
        {"level 8 with rows left", 10, 8, false, true},
        {"every row bought", 8, 8, false, false},
        {"a short list bought out", 3, 3, false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Each case starts from the table again, so the rows added or cut for the one before leave
        // no trace.
        lobby->m_ShopUpgrades = tableRows;
        while (lobby->m_ShopUpgrades.size() < c.rows)
            lobby->m_ShopUpgrades.push_back({int(lobby->m_ShopUpgrades.size()), 5000});
        lobby->m_ShopUpgrades.resize(c.rows);
        // A case that sells out hides the button, so it has to be shown again before the next one.
        Lobby()->m_UpgradeBtn->SetActive(true);
        // SaveCash takes a change and not a balance: the difference brings the cash to exactly
        // 100000, whatever the case before left.
        Data().SaveCash(100000 - Data().m_Cash);
        Data().SaveShopLevel(c.shopLevel);
        // The shop level is also the index of the next row to buy. Level 7 reads the eighth row,
        // while level 3 of a three-row list has none and costs 0. Level 8 of ten rows still quotes
        // the 5000 of an added row, although the purchase is refused.
        const int price = c.shopLevel < int(c.rows) ? lobby->m_ShopUpgrades[size_t(c.shopLevel)].m_shopPrice : 0;
        EXPECT_EQ(Manager()->ShopUpgradeCost(), price);
        Manager()->UpdateShopLevel();
        EXPECT_EQ(Data().LoadShopLevel(), c.shopLevel + (c.bought ? 1 : 0));
        EXPECT_EQ(Data().m_Cash, 100000 - (c.bought ? price : 0));
        EXPECT_EQ(Lobby()->m_UpgradeBtn->ActiveSelf(), c.buttonShown);
    }
}

// The manager and its game data alone, with ten normal and six VIP looks (no templates).
class Picks : public ::testing::Test
{
protected:
    // The world member is declared before the pointers and exists by the time this body creates
    // objects. The looks are default entries, since the picks depend on how many there are.
    Picks()
    {
        engine::GameObject* object = engine::GameObject::Create("GameManager");
        manager = object->AddComponent<GameManager>();
        data = object->AddComponent<GameDataController>();
        manager->m_GameData = data;
        auto normal = std::make_shared<CharactersData>();
        normal->characterTones.resize(10);
        auto vip = std::make_shared<CharactersData>();
        vip->characterTones.resize(6);
        manager->m_CharacterInfo = normal;
        manager->m_VIPCharacterInfo = vip;
    }
    void Level(int number, std::vector<ToolType> tools)
    {
        // The live data and a fresh record get the same number here; a test that needs them to
        // differ changes one afterwards.
        data->m_LevelNumber = number;
        data->m_LevelData = std::make_shared<LevelData>();
        data->m_LevelData->m_LevelNumber = number;
        data->m_LevelData->m_Tools = std::move(tools);
    }

    engine::TestWorld world;
    GameManager* manager = nullptr;
    GameDataController* data = nullptr;
};

TEST_F(Picks, TheFirstFiveLevelsHaveTheirOwnCustomersUnlessMakeUpNeedsAnother)
{
    struct Case
    {
        int level;
        std::vector<ToolType> tools;
        std::optional<int> customer; // none: any of the first six
    };
    // Looks count from 0, so the first six are 0 to 5. Level 4 has look 6 of its own, outside that
    // range, so Tool2 or Tool8 turns it into a draw from the first six. Levels 3 and 5 keep their
    // customers with those tools, because 5 and 0 are in range.
    const Case cases[] = {
        {1, {ToolType::Tool1, ToolType::Tool5}, 1},
        {2, {ToolType::Tool5, ToolType::Tool6}, 2},
        {3, {ToolType::Tool8}, 5},
        {4, {ToolType::Tool1, ToolType::Tool3}, 6},
        {4, {ToolType::Tool2}, std::nullopt},
        {4, {ToolType::Tool8}, std::nullopt},
        {5, {ToolType::Tool2}, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.level);
        // Some cases are random draws, so each is repeated: a single pick could land in range by
        // luck.
        for (int draw = 0; draw < 20; ++draw)
        {
            Level(c.level, c.tools);
            manager->PickCharacter();
            if (c.customer)
                EXPECT_EQ(GameConst::m_PickAvatar, *c.customer);
            else
                EXPECT_LE(GameConst::m_PickAvatar, 5);
        }
    }
    // Past level 5 any look comes, and make-up still keeps to the first six.
    std::set<int> seen;
    // If the ten looks are equally likely, the chance that 200 draws miss one is about 10 x
    // 0.9^200, below one in a hundred million. The make-up picks are checked but not collected.
    for (int draw = 0; draw < 200; ++draw)
    {
        Level(7, {ToolType::Tool1});
        manager->PickCharacter();
        seen.insert(GameConst::m_PickAvatar);
        Level(7, {ToolType::Tool8});
        manager->PickCharacter();
        EXPECT_LE(GameConst::m_PickAvatar, 5);
    }
    EXPECT_EQ(seen.size(), 10u);

    manager->isVIPLevel = true;
    // VIP looks go round in order as (number - 1) modulo 6: 6 gives look 5, 7 starts again at 0
    // and 8 gives 1.
    for (const auto& [vipNumber, look] : {std::pair{1, 0}, std::pair{6, 5}, std::pair{7, 0}, std::pair{8, 1}})
    {
        data->m_VIPLevelNumber = vipNumber;
        manager->PickCharacter();
        EXPECT_EQ(GameConst::m_PickAvatar, look) << vipNumber;
    }
}

TEST_F(Picks, DaysFollowTheTableAndKeepFiveLevelsPastIt)
{
    // From level 3 on these pairs equal level / 5 + 2 in whole numbers: 14 gives 2 + 2 = 4, 319
    // gives 63 + 2 = 65 and 320 gives 64 + 2 = 66. Levels 1 and 2 both belong to day 1.
    const std::pair<int, int> cases[] = {{1, 1}, {2, 1}, {3, 2}, {14, 4}, {15, 5}, {314, 64}, {315, 65}, {319, 65}, {320, 66}};
    for (const auto& [level, day] : cases)
    {
        Level(level, {});
        EXPECT_EQ(manager->GetDay(), day) << level;
        EXPECT_EQ(MainMenuView::GetDay(level), day) << level;
    }
    // A VIP record carries the VIP number; her day is the stored level's.
    Level(15, {});
    manager->isVIPLevel = true;
    // The two numbers now disagree on purpose: the record's 2 would give day 1, the stored level
    // 15 gives day 5.
    data->m_LevelData->m_LevelNumber = 2;
    EXPECT_EQ(manager->GetDay(), 5);
}

class Branches : public DayLoop
{
protected:
    // The post-level-end sequence for the customer just completed; the seconds until the
    // restart closes the post, when it restarts on its own.
    std::optional<double> Run(const char* logLine)
    {
        // A negative time marks a post that has not closed yet; the step loop and the result both
        // test for it.
        double closed = -1.0;
        const int token = Manager()->m_LevelEnd->m_OnMenuClose.Add([&] { closed = engine::Time::SecondsAsDouble(); });
        const double start = engine::Time::SecondsAsDouble();
        // Emptied so that the expected line can come only from this run.
        TestWorld().Log().Clear();
        Manager()->StartPostLevelEndSequence(true);
        EXPECT_TRUE(TestWorld().Log().Contains(logLine)) << logLine;
        // The limit of 3.5 s leaves room for the longest delay expected, 2.6 s. A post still open
        // by then is taken to be waiting for the player.
        StepUntil([&] { return closed >= 0.0; }, 3.5);
        // The listener refers to a local variable, so it has to go before this function returns.
        Manager()->m_LevelEnd->m_OnMenuClose.Remove(token);
        if (closed < 0.0)
            return std::nullopt;
        return closed - start;
    }
    // The level being played brings a gift box.
    void OfferGift()
    {
        // The gift is filed under the level in play at the time of the call, so call this once the
        // wanted level is loaded.
        Manager()->m_GiftPackView->m_GiftData[Data().m_LevelData->m_LevelNumber] = GiftData{};
        PlayerPrefs::SetInt("ToolUnlocked0", 1);
    }
};

TEST_F(Branches, TheFirstBranchThatAppliesRunsWithItsRestartDelay)
{
    ASSERT_TRUE(Launch());
    ToolsUnlockView* tools = Manager()->m_ToolsUnlock.Get();
    GiftPackView* gift = Manager()->m_GiftPackView.Get();

    // VIP, gift and a full tool percentage all apply together here, so the order of the branches
    // decides. The steps below take away the winner each time: VIP, day end, tool unlock, gift,
    // with the normal end last.
    Manager()->isVIPLevel = true;
    OfferGift();
    tools->currentToolsPercentage = 100.f;
    // A run that never closes counts as -1, far outside the tolerance, so it fails just as a wrong
    // delay would.
    EXPECT_NEAR(Run("VIP Level End").value_or(-1.0), 0.5, 0.04);
    // The next part edits the level in play, so it first waits until the restart has brought the
    // lobby back.
    ASSERT_TRUE(StepUntil([&] { return StartButtonShown(); }));

    Data().m_LevelData->m_IsDayComplete = true;
    Manager()->isVIPLevel = false;
    OfferGift();
    tools->currentToolsPercentage = 100.f;
    EXPECT_NEAR(Run("Day complete Level End").value_or(-1.0), 2.6, 0.04) << "never the unlock or the gift";
    EXPECT_FALSE(tools->m_UIObject->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(gift->m_UIObject->GetGameObject()->ActiveSelf());
    ASSERT_TRUE(StepUntil([&] { return Manager()->m_DayCompletedView->m_UIObject->GetGameObject()->ActiveSelf(); }));

    Data().m_LevelData->m_IsDayComplete = false;
    OfferGift();
    tools->currentToolsPercentage = 100.f;
    EXPECT_FALSE(Run("Tool Unlocks Level End")) << "the reveal screen waits for its answer";
    EXPECT_TRUE(tools->m_UIObject->GetGameObject()->ActiveSelf());
    double closed = -1.0;
    Manager()->m_LevelEnd->m_OnMenuClose.Add([&] { closed = engine::Time::SecondsAsDouble(); });
    const double skipped = engine::Time::SecondsAsDouble();
    tools->m_PlayToolCabinetAnimation.Invoke(false);
    ASSERT_TRUE(StepUntil([&] { return closed >= 0.0; }));
    EXPECT_NEAR(closed - skipped, 0.75, 0.04) << "skipping the reveal";
    // Dropped so that later restarts no longer write to this variable; the gift box part adds its
    // own listener.
    Manager()->m_LevelEnd->m_OnMenuClose.RemoveAllListeners();
    tools->Hide();

    // A gift level ends normally while no unlocked tool has a locked skin; with one the box comes.
    tools->currentToolsPercentage = 0.f;
    OfferGift();
    PlayerPrefs::SetInt("ToolUnlocked0", 0);
    // This answers true although the run below ends as a normal level: the level's gift alone does
    // not bring the box.
    EXPECT_TRUE(gift->ShowGiftPackScreen());
    EXPECT_NEAR(Run("Normal Level End").value_or(-1.0), 0.5, 0.04);
    EXPECT_FALSE(gift->m_UIObject->GetGameObject()->ActiveSelf());
    ASSERT_TRUE(StepUntil([&] { return StartButtonShown(); }));
    OfferGift();
    EXPECT_FALSE(Run("Gift Pack Level End")) << "the gift box waits for its answer";
    EXPECT_TRUE(gift->m_UIObject->GetGameObject()->ActiveSelf());

    // Closing the gift box restarts after the minimum delay.
    Manager()->m_LevelEnd->m_OnMenuClose.Add([&] { closed = engine::Time::SecondsAsDouble(); });
    closed = -1.0;
    const double declined = engine::Time::SecondsAsDouble();
    gift->OnCloseButtonClickEvent.Invoke();
    ASSERT_TRUE(StepUntil([&] { return closed >= 0.0; }));
    EXPECT_NEAR(closed - declined, 0.5, 0.04);
}

TEST_F(DayLoop, AReplayKeepsTheStoredLevelCallsNoVipAndEndsNoDay)
{
    // Stored before the launch, so the game itself starts out on level 12 with VIP number 3.
    PlayerPrefs::SetInt("GameLevelNumber", 12);
    PlayerPrefs::SetInt("GameVIPLevelNumber", 3);
    ASSERT_TRUE(Launch());
    InstallCueProcedures();
    for (const int replayed : {5, 9, 2})
    {
        SCOPED_TRACE(replayed);
        const int cash = Stored("Cash");
        // Set anew on each pass, because the restart that ended the last one went back to the
        // stored level.
        GameConst::DoChangeLevel = true;
        GameConst::ReplayLevelNumber = replayed;
        Manager()->SelectLevel();
        EXPECT_EQ(Data().m_LevelNumber, replayed);
        EXPECT_FALSE(Manager()->isVIPLevel);
        EXPECT_FALSE(Data().m_LevelData->m_IsDayComplete);
        // Both must hold the very same record, not equal copies, or gameplay would go on with
        // another level than the one selected.
        EXPECT_EQ(Manager()->m_Gameplay->m_LevelData, Data().m_LevelData);
        Manager()->LevelCompleted(1.f);
        // Even this explicit update leaves both stored numbers alone during a replay, while the
        // cash is still paid below.
        Manager()->UpdateLevelNumber();
        EXPECT_EQ(Stored("GameLevelNumber"), 12);
        EXPECT_EQ(Stored("GameVIPLevelNumber"), 3);
        TestWorld().Log().Clear();
        Manager()->StartPostLevelEndSequence(true);
        EXPECT_TRUE(TestWorld().Log().Contains("Normal Level End"));
        EXPECT_GT(Stored("Cash"), cash);
        ASSERT_TRUE(StepUntil([&] { return StartButtonShown(); }));
        EXPECT_EQ(Data().m_LevelNumber, 12) << "the stored level comes back";
    }
}
} // namespace
