#include "GameFixture.h"

#include "engine/storage/PlayerPrefs.h"
#include "game/character/CharacterControls.h"
#include "game/character/camera/CameraController.h"
#include "game/core/GameConst.h"
#include "game/core/GameDataController.h"
#include "game/dayloop/ui/DayCompletedView.h"
#include "game/salon/unlocks/ToolsUnlockRefs.h"
#include "game/salon/unlocks/ToolsUnlockView.h"

#include <set>

namespace
{
using engine::PlayerPrefs;

class Road : public GameFixture
{
protected:
    // From the lobby's start button to the post's done button: each tool is completed once it
    // has come out, and the customer's tools are recorded in the order they came.
    void PlayLevel(std::vector<ToolType>& shown)
    {
        ASSERT_NO_FATAL_FAILURE(ServeByCues([&] { shown.push_back(Gameplay()->CurrentToolType()); }));
        ASSERT_TRUE(StepUntil([&] { return !Shown(Post()->m_DoneButton.Get()); }, 1.0));
    }
};

TEST_F(Road, FromLaunchToTheEndOfTheFirstDayAndBackToTheThirdCustomer)
{
    ASSERT_TRUE(Launch());
    InstallCueProcedures();
    GameDataController* data = Manager()->m_GameData.Get();
    EXPECT_EQ(data->m_LevelNumber, 1);
    EXPECT_TRUE(Manager()->m_Character && Manager()->m_Character->ActiveInHierarchy()) << "the first customer waits in the chair";

    std::vector<ToolType> shown;
    PlayLevel(shown);
    EXPECT_EQ(shown, (std::vector<ToolType>{ToolType::Tool1, ToolType::Tool5}));
    EXPECT_EQ(PlayerPrefs::GetInt("GameLevelNumber", 0), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("Cash", 0), 85);

    // The first level end reveals the trimmers; Skip goes on.
    ToolsUnlockRefs* reveal = Manager()->m_ToolsUnlock->m_Refs.Get();
    ASSERT_TRUE(StepUntil([&] { return Shown(reveal->m_SkipButton.Get()); }, 6.0));
    Tap(reveal->m_SkipButton.Get());

    // The next customer sits down once the first one has walked out.
    ASSERT_TRUE(StepUntil([&] { return StartButtonShown(); }, 10.0));
    EXPECT_EQ(data->m_LevelNumber, 2);
    // Beside her, the container holds the floor space of the customers' shadow.
    EXPECT_EQ(World()->m_CharactersContainer->ChildCount(), 2) << "only the new customer is left";

    shown.clear();
    PlayLevel(shown);
    EXPECT_EQ(shown, (std::vector<ToolType>{ToolType::Tool5, ToolType::Tool6}));

    // The day's last customer walks out, the salon comes back and the day-complete screen opens.
    DayCompletedView* dayComplete = Manager()->m_DayCompletedView.Get();
    ASSERT_TRUE(StepUntil([&] { return dayComplete->m_UIObject->GetGameObject()->ActiveSelf(); }, 10.0));
    EXPECT_FALSE(StartButtonShown());
    EXPECT_TRUE(Manager()->cameraController->isSaloonView);
    EXPECT_EQ(PlayerPrefs::GetInt("GameLevelNumber", 0), 3);
    EXPECT_EQ(PlayerPrefs::GetInt("Cash", 0), 175);
    EXPECT_EQ(PlayerPrefs::GetInt("DayCompleteTipCash", 0), 175);
    EXPECT_EQ(PlayerPrefs::GetInt("EarnedLevelCash", 0), 90);
    const int thirdCustomer = GameConst::m_PickAvatar;

    Relaunch();
    PrepareFolder();
    ASSERT_TRUE(Launch());
    EXPECT_EQ(Manager()->m_GameData->m_LevelNumber, 3);
    EXPECT_FALSE(Manager()->isVIPLevel);
    EXPECT_EQ(GameConst::m_PickAvatar, thirdCustomer) << "level 3's customer is a fixed look";
    EXPECT_EQ(GameConst::m_PickAvatar, Manager()->InitialCharaters[2]);
    EXPECT_EQ(PlayerPrefs::GetInt("Cash", 0), 175);
}
} // namespace
