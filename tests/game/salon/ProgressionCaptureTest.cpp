#include "ProgressionFixture.h"

#include "engine/render3d/Texture2D.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/salon/ToolSkinData.h"

namespace
{
// The cabinet, the reveal, the gift and the accessories as the player sees them.
class ProgressionCapture : public ProgressionFixture
{
protected:
    static engine::Color Pixel(const engine::Texture2D& frame, engine::Vector2 at)
    {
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
    EXPECT_GT(lock.r, lock.b + 0.3f) << "gold, not the pad's pink";

    TapWorld(Unlocks()->trimmerRackPositions->GetTransform()->Position());
    TestWorld().StepSeconds(0.6f);
    auto skins = Capture("skins.png");
    ASSERT_TRUE(skins);
    ToolSkinRackPosition* active = Picker()->toolSkinPositions[0].Get();
    ASSERT_TRUE(active->selectedObject->ActiveSelf());
    const engine::Color marker = Pixel(*skins, OnScreen(active->selectedObject->GetTransform()->Position()));
    EXPECT_GT(marker.g, marker.r + 0.3f) << "the active skin's green marker";
}
} // namespace
