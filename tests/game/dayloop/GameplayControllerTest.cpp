/*
 * Plays short levels made of chosen tools and checks how the gameplay controller moves from tool
 * to tool and on to the post. The fixture launches the game, swaps in a level record of its own
 * and listens to two reports, tool shown and tool completed, which the tests count. Tests wait
 * until a tool is ready, complete, skip or reset it, and then step the time to see that a
 * hand-over happens exactly once or not at all. The last two tests cover the accessory offer, and
 * the guides and progress kept for each tool.
 */
#include "GameFixture.h"

#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/character/CharacterControls.h"
#include "game/core/GameConst.h"
#include "game/core/GameDataController.h"
#include "game/dayloop/progress/LevelProgress.h"
#include "game/dayloop/progress/LevelProgressHandlerV2.h"
#include "game/dayloop/progress/ProgressCellV2.h"
#include "game/dayloop/ui/GameplayView.h"
#include "game/salon/accessories/AccessoriesView.h"

namespace
{
class Controller : public GameFixture
{
protected:
    // The lobby's customer with a level of exactly these tools, in play; the reports counted.
    void Play(std::vector<ToolType> tools, int levelNumber = 3)
    {
        // The record has to be swapped before LoadGame so that the level is built from these
        // tools. Listeners are added on each call, so a second Play in one test would count every
        // report twice.
        GameDataController* data = Manager()->m_GameData.Get();
        data->m_LevelNumber = levelNumber;
        data->m_LevelData = std::make_shared<LevelData>();
        data->m_LevelData->m_LevelNumber = levelNumber;
        data->m_LevelData->m_Tools = std::move(tools);
        Gameplay()->OnToolShownReport.Add([this](ToolType tool) { shown.push_back(tool); });
        Gameplay()->OnToolCompletedReport.Add([this](ToolType) { ++handOvers; });
        Gameplay()->LoadGame();
        Gameplay()->StartGame();
    }
    // The launch is here and not in a constructor because ASSERT needs a function that returns
    // void. If it fails, the test body is not run.
    void SetUp() override
    {
        ASSERT_TRUE(Launch());
        InstallCueProcedures();
    }
    // Steps until the tool at `index` of the level is out and ready for the player.
    CueTool* WaitForTool(size_t index)
    {
        // The count of reports keeps the outgoing tool from being taken for the next one: index 1
        // needs two reports, so a first tool that is still current does not pass. A timeout gives
        // null, which the callers assert on.
        const bool ready = StepUntil([&] {
            CueTool* cue = CurrentCue();
            return shown.size() > index && cue && cue->isAllSet;
        }, 3.0);
        return ready ? CurrentCue() : nullptr;
    }
    bool PostShown() const { return Manager()->m_LevelEnd->m_UIObject->GetGameObject()->ActiveSelf(); }
    bool HudShown() const { return Manager()->m_GamePlayView->GetGameObject()->ActiveSelf(); }

