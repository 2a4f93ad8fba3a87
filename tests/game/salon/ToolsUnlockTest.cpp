/*
 * Follows a tool from locked to owned: the progress percentage, the slots set up from the unlock
 * list and the level, the reveal after a level's end, and the cabinet where slots and skins are
 * tapped. The level decides which slots start unlocked, and the reveal's Skip or Unlock button
 * then sends the new tool to its slot. Most tests store their prefs before Launch, or swap the
 * list afterwards and initialize the view again. After a relaunch, views and slots are fetched
 * anew through the fixture.
 */
#include "ProgressionFixture.h"

#include "engine/tween/Tweens.h"
#include "game/dayloop/startup/GameStart.h"

#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/core/GameConst.h"
#include "game/core/GameDataController.h"
#include "game/salon/ToolSkinData.h"

#include <cmath>

namespace
{
using engine::PlayerPrefs;

// The share is (level - prev) / (unlock - prev) times 100, cut to a whole number. Single precision
// shows in the results: 53 of 100 comes out just under 53 and is cut to 52, while 29 of 50 rounds
// to exactly 58, where double precision would give 57.
TEST(ToolsUnlockPercentage, TruncatesTheSinglePrecisionShareAndNeverDividesByZero)
{
    struct Case
    {
        int level, prev, unlock;
        float percent;
    };
    // The result is not capped: level 14 between 5 and 12 is 9/7, so 128. Where the levels do not
    // rise, the plain formula would mislead: level 9 with 8 and 6 would give -50 and level 5 would
    // give 150, yet 100 and 0 are expected.
    const Case cases[] = {
        {29, 0, 50, 58.f}, {53, 0, 100, 52.f}, {3, 0, 7, 42.f}, {1, 0, 5, 20.f}, {8, 5, 12, 42.f}, {7, 5, 12, 28.f},
        {14, 5, 12, 128.f}, // levels that passed without a reveal
        // A table whose levels do not rise: 100 from the entry's level on, 0 before it.
        {6, 6, 6, 100.f}, {5, 6, 6, 0.f}, {9, 8, 6, 100.f}, {5, 8, 6, 0.f},
    };
    for (const Case& c : cases)
    {
        const float p = ToolsUnlockView::Percentage(c.level, c.prev, c.unlock);
        EXPECT_EQ(p, c.percent) << c.level << " of " << c.prev << ".." << c.unlock;
        EXPECT_TRUE(std::isfinite(p));
    }
}

class Unlocking : public ProgressionFixture
{
protected:
    GameDataController& Data() const { return *Manager()->m_GameData; }
    // The list as a downloaded table could have it, and the view set up again from it.
    void UseList(std::vector<ToolUnlockData> list, int level)
    {
        // The list and the level have to be in place before Initialize reads them. The flag is
        // cleared because Launch has already set the view up once. The game must therefore be
        // running when this is called.
        Data().m_toolsUnlockData = std::move(list);
        Data().m_LevelNumber = level;
        Unlocks()->isInitialized = false;
        Unlocks()->Initialize();
    }
};

TEST_F(Unlocking, StartUpShowsAndCountsTheEntriesBeforeTheLevel)
{
    ASSERT_TRUE(Launch());
    ToolsUnlockView* view = Unlocks();
    UseList({{ToolType::Tool5, "WAX", 2}, {ToolType::Tool6, "BLACKHEADS", 5}, {ToolType::Tool4, "MASK", 9}}, 5);
    // Entry 1 unlocks at the level itself: shown unlocked, not counted, and its level end reveals it.
    EXPECT_EQ(view->ToolsUnlocked, 1);
    // At level 5 the entries for levels 2 and 5 are open and the one for level 9 is not.
    EXPECT_TRUE(view->toolsPositions[0]->IsUnlocked);
    EXPECT_TRUE(view->toolsPositions[1]->IsUnlocked);
    EXPECT_FALSE(view->toolsPositions[2]->IsUnlocked);
    EXPECT_EQ(view->toolsPositions[2]->toolObject.Get(), view->toolsPositions[2]->lockIcon->GetTransform()) << "a tap punches the lock icon";
    // Entry 1 is measured from the entry before it: (5 - 2) / (5 - 2) is 100 %.
    view->UpdateToolsProgress();
    EXPECT_EQ(view->currentToolToUnlockIndex, 1);
    EXPECT_EQ(view->currentToolsPercentage, 100.f);

    // At level 8 entry 1 stands at (8 - 5) / (12 - 5), which is 42 %. The last percentage is that
    // of the level before, 2/7 or 28 %, so the two together give the step just gained.
    UseList({{ToolType::Tool5, "WAX", 5}, {ToolType::Tool6, "BLACKHEADS", 12}}, 8);
    view->UpdateToolsProgress();
    EXPECT_EQ(view->currentToolToUnlockIndex, 1);
    EXPECT_EQ(view->currentToolsPercentage, 42.f);
    EXPECT_EQ(view->currentToolLastPercentage, 28.f);

    // Past the end of the list: 0 % and the all-zero record.
    view->currentToolToUnlockIndex = 2;
    view->UpdateToolsProgress();
    EXPECT_EQ(view->currentToolsPercentage, 0.f);
    const ToolUnlockData none = view->CurrentToolToUnlockData();
    // Tool1 is also the trimmers' real type, so the type alone does not mark the empty record; the
    // empty name and the level 0 do.
    EXPECT_EQ(none.toolType, ToolType::Tool1);
    EXPECT_TRUE(none.toolName.empty());
    EXPECT_EQ(none.unlockAtLevel, 0);
}

TEST_F(Unlocking, TrimmerRevealsSkinsAndGiftsGoToTheTrimmerSlotWhoseEntrySlotStaysHidden)
{
    ASSERT_TRUE(Launch());
    ToolsUnlockView* view = Unlocks();
    EXPECT_EQ(view->toolsUnlockDataList.front().toolType, ToolType::Tool1);
    // The trimmers head the list and so take up position 0, but they live in a rack slot of their
    // own. SlotFor has to send them there, or a reveal would fly into a hidden slot.
    EXPECT_FALSE(view->toolsPositions[0]->GetGameObject()->ActiveSelf());
    EXPECT_EQ(view->SlotFor(ToolType::Tool1), view->trimmerRackPositions.Get());
    EXPECT_EQ(view->SlotFor(ToolType::Tool6), view->toolsPositions[2].Get());
    // Every model in the cabinet carries one shadow, the hidden ones too.
    for (ToolRackPosition* slot : {view->trimmerRackPositions.Get(), view->toolsPositions[0].Get(), view->toolsPositions[6].Get()})
        for (engine::Transform* model : {slot->toolSilhouette ? slot->toolSilhouette->GetTransform() : nullptr, slot->subToolObject.Get()})
            if (model)
            {
                // Counts by name, each match adding one. Zero would mean a model was passed over,
                // two that the shadow was added again.
                int shadows = 0;
                for (const auto& child : model->GetGameObject()->Children())
                    shadows += child->Name() == ToolRackPosition::ShadowName;
                EXPECT_EQ(shadows, 1) << model->GetGameObject()->Name();
            }
}

TEST_F(Unlocking, TheFirstLevelEndRevealsTheTrimmersSkipPutsThemAwayAndARelaunchKeepsThem)
{
    ASSERT_TRUE(Launch());
    InstallCueProcedures();
    ToolsUnlockView* view = Unlocks();
    PlayToTheEnd();
    ToolsUnlockRefs* reveal = view->m_Refs.Get();
    ASSERT_TRUE(StepUntil([&] { return Shown(reveal->m_UnlockButton.Get()); }, 10.0));
    // Taken once the reveal's button shows, so the bounds below measure Skip's delay from there:
    // about three to four seconds.
    const double shownAt = engine::Time::SecondsAsDouble();
    EXPECT_EQ(reveal->m_UnlockToolNameText->GetText(), "TRIMMERS");
    ASSERT_TRUE(view->currentUnlockedToolObject);
    EXPECT_EQ(view->currentUnlockedToolObject->GetTransform()->Parent(), reveal->m_IconContainer.Get());
    EXPECT_FLOAT_EQ(view->rotationMultiplier, ToolsUnlockView::StartSpin);
    EXPECT_FALSE(Shown(reveal->m_SkipButton.Get())) << "the spinner stands in for Skip at first";
    ASSERT_TRUE(StepUntil([&] { return Shown(reveal->m_SkipButton.Get()); }, 5.0));
    EXPECT_GE(engine::Time::SecondsAsDouble() - shownAt, 2.9);
    EXPECT_LE(engine::Time::SecondsAsDouble() - shownAt, 4.1);
    EXPECT_FLOAT_EQ(view->rotationMultiplier, ToolsUnlockView::SettledSpin) << "the spin settles";

    // Kept before the tap, because Skip clears the view's pointer. The checks below use it to show
    // that this very object ends up in the slot, and not a copy.
    engine::GameObject* model = view->currentUnlockedToolObject.Get();
    Tap(reveal->m_SkipButton.Get());
    TestWorld().StepSeconds(0.2f); // the button's punch, then its action
    EXPECT_FALSE(view->currentUnlockedToolObject);
    // Skip moves on to the next entry, so the trimmers are not revealed a second time.
    EXPECT_EQ(view->currentToolToUnlockIndex, 1);
    ToolRackPosition* trimmer = view->trimmerRackPositions.Get();
    EXPECT_EQ(model->GetTransform()->Parent(), trimmer->toolAnchor.Get()) << "the trimmers flew into their slot";
    EXPECT_EQ(trimmer->toolSilhouette.Get(), model) << "the flown model is the slot's own";
    // The model hung in the reveal's container until now; its layer has to change along with its
    // parent.
    EXPECT_EQ(model->Layer(), GameConst::SalonLayer());
    EXPECT_FALSE(PlayerPrefs::HasKey(GameConst::SKIN_LAST_UNLOCKED_AT)) << "written only when present";
    ASSERT_TRUE(StepUntil([&] { return StartButtonShown(); }, 10.0));
    EXPECT_TRUE(Shown(Lobby()->m_ToolsButton.Get()));

    // The view, reveal, trimmer and model pointers above belong to the first run and are not used
    // past this point.
    Relaunch();
    PrepareFolder();
    ASSERT_TRUE(Launch());
    // Only entries before the level are counted. The wax strip's entry is at the level itself, so
    // its slot is open below while the count stays at 1.
    EXPECT_EQ(Unlocks()->ToolsUnlocked, 1) << "the trimmers' entry counts";
    EXPECT_TRUE(Unlocks()->trimmerRackPositions->IsUnlocked);
    EXPECT_TRUE(Unlocks()->toolsPositions[1]->IsUnlocked) << "the wax strip unlocks at this level";
}

TEST_F(Unlocking, UnlockWithAVideoFliesTheToolIntoTheOpenCabinet)
{
    PlayerPrefs::SetInt("GameLevelNumber", 3);
    ASSERT_TRUE(Launch());
    InstallCueProcedures();
    ToolsUnlockView* view = Unlocks();
    PlayToTheEnd();
    ToolsUnlockRefs* reveal = view->m_Refs.Get();
    ASSERT_TRUE(StepUntil([&] { return Shown(reveal->m_UnlockButton.Get()); }, 10.0));
    EXPECT_EQ(reveal->m_UnlockToolNameText->GetText(), "BLACKHEADS");
    Tap(reveal->m_UnlockButton.Get());
    // The order matters: the advert has to come up first, and only then may the cabinet open.
    ASSERT_TRUE(StepUntil([&] { return AdvertOnScreen(); }, 2.0));
    ASSERT_TRUE(StepUntil([&] { return Shown(CabinetClose()); }, 6.0)) << "the cabinet opens after the video";
    ToolRackPosition* slot = view->toolsPositions[2].Get();
    EXPECT_TRUE(slot->IsUnlocked);
    EXPECT_FALSE(slot->Lock->ActiveSelf());
    // Gives the model time to land; its scale is compared only once it should be at rest.
    TestWorld().StepSeconds(1.f);
    EXPECT_NEAR(slot->toolSilhouette->GetTransform()->LocalScale().x, ToolRackPosition::ToolScale, 1e-4f);
    Tap(CabinetClose());
    ASSERT_TRUE(StepUntil([&] { return StartButtonShown(); }, 10.0));
}

class Cabinet : public ProgressionFixture
{
protected:
    // The floater's text, once it shows over the cabinet.
    std::string Floater() const
    {
        // An empty string means hidden, so one comparison fails both for a missing floater and for
        // a wrong text.
        const engine::Text* floater = Lobby()->m_FloaterText.Get();
        return Shown(floater) ? floater->GetText() : std::string();
    }
    // The slot's position goes through the salon camera, so the cabinet has to be open for the tap
    // to land on it.
    void TapSlot(ToolRackPosition* slot) { TapWorld(slot->GetTransform()->Position()); }
    void TapSkin(ToolSkinRackPosition* slot) { TapWorld(slot->GetTransform()->Position()); }
    std::string CloseLabel() const { return CabinetClose()->GetComponentInChildren<engine::Text>(true)->GetText(); }
};

TEST_F(Cabinet, AClosePressBeforeAnyHitLeavesAtOnceAfterAHitBackThenLeave)
{
    PlayerPrefs::SetInt("GameLevelNumber", 5);
    ASSERT_TRUE(Launch());
    OpenCabinet();
    // The environment is off while the cabinet is open, and has to come back on whichever way the
    // player leaves.
    EXPECT_FALSE(Manager()->m_GameStart->m_Environment->ActiveSelf());
    Tap(CabinetClose());
    EXPECT_FALSE(Shown(CabinetClose()));
    EXPECT_TRUE(Manager()->m_GameStart->m_Environment->ActiveSelf());
    EXPECT_TRUE(Shown(Lobby()->m_StartButton.Get()));

    OpenCabinet();
    ToolRackPosition* lipstick = Unlocks()->toolsPositions[5].Get();
    TapSlot(lipstick);
    // The slot's entry is for level 8, but the player is told a day. The expected text takes it
    // from GetDay, so it follows the day table; the double spaces are part of the text.
    EXPECT_EQ(Floater(), "Unlocks  on  Day  " + std::to_string(MainMenuView::GetDay(8)));
    EXPECT_TRUE(engine::Tweens::IsTweening(lipstick->lockIcon->GetTransform())) << "a locked tap punches the lock icon";
    EXPECT_EQ(CloseLabel(), "Back");
    Tap(CabinetClose());
    // Time for a delayed close to take effect, so the check below would catch a cabinet that shuts
    // late.
    TestWorld().StepSeconds(0.3f);
    EXPECT_TRUE(Shown(CabinetClose())) << "the first press only returns to the tools";
    Tap(CabinetClose());
    EXPECT_FALSE(Shown(CabinetClose()));
    EXPECT_TRUE(Manager()->m_GameStart->m_Environment->ActiveSelf());
}

TEST_F(Cabinet, ADayPastTheTableAndTheUnlockDayOfLevelTen)
{
    // Days run more slowly than levels: level 10 falls on day 4. Level 320 lies past the end of
    // the table and still gets a day.
    EXPECT_EQ(MainMenuView::GetDay(10), 4);
    EXPECT_EQ(MainMenuView::GetDay(320), 66);
}

TEST_F(Cabinet, AnOwnedSkinBecomesActiveShowsInItsSlotAndSurvivesARelaunch)
{
    PlayerPrefs::SetInt("GameLevelNumber", 5);
    // Stored before the launch, so that the catalogue loads Gold as owned but not active. The skin
    // at position 2 stays locked, which gives the test one skin of each kind to tap.
    PlayerPrefs::SetInt("ToolSkin_Tool6_SkinIndex1_State", int(ToolSkinState::Unlocked));
    ASSERT_TRUE(Launch());
    OpenCabinet();
    ToolRackPosition* blackheads = Unlocks()->toolsPositions[2].Get();
    ASSERT_TRUE(blackheads->IsUnlocked);
    TapSlot(blackheads);
    TestWorld().StepSeconds(0.3f);
    EXPECT_EQ(Picker()->skinsViewRefs.headerText->GetText(), "BLACKHEAD CLIPPERS");
    EXPECT_EQ(CloseLabel(), "Tools");
    for (const auto& slot : Picker()->subtoolSkinPositions)
        EXPECT_FALSE(slot->GetGameObject()->ActiveSelf()) << "no sub-tool row";
    ToolSkinRackPosition* steel = Picker()->toolSkinPositions[0].Get();
    ToolSkinRackPosition* gold = Picker()->toolSkinPositions[1].Get();
    ToolSkinRackPosition* locked = Picker()->toolSkinPositions[2].Get();
    EXPECT_TRUE(locked->lockObject->ActiveSelf());

    TapSkin(steel);
    EXPECT_EQ(steel->oToolSkin->toolSkinState, ToolSkinState::Active) << "the active skin: nothing";
    // A locked skin answers with the floater alone; its state must not change.
    TapSkin(locked);
    EXPECT_EQ(Floater(), "Locked");
    EXPECT_EQ(locked->oToolSkin->toolSkinState, ToolSkinState::Locked);
    // An owned skin is switched to at once: the marker moves from Steel to Gold and the slot
    // behind the picker gets the gold model. Only the start of the model's name is compared, which
    // leaves room for a suffix on a copy.
    TapSkin(gold);
    EXPECT_EQ(gold->oToolSkin->toolSkinState, ToolSkinState::Active);
    EXPECT_TRUE(gold->selectedObject->ActiveSelf());
    EXPECT_FALSE(steel->selectedObject->ActiveSelf());
    EXPECT_EQ(blackheads->toolSilhouette->Name().rfind("BlackheadTweezerGold", 0), 0u) << blackheads->toolSilhouette->Name();

    // Back to the tools: the picker's models go 0.2 s later, even with the clock stopped.
    Tap(CabinetClose());
    engine::Time::SetTimeScale(0.f);
    // About 0.1 s in, before the 0.2 s are up, the models must still be there. The next steps
    // bring the total to about 0.25 s, when they must be gone. With the time scale at 0, a delay
    // on the scaled clock would never end.
    TestWorld().Step(int(0.1f / engine::TestWorld::kFrameTime));
    EXPECT_GT(gold->toolSkinAnchor->ChildCount(), 0);
    TestWorld().Step(int(0.15f / engine::TestWorld::kFrameTime));
    EXPECT_EQ(gold->toolSkinAnchor->ChildCount(), 0);
    engine::Time::SetTimeScale(1.f);
    EXPECT_EQ(CloseLabel(), "Back");

    Relaunch();
    PrepareFolder();
    // The level is stored again but the skin is not, so an active Gold below can come only from
    // what the tap saved.
    PlayerPrefs::SetInt("GameLevelNumber", 5);
    ASSERT_TRUE(Launch());
    const ToolSkin* active = Manager()->m_toolSkinView->toolSkinDataObject->GetActiveSkin(ToolType::Tool6, false);
    ASSERT_TRUE(active);
    EXPECT_EQ(active->skinName, "Gold");
    EXPECT_EQ(Unlocks()->toolsPositions[2]->toolSilhouette->Name().rfind("BlackheadTweezerGold", 0), 0u);
}
} // namespace
