/*
 * Launches the game at a stored level, taps its way to one progression screen per test and saves
 * frames of it. Every test stores GameLevelNumber before Launch, and the tests that play through a
 * level also install the cue procedures before the start button is tapped. The cabinet test goes
 * on to read single pixels, at world points projected through the salon camera. The other tests
 * ask only that the right screen came up and that a frame was returned.
 */
#include "ProgressionFixture.h"
#include "../dayloop/CaptureFixture.h"

#include "engine/render3d/Texture2D.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/salon/ToolSkinData.h"
#include "game/core/GameConst.h"
#include "game/character/CharacterControls.h"
#include "game/character/face/CharacterHeadControls.h"
#include "game/dayloop/GameplayWorldRefs.h"
#include "game/salon/accessories/AccessoriesView.h"
#include "engine/object/Instantiate.h"

namespace
{
// The cabinet, the reveal, the gift and the accessories as the player sees them.
class ProgressionCapture : public ProgressionFixture
{
protected:
    // GTEST_SKIP in SetUp also keeps the test body from running, so without headless OpenGL a test
    // counts as skipped and does not fail on a null frame.
    void SetUp() override
    {
        if (!Captures::Available())
            GTEST_SKIP() << "no headless OpenGL here: captures skipped";
    }
    std::shared_ptr<engine::Texture2D> Capture(const char* name) { return Captures::Frame(TestWorld(), name); }
    static engine::Color Pixel(const engine::Texture2D& frame, engine::Vector2 at)
    {
        // The casts drop the fraction: a projected point of (120.7, 64.2) reads pixel (120, 64).
        return frame.GetPixel(int(at.x), int(at.y));
    }
};

TEST_F(ProgressionCapture, TheCabinetWithLockedAndUnlockedSlotsAndTheTrimmersSkinRows)
{
    engine::PlayerPrefs::SetInt("GameLevelNumber", 5);
    ASSERT_TRUE(Launch());
    OpenCabinet();
    auto cabinet = Capture("cabinet.png");
    ASSERT_TRUE(cabinet);
    // The lipstick's slot (entry 5, level 8) is locked: its padlock's gold body shows.
    ToolRackPosition* lipstick = Unlocks()->toolsPositions[5].Get();
    ASSERT_FALSE(lipstick->IsUnlocked);
    const engine::Color lock = Pixel(*cabinet, OnScreen(lipstick->Lock->GetTransform()->Find("LockBody")->Position()));
    EXPECT_GT(lock.r, 0.6f);
    // Red alone would let a pink through: with red 0.9 and blue 0.7 the check above passes, but
    // this one fails, as 0.9 is not above 1.0.
    EXPECT_GT(lock.r, lock.b + 0.3f) << "gold, not the pad's pink";

    TapWorld(Unlocks()->trimmerRackPositions->GetTransform()->Position());
    TestWorld().StepSeconds(0.6f);
    auto skins = Capture("skins.png");
    ASSERT_TRUE(skins);
    ToolSkinRackPosition* active = Picker()->toolSkinPositions[0].Get();
    // Checked before the colour is read, so a marker that is switched off fails here and not as a
    // wrong pixel.
    ASSERT_TRUE(active->selectedObject->ActiveSelf());
    const engine::Color marker = Pixel(*skins, OnScreen(active->selectedObject->GetTransform()->Position()));
    EXPECT_GT(marker.g, marker.r + 0.3f) << "the active skin's green marker";
}

TEST_F(ProgressionCapture, TheRevealWithItsRays)
{
    engine::PlayerPrefs::SetInt("GameLevelNumber", 3);
    ASSERT_TRUE(Launch());
    InstallCueProcedures();
    PlayToTheEnd();
    ToolsUnlockRefs* reveal = Unlocks()->m_Refs.Get();
    // PlayToTheEnd returns once the done button is gone, and the reveal comes up some time later.
    ASSERT_TRUE(StepUntil([&] { return Shown(reveal->m_UnlockButton.Get()); }, 10.0));
    TestWorld().StepSeconds(1.2f);
    ASSERT_TRUE(Capture("reveal.png"));
}

TEST_F(ProgressionCapture, TheGiftSkinRisingFromTheBox)
{
    engine::PlayerPrefs::SetInt("GameLevelNumber", 7);
    engine::PlayerPrefs::SetInt("ToolUnlocked5", 1);
    ASSERT_TRUE(Launch());
    InstallCueProcedures();
    PlayToTheEnd();
    GiftPackViewRefs* box = Gift()->m_Refs.Get();
    ASSERT_TRUE(StepUntil([&] { return Shown(box->m_GetSkin.Get()); }, 10.0));
    TestWorld().StepSeconds(0.6f);
    ASSERT_TRUE(Capture("gift-box.png"));
    Tap(box->m_GetSkin.Get());
    // The skin object appears some time after the tap, so its pointer is the signal to wait for;
    // the half second after it lets the rise get under way.
    ASSERT_TRUE(StepUntil([&] { return Gift()->m_toolSkinUnlock.Get() != nullptr; }, 5.0));
    TestWorld().StepSeconds(0.5f);
    auto frame = Capture("gift-skin.png");
    ASSERT_TRUE(frame);
}

TEST_F(ProgressionCapture, TheAccessoryOfferAndACustomerWearingEachKind)
{
    engine::PlayerPrefs::SetInt("GameLevelNumber", 6);
    ASSERT_TRUE(Launch());
    InstallCueProcedures();
    AccessoriesView* offer = World()->accessoriesView.Get();
    Tap(Lobby()->m_StartButton.Get());
    // The condition also drives the level: on each check it completes a cue that is out and set,
    // and isToolComplete keeps it from completing the same one twice. PlayToTheEnd would wait for
    // the done button; this loop has to stop while the offer is up.
    ASSERT_TRUE(StepUntil([&] {
        if (CueTool* cue = CurrentCue(); cue && cue->shown && cue->isAllSet && !Gameplay()->isToolComplete)
            cue->Complete();
        return offer->m_UIObject->GetGameObject()->ActiveInHierarchy();
    }, 30.0));
    TestWorld().StepSeconds(1.5f);
    ASSERT_TRUE(Capture("accessory-offer.png"));
    Tap(offer->watchRVButton.Get());
    ASSERT_TRUE(StepUntil([&] { return !offer->m_UIObject->GetGameObject()->ActiveInHierarchy(); }, 4.0));
    TestWorld().StepSeconds(0.9f);
    // The level end waits while the clock is stopped; each kind is tried on in turn.
    engine::Time::SetTimeScale(0.f);
    engine::Transform* head = GameConst::CurrentCharacter->m_HeadControls->GetTransform();
    const std::vector<Accessory>& list = offer->accessoriesData->accessories;
    const char* names[] = {"wearing-hat.png", "wearing-glasses.png", "wearing-earrings.png", "wearing-necklace.png"};
    // The loop number is compared with the numeric value of the accessory's type, so the file
    // names must stand in the order of that enum.
    for (int kind = 0; kind < 4; ++kind)
    {
        // Counted down because DestroyImmediate takes the child out at once and moves the later
        // ones up; counting up would pass over the next child. The name need only begin with the
        // template's, which allows for a suffix on a copy.
        for (int i = head->ChildCount() - 1; i >= 0; --i)
            for (const Accessory& a : list)
                if (head->GetChild(i)->GetGameObject()->Name().rfind(a.accessoryTemplate->Name(), 0) == 0)
                {
                    // The break must follow: child i is gone, and another pass of the inner loop
                    // would ask for it again.
                    engine::Object::DestroyImmediate(head->GetChild(i)->GetGameObject());
                    break;
                }
        for (const Accessory& a : list)
            if (int(a.type) == kind)
            {
                engine::Instantiate(*a.accessoryTemplate, head)->SetActive(true);
                break;
            }
        ASSERT_TRUE(Capture(names[kind]));
    }
    // The time scale is set through a static call, not on this world, so it goes back to normal
    // before the test ends.
    engine::Time::SetTimeScale(1.f);
}
} // namespace
