/*
 * Tests the player's saved progress and the choice of the next level. The fixture registers a
 * small level table as a text resource and links a GameManager and a GameDataController on one
 * object; Initialize then reads the table and the stored values. Progress passes through
 * PlayerPrefs, so a second controller can read what the first one saved. LoadLevelData decides
 * between a normal and a VIP customer, reports it in the manager's isVIPLevel and leaves the level
 * in m_LevelData. Some state sits in GameConst statics, which the fixture resets after each test.
 */
#include "MetaTables.h"

#include "engine/object/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/Resources.h"
#include "engine/testing/TestWorld.h"
#include "game/content/CustomerLooks.h"
#include "game/core/GameConst.h"
#include "game/core/GameDataController.h"
#include "game/dayloop/GameLevelGenerator.h"
#include "game/dayloop/GameManager.h"

#include <gtest/gtest.h>

namespace
{
using engine::PlayerPrefs;

// Three authored levels, the tools of the first two out of play order; two unlock rows.
std::string ThreeLevelTable()
{
    // The last column lists tools by zero-based number, so 10;0;6 means Tool11, Tool1 and Tool7.
    // The unlock rows count the same way: 3 is Tool4 and 4 is Tool5. Both sets of rows are out of
    // order on purpose, so that the sorting shows.
    auto blocks = MinimalBlocks();
    blocks[0].rows = {"1,1,1,-1,1,1,1,1,1,-,1,10;0;6", "2,2,-1,-1,2,2,2,2,2,-,2,7;4", "3,3,1,1,3,3,3,3,3,-,3,5"};
    blocks[3].rows = {"3,FACE MASK,12", "4,WAX STRIP,2"};
    return JoinBlocks(blocks);
}

class GameDataTest : public testing::Test
{
protected:
    GameDataTest()
    {
        // The table has to be registered before a test calls Initialize, which loads it. The
        // members are built before this body runs, so m_World already exists when the objects are
        // created.
        engine::Resources::RegisterText("Files/ControlMetaData", ThreeLevelTable());
        engine::GameObject* object = engine::GameObject::Create("GameManager");
        m_Manager = object->AddComponent<GameManager>();
        m_Data = object->AddComponent<GameDataController>();
        m_Manager->m_GameData = m_Data;
        m_Manager->m_CharacterInfo = CustomerLooks::Normal();
        m_Manager->m_VIPCharacterInfo = CustomerLooks::Vip();
    }
    ~GameDataTest() override
    {
        // The registered text and the GameConst values outlive the fixture, so a replay or gender
        // left behind would reach the next test.
        engine::Resources::Clear();
        GameConst::DoChangeLevel = false;
        GameConst::ReplayLevelNumber = -1;
        GameConst::IsMaleCharacter = false;
    }

    // What the game manager does between customers: a VIP customer leaves the level number,
    // a normal one advances it.
    void FinishLevel()
    {
        if (m_Manager->isVIPLevel)
            m_Data->SaveNumberVIPLevel();
        else
            m_Data->SaveNumberLevel(m_Data->m_LevelNumber + 1);
    }

