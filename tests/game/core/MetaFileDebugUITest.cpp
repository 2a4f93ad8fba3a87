/*
 * Drives the debug panel through its fields and methods and checks what arrives in the static
 * GameConst values and in the panel's own texts. Those values outlive a test, so the fixture's
 * destructor puts them back. Scene 1 is registered with a counter as its content, so a finished
 * reload shows as gameLoads rising by one.
 */
#include "engine/object/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/testing/TestWorld.h"
#include "game/core/GameConst.h"
#include "game/core/debug/MetaFileDebugUI.h"

#include <gtest/gtest.h>

namespace
{
class MetaFileDebugUITest : public ::testing::Test
{
protected:
    MetaFileDebugUITest()
    {
        engine::SceneManager::Get().RegisterScene(1, "Game", [this](engine::Scene&) { ++gameLoads; });
        panel = engine::GameObject::Create("MetaPanel")->AddComponent<MetaFileDebugUI>();
        // The reloads below replace the scene; this panel watches them.
        engine::Object::DontDestroyOnLoad(panel->GetGameObject());
    }
    ~MetaFileDebugUITest() override
    {
        GameConst::MetaFileName = "ControlMetaData";
        GameConst::IsDiamondUpgradesMetaFile = false;
        GameConst::RingmoorCrossPromoUnlockLevels = {-1};
    }
    engine::TestWorld world;
    MetaFileDebugUI* panel = nullptr;
    int gameLoads = 0;
};

TEST_F(MetaFileDebugUITest, OkStoresTheTypedLevelsShowsThemAndClosesThePanel)
{
    EXPECT_EQ(panel->m_CrossPromoLevelInput, "-1") << "the field starts with the levels in use";
    EXPECT_EQ(panel->m_AbTestFileText, "meta_file_group : -----");
    panel->m_CrossPromoLevelInput = "3,7";
    panel->HidePanel();
    EXPECT_EQ(GameConst::RingmoorCrossPromoUnlockLevels, (std::vector<int>{3, 7}));
    EXPECT_EQ(panel->m_CurrentFileText, " meta_file_group : ControlMetaData\n experiment_group : \n inter_config_key : " +
                                            std::string(GameConst::INTER_CONFIG_KEY) + "\n cross_promo_rq_levels : 3,7");
    EXPECT_FALSE(panel->GetGameObject()->ActiveSelf());

    // HidePanel has closed the panel, so SetActive(true) is a real change from inactive to active,
    // and that change makes the panel read the stored group again.
    engine::PlayerPrefs::SetString("meta_file_group", "B");
    panel->GetGameObject()->SetActive(true);
    EXPECT_EQ(panel->m_AbTestFileText, "meta_file_group : B") << "refreshed when the panel opens";
}

TEST_F(MetaFileDebugUITest, AnUnreadablePieceKeepsTheLevelsAndThePanelOpen)
{
    // A text is taken whole or not at all: "3,x" starts with a good piece, yet the levels stay
    // {-1}. An empty piece fails as well, and the last text is beyond the range of int. "4.5" is
    // refused here although Utils::ToInt would cut it to 4.
    for (const char* typed : {"3,x", "", "3,,7", "4.5", "99999999999"})
    {
        SCOPED_TRACE(typed);
        panel->m_CrossPromoLevelInput = typed;
        panel->HidePanel();
        EXPECT_EQ(GameConst::RingmoorCrossPromoUnlockLevels, (std::vector<int>{-1}));
        EXPECT_TRUE(panel->GetGameObject()->ActiveSelf());
    }
    EXPECT_TRUE(world.Log().Contains(engine::LogType::Error, "\"x\" is not a whole number"));
    // Spaces around a piece and a leading sign are accepted, and the typed order is kept.
    EXPECT_TRUE(panel->SetCrossPromoUnlocksLevel(" 12 , +5,-2"));
    EXPECT_EQ(GameConst::RingmoorCrossPromoUnlockLevels, (std::vector<int>{12, 5, -2}));
}

TEST_F(MetaFileDebugUITest, TheChosenTableDecidesDiamondUpgradesAndReloadsTheGameInTheBackground)
{
    struct Case
    {
        int number;
        const char* file;
        bool diamonds;
    };
    // The order matters. The diamond table comes first, so the later cases show that the flag goes
    // back to false, and ControlMetaData comes last, so its name is the one that must survive the
    // unknown number 7.
    const Case cases[] = {{5, "GemsUpgradeMetaData", true}, {2, "ToolsOrderEyeMakeUpMetaData", false},
                          {6, "PiercingToolMetaData", false}, {1, "ControlMetaData", false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.file);
        const int loadsBefore = gameLoads;
        panel->SetFileNumber(c.number);
        EXPECT_EQ(GameConst::MetaFileName, c.file);
        // rfind with position 0 can only match at the start of the text, so this is a prefix
        // check.
        EXPECT_EQ(panel->m_CurrentFileText.rfind(std::string(" meta_file_group : ") + c.file, 0), 0u);
        panel->ReloadGame();
        EXPECT_EQ(GameConst::IsDiamondUpgradesMetaFile, c.diamonds);
        EXPECT_EQ(gameLoads, loadsBefore) << "not at once";
        // ReloadGame only starts the load; it completes while the world is stepped, within these
        // ten steps.
        world.Step(10);
        EXPECT_EQ(gameLoads, loadsBefore + 1);
    }
    panel->SetFileNumber(7);
    EXPECT_EQ(GameConst::MetaFileName, "ControlMetaData");
    EXPECT_TRUE(world.Log().Contains(engine::LogType::Error, "no table number 7"));
}

} // namespace
