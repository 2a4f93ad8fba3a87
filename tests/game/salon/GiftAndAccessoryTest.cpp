/*
 * Plays the gift box and the accessory offer through the running game by taps, direct calls and
 * stepped time, and checks the rules for choosing an accessory on bare AccessoriesData objects.
 * Level and unlock state go in through PlayerPrefs; outcomes are read from the views, the skin
 * catalogue, the log and PlayerPrefs again. The fixtures' accessors lead into the launched game,
 * so a test launches first and asks for views afterwards. Waits are bounded conditions, and where
 * an order matters the test steps time between the two events. Tests of saved state relaunch and
 * look again in the new run.
 */
#include "ProgressionFixture.h"

#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/character/CharacterControls.h"
#include "game/character/face/CharacterHeadControls.h"
#include "game/character/model/CharacterModelRefs.h"
#include "game/core/GameConst.h"
#include "game/core/GameDataController.h"
#include "game/dayloop/GameplayWorldRefs.h"
#include "game/salon/ToolSkinData.h"
#include "game/salon/accessories/AccessoriesView.h"
#include "game/salon/gifts/GiftPackView.h"
#include "game/services/mediation/LocalMediationSdk.h"

namespace
{
using engine::PlayerPrefs;

// Reaches the box through Gift() and the skins through Picker(), so its accessors are for use
// after a successful Launch().
class Gifts : public ProgressionFixture
{
protected:
    // Hands out the live catalogue by reference: a skin state written through it is what
    // PickSkinToUnlock() and SkinsAvailable() go by on their next call.
    ToolSkinData& Catalogue() const { return *Picker()->toolSkinDataObject; }
    GiftPackViewRefs* Box() const { return Gift()->m_Refs.Get(); }
    int requests = 0;
    // Call it once per launch, after the launch. A second call would add a second handler and
    // count every press twice. The handler captures this, and the count starts from whatever
    // `requests` already holds.
    void CountRequests()
    {
        Gift()->OnGetSkinButtonClickEvent.Add([this] { ++requests; });
    }
    // Level 7 with the blackhead tweezer unlocked, played to its end: the gift box is up.
    bool PlayAGiftLevelToItsBox()
    {
        // Both keys are in place before Launch(), so the game comes up on level 7 with the tool
        // already unlocked.
        PlayerPrefs::SetInt("GameLevelNumber", 7);
        PlayerPrefs::SetInt("ToolUnlocked5", 1);
        if (!Launch())
            return false;
        InstallCueProcedures();
        PlayToTheEnd();
        // The box may come up some time after play has ended, hence the wait. A false result
        // leaves it to the caller's ASSERT to stop the test.
        return StepUntil([&] { return Shown(Box()->m_GetSkin.Get()); }, 10.0);
    }
};

// Runs in three stages on one launch: no tool unlocked, then only the tweezer, then only the
// trimmer family. The unlock keys change while the game runs, so the test also requires that
// availability and picks follow the current keys and not a copy made at launch.
TEST_F(Gifts, SkinsAvailableAndThePickKeepToLockedSkinsOfUnlockedTools)
{
    ASSERT_TRUE(Launch());
    EXPECT_FALSE(Gift()->SkinsAvailable()) << "no tool unlocked yet";
    PlayerPrefs::SetInt("ToolUnlocked5", 1);
    ASSERT_TRUE(Gift()->SkinsAvailable()) << "the blackhead tweezer's locked skins";
    // The pick can differ from call to call, so one good answer proves little; forty draws make a
    // stray tool or state likely to show.
    for (int i = 0; i < 40; ++i)
    {
        const ToolSkin* pick = Gift()->PickSkinToUnlock();
        ASSERT_TRUE(pick);
        // The keys count tools from 0 and the enum names from 1: ToolUnlocked5 goes with Tool6,
        // just as ToolUnlocked0 below goes with the family at tools[0].
        EXPECT_EQ(pick->toolType, ToolType::Tool6);
        EXPECT_EQ(pick->toolSkinState, ToolSkinState::Locked);
    }
    // The tweezer is locked again so that the picks below can come only from the trimmer family.
    PlayerPrefs::SetInt("ToolUnlocked5", 0);
    PlayerPrefs::SetInt("ToolUnlocked0", 1);
    // The trimmer family's picks include its tweezer skins; a skin being earned is never given.
    Catalogue().tools[0].toolSkins[1].toolSkinState = ToolSkinState::Unlocking;
    // Gathers over the whole loop: a single sub-tool pick among the sixty draws is enough, while
    // the Unlocking check has to hold for every one of them.
    bool subTool = false;
    for (int i = 0; i < 60; ++i)
    {
        const ToolSkin* pick = Gift()->PickSkinToUnlock();
        ASSERT_TRUE(pick);
        EXPECT_NE(pick->toolSkinState, ToolSkinState::Unlocking);
        subTool |= pick->isSubTool;
    }
    EXPECT_TRUE(subTool);
    // A family keeps its own skins and its sub-tool's skins in two lists, and a Locked skin left
    // in either would keep SkinsAvailable() true. The skin set to Unlocking above is not changed
    // here, so the false result also says that a skin being earned does not count as available.
    for (auto* list : {&Catalogue().tools[0].toolSkins, &Catalogue().tools[0].subTool.toolSkins})
        for (ToolSkin& skin : *list)
            if (skin.toolSkinState == ToolSkinState::Locked)
                skin.toolSkinState = ToolSkinState::Unlocked;
    EXPECT_FALSE(Gift()->SkinsAvailable()) << "every skin of the unlocked tools owned";
}

TEST_F(Gifts, ALevelListedTwiceKeepsItsFirstRow)
{
    ASSERT_TRUE(Launch());
    GameDataController* data = Manager()->m_GameData.Get();
    // Level 7 comes with tool 0 and again with tool 4. Keeping the first row gives two entries, 7
    // and 9, with ToolID 0 for level 7; letting the last row win would give 4. The rows are
    // replaced after the launch, so Initialize() is called to build the map from them.
    data->m_GiftsData = {{7, 0, 1}, {9, 1, 1}, {7, 4, 2}};
    Gift()->Initialize();
    EXPECT_EQ(Gift()->m_GiftData.size(), 2u);
    EXPECT_EQ(Gift()->m_GiftData.at(7).ToolID, 0);
    EXPECT_TRUE(TestWorld().Log().Contains(engine::LogType::Warning, "listed twice"));
}

// Follows one gift from the tap through the video, the opening, the tool cabinet and the lobby,
// then into a second run. Each stage is awaited before the next is touched, because the buttons
// come and go with the animations.
TEST_F(Gifts, AGiftLevelOpensTheBoxForAVideoAndTheSkinStaysActive)
{
    ASSERT_TRUE(PlayAGiftLevelToItsBox()) << "the gift box";
    CountRequests();
    Tap(Box()->m_GetSkin.Get());
    TestWorld().StepSeconds(0.2f); // the button's punch, then its action
    EXPECT_EQ(requests, 1);
    ASSERT_TRUE(StepUntil([&] { return AdvertOnScreen(); }, 2.0));
    // Taken when the video is on screen, not when it has closed, so the time measured from here
    // covers the rest of the video as well as the opening.
    const double closed = engine::Time::SecondsAsDouble();
    // Ends on whichever appears first, the model or the chosen skin. The skin is then required at
    // once, and the model a little further down.
    ASSERT_TRUE(StepUntil([&] { return Gift()->m_toolSkinUnlock || Gift()->selectedSkinToUnlock; }, 4.0));
    ToolSkin* given = Gift()->selectedSkinToUnlock;
    ASSERT_TRUE(given);
    EXPECT_EQ(given->toolSkinState, ToolSkinState::Active) << "saved as soon as it is shown";
    // Plain copies, because the last check runs after Relaunch() and must not go through a pointer
    // from the earlier run.
    const ToolType type = given->toolType;
    const bool subTool = given->isSubTool;
    EXPECT_EQ(Box()->giftNameText->GetText(), given->skinName);
    engine::GameObject* copy = Gift()->m_toolSkinUnlock.Get();
    ASSERT_TRUE(copy);
    ASSERT_TRUE(StepUntil([&] { return Shown(CabinetClose()); }, 8.0)) << "the cabinet after the opening";
    // The four waits add up to 4.75 s and 0.1 s is left as slack, so more than 4.65 s must have
    // passed. An opening that skipped one of its waits would tend to fall short.
    EXPECT_GT(engine::Time::SecondsAsDouble() - closed, 1.f + 0.75f + 2.f + 1.f - 0.1f);
    ToolRackPosition* slot = Unlocks()->SlotFor(type);
    EXPECT_EQ(copy->GetTransform()->Parent(), subTool ? slot->subToolAnchor.Get() : slot->toolAnchor.Get());
    // Compares object identity, not looks: the model shown in the opening must itself have become
    // the slot's model. A sub-tool skin is held through subToolObject and a main skin through
    // toolSilhouette, so the check follows the same split as the anchors above.
    EXPECT_EQ(subTool ? slot->subToolObject->GetGameObject() : slot->toolSilhouette.Get(), copy) << "the slot's own model";
    TestWorld().StepSeconds(1.f);
    EXPECT_NEAR(copy->GetTransform()->LocalScale().x, ToolRackPosition::SkinScale, 0.5f) << "the skin pose";
    Tap(CabinetClose());
    ASSERT_TRUE(StepUntil([&] { return StartButtonShown(); }, 10.0));
    const std::string name = given->skinName;
    EXPECT_EQ(Catalogue().GetActiveSkin(type, subTool)->skinName, name) << "the next level's tool wears it";

    // The new run starts from what was saved. Finding the same skin active again shows that the
    // choice went to the store and did not live only in the first run's catalogue.
    Relaunch();
    PrepareFolder();
    ASSERT_TRUE(Launch());
    EXPECT_EQ(Catalogue().GetActiveSkin(type, subTool)->skinName, name);
}

// Touches the spot of the hidden close button during the opening. A close accepted there as well
// as the one on the cabinet could restart the level twice, which would show as two customers in
// the chair.
TEST_F(Gifts, AFingerOnCloseWhileTheBoxOpensLeavesOneCustomerInTheChair)
{
    ASSERT_TRUE(PlayAGiftLevelToItsBox());
    int closes = 0;
    Gift()->OnCloseButtonClickEvent.Add([&] { ++closes; });
    Tap(Box()->m_GetSkin.Get());
    ASSERT_TRUE(StepUntil([&] { return Gift()->selectedSkinToUnlock != nullptr; }, 6.0)) << "the video, then the opening";
    EXPECT_FALSE(Shown(Box()->m_CloseButton.Get())) << "the opening takes the buttons away";
    // A finger where the close button stood, once the box has gone and the skin spins.
    ASSERT_TRUE(StepUntil([&] { return !Shown(Box()->m_GiftBox.Get()); }, 3.0));
    // The button is hidden by now, so the touch is aimed at its place instead of at the button.
    // Corners 0 and 2 lie diagonally opposite, so their mean is the centre: (100, 200) and (180,
    // 260) give (140, 230).
    const auto corners = static_cast<const engine::RectTransform*>(Box()->m_CloseButton->GetTransform())->GetWorldCorners();
    const engine::Vector2 close((corners[0].x + corners[2].x) / 2.f, (corners[0].y + corners[2].y) / 2.f);
    engine::InputInjector::TouchDown(0, close);
    engine::InputInjector::TouchUp(0, close);
    // Down and up are both queued before a frame runs; the game gets these 0.3 s to react before
    // the close count is read.
    TestWorld().StepSeconds(0.3f);
    EXPECT_EQ(closes, 0);
    ASSERT_TRUE(StepUntil([&] { return Shown(CabinetClose()); }, 8.0));
    Tap(CabinetClose());
    ASSERT_TRUE(StepUntil([&] { return StartButtonShown(); }, 10.0));
    // The next customer is called in: the one served walks out ahead of her.
    Tap(Lobby()->m_StartButton.Get());
    // Leaves time for the served customer to walk out and the next to arrive. Counting earlier
    // could find both in the container.
    TestWorld().StepSeconds(6.f);
    const engine::Transform* chair = Gameplay()->m_GameplayWorldRefs->m_CharactersContainer.Get();
    // The container may hold other objects too, so only children with a CharacterModelRefs add
    // one.
    int seated = 0;
    for (int i = 0; i < chair->ChildCount(); ++i)
        seated += chair->GetChild(i)->GetGameObject()->GetComponent<CharacterModelRefs>() != nullptr;
    EXPECT_EQ(seated, 1) << "one restart, one customer for the next level";
}

// Covers three ways a press can go: pressed twice at once, pressed while no video is loaded, and
// closed before the reward arrives. The request count runs on through all three, so each expected
// number builds on the one before.
TEST_F(Gifts, TheLatchGivesEveryShowingOneRequestAndOneOpening)
{
    PlayerPrefs::SetInt("ToolUnlocked5", 1);
    ASSERT_TRUE(Launch());
    CountRequests();
    GiftPackView* gift = Gift();
    // A reference to the live settings: changing no_fill takes effect in the running game without
    // a relaunch.
    auto& ads = LocalMediationSdk::Current().Settings();

    gift->Display();
    // Called directly and not tapped, so that both presses land with no frame between them, before
    // anything could hide the button.
    gift->GetSkinButtonPressed();
    gift->GetSkinButtonPressed();
    EXPECT_EQ(requests, 1) << "two quick presses";
    EXPECT_TRUE(TestWorld().Log().Contains("[ERR] Already Clicked"));
    ads.no_fill = {AdFormat::Rewarded}; // the next video does not load
    ASSERT_TRUE(StepUntil([&] { return Shown(CabinetClose()); }, 10.0));
    Tap(CabinetClose());
    ASSERT_TRUE(StepUntil([&] { return StartButtonShown(); }, 10.0));

    // No video, then a video: the second press asks again.
    gift->Display();
    gift->GetSkinButtonPressed();
    // The request is counted even though no video follows. The failed press must also release the
    // latch, or the third press below would be refused and the count would stay at 2.
    EXPECT_EQ(requests, 2);
    EXPECT_FALSE(AdvertOnScreen());
    ads.no_fill = {};
    // Gives a video time to load now that no_fill is empty; without one the next press would fail
    // like the last.
    TestWorld().StepSeconds(2.f);
    gift->GetSkinButtonPressed();
    EXPECT_EQ(requests, 3) << "the press after the video loaded";
    ASSERT_TRUE(StepUntil([&] { return AdvertOnScreen(); }, 2.0));

    // A reward after the box was closed opens nothing.
    gift->CloseButtonPressed();
    // Counted straight after the close and before another frame runs, so a skin handed out by the
    // late reward would push the second count above this one.
    const int active = [&] {
        int n = 0;
        for (const Tool& family : Picker()->toolSkinDataObject->tools)
            for (const ToolSkin& skin : family.toolSkins)
                n += skin.toolSkinState == ToolSkinState::Active;
        return n;
    }();
    // Long enough for the video to finish and its reward to arrive. The warning checked at the end
    // proves that it did arrive, so the equal counts do not merely mean that nothing happened.
    TestWorld().StepSeconds(3.f);
    EXPECT_FALSE(gift->m_toolSkinUnlock);
    int after = 0;
    for (const Tool& family : Picker()->toolSkinDataObject->tools)
        for (const ToolSkin& skin : family.toolSkins)
            after += skin.toolSkinState == ToolSkinState::Active;
    EXPECT_EQ(after, active) << "nothing given twice, nothing given late";
    EXPECT_TRUE(TestWorld().Log().Contains(engine::LogType::Warning, "after the gift box closed"));
}

// Only the hats in these lists are given a hair index. The others stay at -1, and the cases below
// expect such entries to suit any hair: glasses are chosen for hair 1 and for hair 3.
Accessory entry(AccessoryType type, int hair = -1)
{
    Accessory a;
    a.type = type;
    a.hairIndex = hair;
    return a;
}

// The order of the calls matters, since each one marks its choice as used: hat, then glasses, then
// necklace. From the fourth call on nothing is unused and the choice becomes random, still without
// hats when the customer comes for hair colour.
TEST(AccessoriesChoice, NormalCustomersWalkTheListThenPickAtRandomWithoutHatsOnHairColour)
{
    // There is no fixture here, so the test keeps its own TestWorld alive for as long as the lists
    // read and write PlayerPrefs.
    engine::TestWorld world;
    AccessoriesData data;
    data.accessories = {entry(AccessoryType::Hats, 0), entry(AccessoryType::Glasses), entry(AccessoryType::Necklace)};
    data.LoadData();
    // The result points into the vector itself, which is why addresses can be compared. Resizing
    // the list would leave such a pointer dangling.
    EXPECT_EQ(data.NormalAccessory(false), &data.accessories[0]) << "a fresh store: the first";
    EXPECT_TRUE(PlayerPrefs::GetInt("ACCESSORIES_NORMAL_0", 0));
    EXPECT_EQ(data.NormalAccessory(true), &data.accessories[1]) << "hair colour: never a hat";
    EXPECT_EQ(data.NormalAccessory(false), &data.accessories[2]);
    for (int i = 0; i < 20; ++i)
        EXPECT_NE(data.NormalAccessory(true)->type, AccessoryType::Hats) << "all used, hair colour";

    // The used flags come back after a relaunch.
    AccessoriesData relaunched;
    // Built anew with no flag set, so a true isUsedOnce below can only have come from the stored
    // keys through LoadData().
    relaunched.accessories = {entry(AccessoryType::Hats, 0), entry(AccessoryType::Glasses), entry(AccessoryType::Necklace)};
    relaunched.LoadData();
    for (const Accessory& a : relaunched.accessories)
        EXPECT_TRUE(a.isUsedOnce);
}

TEST(AccessoriesChoice, VipCustomersNeverGetEarringsOverCoveredEarsNorHatsThatDoNotFit)
{
    engine::TestWorld world;
    const std::vector<Accessory> list = {entry(AccessoryType::Earings), entry(AccessoryType::Hats, 2), entry(AccessoryType::Glasses),
                                         entry(AccessoryType::Necklace)};
    // The hair indexes that hide the ears, so earrings are ruled out for hair 1 and hair 3.
    const std::vector<int> covering = {1, 3};
    // `used` runs parallel to `list`, and `expected` is an index into it. In the last case
    // earrings, hat and glasses are used up, which leaves the necklace at index 3.
    struct Case
    {
        int hair;
        std::vector<bool> used;
        int expected;
    };
    const Case cases[] = {
        {0, {false, false, false, false}, 0}, // ears free: the first unused, earrings
        {1, {false, false, false, false}, 2}, // ears covered: earrings skipped, the hat does not fit
        {2, {true, false, false, false}, 1},  // the hat fits hair 2
        {3, {true, false, false, false}, 2},  // the first unused does not fit: the next that fits
        {1, {true, true, true, false}, 3},
    };
    for (const Case& c : cases)
    {
        // A new object for every case, with its flags set by hand and no LoadData(), so the flags
        // that earlier cases stored cannot change the choice.
        AccessoriesData data;
        data.vipAccessories = list;
        for (size_t i = 0; i < c.used.size(); ++i)
            data.vipAccessories[i].isUsedOnce = c.used[i];
        const Accessory* chosen = data.VipAccessory(c.hair, covering);
        ASSERT_TRUE(chosen);
        // Subtracting the start of the vector turns the pointer back into an index: a pointer to
        // the glasses gives 2.
        EXPECT_EQ(chosen - data.vipAccessories.data(), c.expected) << "hair " << c.hair;
        EXPECT_TRUE(chosen->isUsedOnce) << "the chosen one is marked";
        EXPECT_TRUE(PlayerPrefs::GetInt("ACCESSORIES_VIP_" + std::to_string(c.expected), 0));
    }
    // Every entry used: random among those that fit, never earrings over covered ears.
    AccessoriesData used;
    used.vipAccessories = list;
    for (Accessory& a : used.vipAccessories)
        a.isUsedOnce = true;
    // For hair 1 the earrings are covered and the hat is made for hair 2, so only glasses and
    // necklace may come up in the forty random draws.
    for (int i = 0; i < 40; ++i)
    {
        const Accessory* chosen = used.VipAccessory(1, covering);
        ASSERT_TRUE(chosen);
        EXPECT_NE(chosen->type, AccessoryType::Earings);
        EXPECT_NE(chosen->type, AccessoryType::Hats);
    }
    // Nothing can be offered: none, with a log line.
    AccessoriesData none;
    none.vipAccessories = {entry(AccessoryType::Earings), entry(AccessoryType::Hats, 0)};
    // Both entries are unused, yet neither may be worn: hair 1 covers the ears and the hat is for
    // hair 0. Callers have to be ready for a null result.
    EXPECT_EQ(none.VipAccessory(1, covering), nullptr);
    EXPECT_TRUE(world.Log().Contains(engine::LogType::Warning, "none is offered"));
}

// Brings a real level to the point of the offer. Both tests then start from the same state, with
// the offer open and no button pressed.
class AccessoryOffer : public ProgressionFixture
{
protected:
    AccessoriesView* Offer() const { return World()->accessoriesView.Get(); }
    // Plays level 6 to its last tool, where the offer comes.
    void ReachTheOffer()
    {
        PlayerPrefs::SetInt("GameLevelNumber", 6);
        ASSERT_TRUE(Launch());
        InstallCueProcedures();
        Tap(Lobby()->m_StartButton.Get());
        // The condition does work as well as waiting: on each check it completes the current cue
        // once that is shown and fully set, then reports whether the offer is up. The
        // isToolComplete test keeps it from completing a tool that is already done.
        ASSERT_TRUE(StepUntil([&] {
            if (CueTool* cue = CurrentCue(); cue && cue->shown && cue->isAllSet && !Gameplay()->isToolComplete)
                cue->Complete();
            return Offer()->m_UIObject->GetGameObject()->ActiveInHierarchy();
        }, 30.0));
    }
};

TEST_F(AccessoryOffer, SkipComesAfterThreeUnscaledSecondsAndEndsTheLevel)
{
    ReachTheOffer();
    ASSERT_TRUE(Offer()->accessory);
    EXPECT_EQ(Offer()->accessory, &Offer()->accessoriesData->accessories[0]) << "a fresh store: the first of the list";
    // Stopping scaled time proves that the button runs on the unscaled clock; a scaled timer would
    // never get there. The steps are given as frame counts: at 0.02 s a frame, 2.8 s would be 140.
    // The two runs make 2.8 s and then 3.2 s, one on each side of the three-second mark.
    engine::Time::SetTimeScale(0.f);
    TestWorld().Step(int(2.8f / engine::TestWorld::kFrameTime));
    EXPECT_FALSE(Shown(Offer()->skipButton.Get()));
    TestWorld().Step(int(0.4f / engine::TestWorld::kFrameTime));
    // The scale is global and the rest of the level needs moving time, so it goes back to 1 before
    // the tap.
    engine::Time::SetTimeScale(1.f);
    ASSERT_TRUE(Shown(Offer()->skipButton.Get()));
    Tap(Offer()->skipButton.Get());
    ASSERT_TRUE(StepUntil([&] { return Shown(Post()->m_DoneButton.Get()); }, 10.0));
    EXPECT_FALSE(GameConst::IsAccessoryPhoto);
}

TEST_F(AccessoryOffer, AWatchedVideoPutsTheAccessoryOnTheHeadAndKeepsThePhotograph)
{
    ReachTheOffer();
    // Kept from before the video, so that the head is searched for the accessory that was on
    // offer.
    const Accessory* offered = Offer()->accessory;
    ASSERT_TRUE(offered);
    TestWorld().StepSeconds(1.5f);
    Tap(Offer()->watchRVButton.Get());
    ASSERT_TRUE(StepUntil([&] { return !Offer()->m_UIObject->GetGameObject()->ActiveInHierarchy(); }, 4.0));
    engine::Transform* head = GameConst::CurrentCharacter->m_HeadControls->GetTransform();
    bool worn = false;
    // The object on the head is matched by the start of its name, so a copy may carry a suffix:
    // "Hat(Clone)" would match a template called "Hat".
    for (int i = 0; i < head->ChildCount(); ++i)
        worn |= head->GetChild(i)->GetGameObject()->Name().rfind(offered->accessoryTemplate->Name(), 0) == 0;
    EXPECT_TRUE(worn) << "under the head";
    EXPECT_TRUE(GameConst::IsAccessoryPhoto);
    EXPECT_FALSE(Shown(Post()->m_DoneButton.Get())) << "the level ends a second later";
    ASSERT_TRUE(StepUntil([&] { return Shown(Post()->m_DoneButton.Get()); }, 10.0));

    // The offered flags are kept for the next run.
    Relaunch();
    PrepareFolder();
    ASSERT_TRUE(Launch());
    EXPECT_TRUE(World()->accessoriesView->accessoriesData->accessories[0].isUsedOnce);
}
} // namespace