    engine::TestWorld m_World;
    GameManager* m_Manager = nullptr;
    GameDataController* m_Data = nullptr;
};

TEST_F(GameDataTest, FreshStoreDefaults)
{
    m_Data->Initialize();
    // The shop level has a load call of its own, made after Initialize.
    m_Data->LoadShopLevel();
    EXPECT_EQ(m_Data->m_LevelNumber, 1);
    EXPECT_EQ(m_Data->m_VIPLevelNumber, 1);
    EXPECT_EQ(m_Data->m_Cash, 0);
    EXPECT_EQ(m_Data->Diamonds(), 5);
    EXPECT_EQ(m_Data->m_ShopLevel, 0);
    EXPECT_EQ(m_Data->EarnedLevelCash(), 80);
    EXPECT_EQ(m_Data->DayCompleteTipCash(), 0);
    EXPECT_EQ(m_Data->GetAttemptNumber(), 0);
    EXPECT_EQ(m_Data->CanShowRatings(), 1);
    EXPECT_EQ(m_Data->EarnedAdsFreeTime(), 0);
    EXPECT_FALSE(m_Data->WordGameUnlocked());
    EXPECT_FALSE(m_Data->WordGameSkipped());
    EXPECT_EQ(m_Data->m_LevelsData.size(), 3u);
}

TEST_F(GameDataTest, ProgressSurvivesALaunch)
{
    m_Data->Initialize();
    m_Data->SaveNumberLevel(17);
    m_Data->SaveNumberVIPLevel();
    m_Data->SaveCash(340);
    m_Data->AddDiamonds(7);
    m_Data->SaveShopLevel(3);
    m_Data->SetEarnedLevelCash(95);
    m_Data->SetDayCompleteTipCash(260);
    // This must come after SaveNumberLevel, which sets the attempts back to 0; the other way round
    // the count of 1 expected below would be lost.
    m_Data->IncrementAttemptNumber();
    m_Data->SetAdsFreeTime(40);
    m_Data->SaveWordGameUnlocked(true);
    m_Data->SaveWordGameSkipped(true);

    PlayerPrefs::Reopen();
    // A new controller without a game object shares no members with m_Data, so the values it
    // reports must come from the store.
    GameDataController next;
    next.Initialize();
    next.LoadShopLevel();
    EXPECT_EQ(next.m_LevelNumber, 17);
    EXPECT_EQ(next.m_VIPLevelNumber, 2);
    EXPECT_EQ(next.m_Cash, 340);
    // The 5 diamonds of a fresh store plus the 7 added.
    EXPECT_EQ(next.Diamonds(), 12);
    EXPECT_EQ(next.m_ShopLevel, 3);
    EXPECT_EQ(next.EarnedLevelCash(), 95);
    EXPECT_EQ(next.DayCompleteTipCash(), 260);
    EXPECT_EQ(next.GetAttemptNumber(), 1);
    EXPECT_EQ(next.EarnedAdsFreeTime(), 40);
    EXPECT_TRUE(next.WordGameUnlocked());
    EXPECT_TRUE(next.WordGameSkipped());
}

TEST_F(GameDataTest, MoneyAndDiamondRules)
{
    m_Data->Initialize();
    // SaveCash adds its argument to the balance and returns the new total: 0 + 100 = 100, then 100
    // - 250 = -150.
    EXPECT_EQ(m_Data->SaveCash(100), 100);
    EXPECT_EQ(m_Data->SaveCash(-250), -150) << "spending has no lower bound";
    EXPECT_EQ(PlayerPrefs::GetInt("Cash"), -150);

    m_Data->DeductDiamonds(3);
    EXPECT_EQ(m_Data->Diamonds(), 2);
    m_Data->DeductDiamonds(10);
    EXPECT_EQ(m_Data->Diamonds(), 0) << "never below zero";
    // The fallback of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(PlayerPrefs::GetInt("UserDiamondsKey", -1), 0);

    m_Data->SetAdsFreeTime(-5);
    EXPECT_EQ(m_Data->EarnedAdsFreeTime(), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("EarnedAdsFreeTime", -1), 0);

    m_Data->IncrementAttemptNumber();
    m_Data->IncrementAttemptNumber();
    EXPECT_EQ(m_Data->GetAttemptNumber(), 2);
    m_Data->SaveNumberLevel(4);
    EXPECT_EQ(m_Data->GetAttemptNumber(), 0) << "a new level starts its attempts again";

    // The bonuses fit a straight climb from 12 at VIP 1 to 31 at VIP 9, cut to whole numbers: VIP
    // 5 is half way at 21.5 and gives 21. From VIP 9 on the bonus stays at 31.
    const std::pair<int, int> bonuses[] = {{1, 12}, {2, 14}, {5, 21}, {9, 31}, {10, 31}, {50, 31}};
    for (const auto& [vip, diamonds] : bonuses)
    {
        m_Data->m_VIPLevelNumber = vip;
        EXPECT_EQ(m_Data->VIPCustomerDiamondBonus(), diamonds) << "VIP " << vip;
    }
}

TEST(GameDataDays, PositionInTheDay)
{
    // The result counts the levels of the current day up to and including this one, and is 0 on
    // the level that ends the day. The first days take 2, 3, 4 and 5 levels, so they end at levels
    // 2, 5, 9 and 14. The 64 listed days end at level 314, and from there (level - 314) % 5 gives
    // the position: 686 % 5 = 1 for level 1000.
    const std::pair<int, int> cases[] = {
        {1, 1}, {2, 0}, {3, 1}, {4, 2}, {5, 0}, {6, 1}, {9, 0}, {10, 1}, {14, 0}, {19, 0}, {313, 4},
        // Past the 64-day list the days keep their last length of five.
        {314, 0}, {315, 1}, {318, 4}, {319, 0}, {320, 1}, {1000, 1}, {100000, 1},
    };
    for (const auto& [level, position] : cases)
        EXPECT_EQ(GameDataController::GetLevelsCompletedForDay(level), position) << "level " << level;
    // Days count from 0, so 63 is the last one in the list; 64 and 5000 lie past its end.
    EXPECT_EQ(GameConst::DayLength(0), 2);
    EXPECT_EQ(GameConst::DayLength(63), 5);
    EXPECT_EQ(GameConst::DayLength(64), 5);
    EXPECT_EQ(GameConst::DayLength(5000), 5);
}

TEST_F(GameDataTest, VipCadenceAndDeferral)
{
    m_Data->Initialize();
    std::vector<int> vipBefore;
    while (m_Data->m_LevelNumber <= 30)
    {
        // After a VIP customer the level number is unchanged, so the next call sees it again and
        // must now give the normal level. If it gave a VIP level once more, this loop would not
        // end.
        m_Data->LoadLevelData();
        if (m_Manager->isVIPLevel)
        {
            vipBefore.push_back(m_Data->m_LevelNumber);
            // A VIP level carries the VIP number, not the number of the normal level it precedes.
            EXPECT_EQ(m_Data->m_LevelData->m_LevelNumber, m_Data->m_VIPLevelNumber);
        }
        else
        {
            EXPECT_EQ(m_Data->m_LevelData->m_LevelNumber, m_Data->m_LevelNumber);
        }
        FinishLevel();
    }
    // Level 24 ends a day, so the VIP customer due before 25 comes before 26.
    EXPECT_EQ(vipBefore, (std::vector<int>{5, 9, 13, 17, 21, 26, 29}));
    // Starts at 1 and rises by one for each of the seven VIP customers above.
    EXPECT_EQ(m_Data->m_VIPLevelNumber, 8);
}

TEST_F(GameDataTest, NoVipCustomerFirstAfterALaunch)
{
    // The value is stored before Initialize reads it. A VIP customer is due before level 13, as
    // the cadence test shows, so a normal level here is due to the fresh launch.
    PlayerPrefs::SetInt("GameLevelNumber", 13);
    m_Data->Initialize();
    m_Data->LoadLevelData();
    EXPECT_FALSE(m_Manager->isVIPLevel);
    EXPECT_EQ(m_Data->m_LevelData->m_LevelNumber, 13);
    m_Data->LoadLevelData(); // the same level number once more, e.g. a restart
    EXPECT_TRUE(m_Manager->isVIPLevel);
}

TEST_F(GameDataTest, AuthoredRowsAreSharedAndSortedIntoPlayOrder)
{
    m_Data->Initialize();
    m_Data->LoadLevelData();
    const LevelDataPtr first = m_Data->m_LevelData;
    EXPECT_EQ(first, m_Data->m_LevelsData[0]) << "the row itself becomes the current level";
    // The row lists Tool11, Tool1, Tool7. The order expected here is that of play, which is
    // neither the table's nor the numeric one.
    EXPECT_EQ(first->m_Tools, (std::vector<ToolType>{ToolType::Tool7, ToolType::Tool1, ToolType::Tool11}));
    EXPECT_FALSE(first->m_IsDayComplete);
    EXPECT_EQ(m_Data->TotalLevels, 3);

    FinishLevel();
    m_Data->LoadLevelData();
    EXPECT_EQ(m_Data->m_LevelData->m_Tools, (std::vector<ToolType>{ToolType::Tool5, ToolType::Tool8}));
    // The first day has two levels, so level 2 closes it and level 1 above does not.
    EXPECT_TRUE(m_Data->m_LevelData->m_IsDayComplete);

    // Past the authored rows the level is generated, with its number and day flag set here.
    m_Data->SaveNumberLevel(4);
    m_Data->LoadLevelData();
    const LevelData& generated = *m_Data->m_LevelData;
    // The search compares pointers: not being found means the level is a new object and not one of
    // the shared rows.
    EXPECT_EQ(std::find(m_Data->m_LevelsData.begin(), m_Data->m_LevelsData.end(), m_Data->m_LevelData),
              m_Data->m_LevelsData.end());
    EXPECT_EQ(generated.m_LevelNumber, 4);
    EXPECT_FALSE(generated.m_IsDayComplete);
    EXPECT_TRUE(std::is_sorted(generated.m_Tools.begin(), generated.m_Tools.end(), [](ToolType a, ToolType b) {
        return GameLevelGenerator::PlayOrderPosition(a) < GameLevelGenerator::PlayOrderPosition(b);
    }));

    // A replay picked in the levels menu takes the replay number once.
    GameConst::DoChangeLevel = true;
    GameConst::ReplayLevelNumber = 2;
    // Reading the number clears the flag, so a later load does not jump back to the replay.
    EXPECT_EQ(m_Data->LoadNumberLevel(), 2);
    EXPECT_FALSE(GameConst::DoChangeLevel);
    m_Data->LoadLevelData();
    EXPECT_EQ(m_Data->m_LevelData, m_Data->m_LevelsData[1]);
}

TEST_F(GameDataTest, VipLevelUsesTheVipCustomersGender)
{
    m_Data->Initialize();
    const auto looks = CustomerLooks::Vip();
    // Two passes over the list cover the wrap-around. VIP numbers start at 1, hence the vip - 1
    // below: with N looks, VIP N + 1 uses the first look again.
    for (int vip = 1; vip <= int(looks->characterTones.size()) * 2; ++vip)
    {
        m_Data->m_VIPLevelNumber = vip;
        m_Data->m_LevelNumber = 30;
        m_Data->LoadVIPLevelData();
        const bool male = looks->characterTones[size_t((vip - 1) % looks->characterTones.size())].IsMale();
        EXPECT_EQ(GameConst::IsMaleCharacter, male) << "VIP " << vip;
        // Even with -7 as argument the answer is that of the current VIP customer.
        EXPECT_EQ(m_Manager->IsMaleVipLevel(-7), male);
        EXPECT_EQ(m_Data->m_LevelData->m_LevelNumber, vip);
        EXPECT_EQ(m_Data->m_LevelData->HasTool(ToolType::Tool1), !male)
            << "women always get the eyebrows; the table gives men no Tool1";
    }
}

TEST_F(GameDataTest, SkinRewardEntriesAndToolNames)
{
    m_Data->Initialize();
    // Loaded sorted by level: wax strip (2) before face mask (12).
    ASSERT_EQ(m_Data->m_toolsUnlockData.size(), 2u);
    EXPECT_EQ(m_Data->m_toolsUnlockData[0].toolType, ToolType::Tool5);

    // With -1 the new entry goes ten levels after the last one, 12 + 10 = 22, and the 12 is stored
    // as the last unlock level. The name passed in is not used; it is looked up from the tool.
    m_Data->AddSkinToToolsUnlock(ToolType::Tool5, "ignored", -1);
    EXPECT_EQ(m_Data->m_toolsUnlockData.back().unlockAtLevel, 22);
    EXPECT_EQ(m_Data->m_toolsUnlockData.back().toolName, "WAX STRIP");
    EXPECT_EQ(PlayerPrefs::GetInt(GameConst::SKIN_LAST_UNLOCKED_AT), 12);

    // A given level first moves the last entry, here from 22 to 25. The new entry then follows at
    // 25 + 10 = 35, and 25 is what gets stored.
    m_Data->AddSkinToToolsUnlock(ToolType::Tool9, "ignored", 25);
    EXPECT_EQ(m_Data->m_toolsUnlockData[2].unlockAtLevel, 25) << "the last entry moves to the given level";
    EXPECT_EQ(m_Data->m_toolsUnlockData.back().unlockAtLevel, 35);
    EXPECT_EQ(m_Data->m_toolsUnlockData.back().toolName, "");
    EXPECT_EQ(PlayerPrefs::GetInt(GameConst::SKIN_LAST_UNLOCKED_AT), 25);

    EXPECT_EQ(m_Data->GetNameForTool(ToolType::Tool4), "FACE MASK");
    // No unlock row names Tool1, so this name does not come from the table. Tool2 has neither a
    // row nor such a name and gives an empty text.
    EXPECT_EQ(m_Data->GetNameForTool(ToolType::Tool1), "TRIMMERS");
    EXPECT_EQ(m_Data->GetNameForTool(ToolType::Tool2), "");

    GameDataController empty; // no table loaded
    empty.AddSkinToToolsUnlock(ToolType::Tool1, "", -1);
    // Without an earlier entry the count starts from 0, so the first reward lands at level 10.
    EXPECT_EQ(empty.m_toolsUnlockData.at(0).unlockAtLevel, 10);
}

TEST_F(GameDataTest, BackgroundChangesEveryThreeToSixCalls)
{
    // The interval is random, so one round would prove little.
    for (int round = 0; round < 50; ++round)
    {
        // The count includes the call that returns true. Three to six calls answer false before
        // it, which makes four to seven in all.
        int calls = 1;
        while (!m_Data->UpdateEnvBG())
            ++calls;
        EXPECT_GE(calls, 4);
        EXPECT_LE(calls, 7);
        EXPECT_EQ(m_Data->updateBGCounter, 0);
    }
}
} // namespace