    std::vector<ToolType> shown;
    int handOvers = 0;
};

TEST_F(Controller, AOneToolLevelEndsASecondAfterItsToolWithoutAHandOver)
{
    Play({ToolType::Tool4});
    EXPECT_TRUE(HudShown());
    TestWorld().StepSeconds(0.45f);
    EXPECT_TRUE(shown.empty()) << "the first tool comes 0.5 s after the start";
    CueTool* cue = WaitForTool(0);
    ASSERT_TRUE(cue);
    EXPECT_EQ(Manager()->m_GamePlayView->m_NextButtonText->GetText(), "NEXT") << "no tool number on the Next button";
    cue->Complete();
    EXPECT_FALSE(HudShown());
    // The two steps, 0.9 s and then 1.1 s after the completion, close in on the one-second wait
    // from both sides.
    TestWorld().StepSeconds(0.9f);
    EXPECT_FALSE(PostShown());
    TestWorld().StepSeconds(0.2f);
    EXPECT_TRUE(PostShown());
    EXPECT_EQ(shown.size(), 1u);
    // The completion is still reported once, although no second tool follows it.
    EXPECT_EQ(handOvers, 1);
}

TEST_F(Controller, NextAndACompletionInOneFrameHandOverOnce)
{
    Play({ToolType::Tool1, ToolType::Tool5});
    CueTool* first = WaitForTool(0);
    ASSERT_TRUE(first);
    // No step runs between these two calls, so they fall in one frame and only the first may start
    // the hand-over. The 1.6 s below give a doubled one time to show up.
    Gameplay()->NextButtonClicked();
    first->Complete();
    EXPECT_EQ(handOvers, 1);
    TestWorld().StepSeconds(1.6f);
    EXPECT_EQ(shown, (std::vector<ToolType>{ToolType::Tool1, ToolType::Tool5}));
    EXPECT_EQ(handOvers, 1);
}

TEST_F(Controller, ALateCompletionOfAToolSkippedWithNextSkipsNothing)
{
    Play({ToolType::Tool1, ToolType::Tool5, ToolType::Tool6});
    CueTool* first = WaitForTool(0);
    ASSERT_TRUE(first);
    Gameplay()->EnableNextButton(false);
    Tap(Manager()->m_GamePlayView->m_NextButton.Get());
    CueTool* second = WaitForTool(1);
    ASSERT_TRUE(second);
    // The first tool reports with the second already out. If that counted, the level would move on
    // from Tool5 and the completions would reach 2.
    first->Complete();
    TestWorld().StepSeconds(2.f);
    EXPECT_EQ(Gameplay()->CurrentToolType(), ToolType::Tool5);
    EXPECT_EQ(handOvers, 1);
    second->Complete();
    ASSERT_TRUE(WaitForTool(2));
    EXPECT_EQ(shown, (std::vector<ToolType>{ToolType::Tool1, ToolType::Tool5, ToolType::Tool6}));
}

TEST_F(Controller, AResetRestartsTheToolButIsIgnoredDuringAHandOverAndAfterTheLastTool)
{
    Play({ToolType::Tool1, ToolType::Tool5});
    CueTool* first = WaitForTool(0);
    ASSERT_TRUE(first);
    // Any value other than 0.5 would do here; it shows that the reset puts the meter back.
    Gameplay()->AngarMeter = 3.f;
    Tap(Manager()->m_GamePlayView->m_ResetButton.Get());
    TestWorld().StepSeconds(0.2f);
    EXPECT_EQ(first->resets, 1) << "the trimmer resets too";
    EXPECT_FLOAT_EQ(Gameplay()->AngarMeter, 0.5f);

    first->Complete();
    // The handler is called directly and not through the button, so the refusal has to come from
    // the controller and not from a hidden HUD.
    Gameplay()->ResetButtonClicked();
    EXPECT_EQ(first->resets, 1);
    CueTool* second = WaitForTool(1);
    ASSERT_TRUE(second);
    second->Complete();
    Gameplay()->ResetButtonClicked();
    // The last tool is done and the level is about to end. A reset here must neither restart the
    // tool nor hold back the post.
    EXPECT_EQ(second->resets, 0);
    ASSERT_TRUE(StepUntil([&] { return PostShown(); }, 2.0));
}

TEST_F(Controller, ALevelWithoutToolsIsCompletedAtOnce)
{
    Play({});
    EXPECT_TRUE(TestWorld().Log().Contains(engine::LogType::Warning, "has no tools"));
    ASSERT_TRUE(StepUntil([&] { return PostShown(); }, 1.5));
    EXPECT_TRUE(shown.empty());
}

TEST_F(Controller, AccessoriesAreOfferedOnTheirLevelsOnlyWithTheOfferScreen)
{
    GameManager* manager = Manager();
    // SetUpCharacter works the flag out anew, so the level, the VIP state and the look have to be
    // set before it.
    const auto offered = [&](int level, bool vip, int look) {
        manager->isVIPLevel = vip;
        manager->m_GameData->m_LevelNumber = level;
        GameConst::m_PickAvatar = look;
        Gameplay()->SetUpCharacter();
        return Gameplay()->canShowAccessoryView;
    };
    AccessoriesView* offer = World()->accessoriesView.Get();
    ASSERT_TRUE(offer);
    // Taken away for one check and put back at once, since the rows that follow need the screen.
    World()->accessoriesView = nullptr;
    EXPECT_FALSE(offered(6, false, 0)) << "no offer screen in the scene";
    World()->accessoriesView = offer;
    for (const auto& [level, expected] : {std::pair{2, false}, std::pair{6, true}, std::pair{7, false}, std::pair{10, true},
                                          std::pair{14, true}})
        EXPECT_EQ(offered(level, false, 0), expected) << level;
    // Every second female VIP customer of the run; a man leaves the turn to the next woman.
    EXPECT_FALSE(offered(9, true, 0));
    // The turn is carried from call to call, so the order of these lines matters. Looks 0, 1, 3
    // and 5 are the first to fourth woman, and the second and fourth get the offer. If the man,
    // look 2, took a turn as well, look 5 would be the fifth and get none.
    EXPECT_TRUE(offered(9, true, 1));
    EXPECT_FALSE(offered(9, true, 3));
    EXPECT_FALSE(offered(9, true, 2)) << "a man";
    EXPECT_TRUE(offered(9, true, 5));

    // The offer waits for its answer; skipping ends the level at once.
    for (engine::Transform* customer = World()->m_CharactersContainer.Get(); customer->ChildCount() > 1;)
        engine::Object::DestroyImmediate(customer->GetChild(0)->GetGameObject());
    EXPECT_TRUE(offered(6, false, 0));
    Play({ToolType::Tool4}, 6);
    // Set after Play, so this part does not depend on what loading the level made of the flag.
    Gameplay()->canShowAccessoryView = true;
    CueTool* cue = WaitForTool(0);
    ASSERT_TRUE(cue);
    cue->Complete();
    EXPECT_TRUE(offer->m_UIObject->GetGameObject()->ActiveSelf());
    // Longer than the second after which a level without an offer shows its post, so it is the
    // offer that holds it back.
    TestWorld().StepSeconds(1.5f);
    EXPECT_FALSE(PostShown());
    offer->SkipButtonPressed();
    // No step since the skip: the post has to be up within the same call.
    EXPECT_TRUE(PostShown());
}

TEST_F(Controller, EachToolTurnsOnItsGuideIsRecordedAndMovesTheBar)
{
    Play({ToolType::Tool5, ToolType::Tool6, ToolType::Tool2, ToolType::Tool10});
    CharacterControls* hub = GameConst::CurrentCharacter.Get();
    ASSERT_TRUE(hub);
    LevelProgressHandlerV2* bar = Manager()->m_GamePlayView->levelProgressHandler.Get();
    ASSERT_EQ(bar->Tiles.size(), 4u);
    struct Step
    {
        ToolType tool;
        engine::Ref<engine::GameObject> guide; // the one guide shown, or none
    };
    // The list follows the order of the tools given to Play. A null guide matches none of the
    // three, so for Tool2 all of them must be off.
    const Step steps[] = {
        {ToolType::Tool5, hub->WaxStripGuide},
        {ToolType::Tool6, hub->maskStripGuide},
        {ToolType::Tool2, nullptr},
        {ToolType::Tool10, hub->lipBotoxGuide},
    };
    for (size_t i = 0; i < std::size(steps); ++i)
    {
        SCOPED_TRACE(ToolTypeName(steps[i].tool));
        CueTool* cue = WaitForTool(i);
        ASSERT_TRUE(cue);
        // The key ends in the tool's numeric enum value.
        EXPECT_EQ(engine::PlayerPrefs::GetInt("ToolUnlocked" + std::to_string(int(steps[i].tool)), 0), 1);
        for (const engine::Ref<engine::GameObject>& guide : {hub->WaxStripGuide, hub->maskStripGuide, hub->lipBotoxGuide})
            EXPECT_EQ(guide->ActiveSelf(), guide == steps[i].guide);
        EXPECT_EQ(bar->currentIndex, int(i));
        // The two reports lie on either side of 0.9: 0.4 without completion leaves the cell open,
        // 0.95 with completion ticks it.
        Gameplay()->UpdateCurrentToolProgress(0.4f, false);
        EXPECT_FALSE(bar->Tiles[i]->isComplete);
        Gameplay()->UpdateCurrentToolProgress(0.95f, true);
        EXPECT_TRUE(bar->Tiles[i]->isComplete) << "a completion of 0.9 or more ticks the cell";
        cue->Complete();
    }
    const LevelProgress& record = *Gameplay()->m_CurrentLevelProgress;
    EXPECT_FLOAT_EQ(record.m_EyeMakeupProgress, 0.95f) << "only the eye shadow's progress is kept";
    EXPECT_FLOAT_EQ(record.m_FaceMaskProgress, 0.f);
    // All four tools reported 0.95, but one entry was kept and it weighs 0.05 in the total: 0.95 x
    // 0.05 = 0.0475.
    EXPECT_NEAR(Gameplay()->CalculateLevelProgress(), 0.95f * 0.05f, 1e-6f);
}
} // namespace
