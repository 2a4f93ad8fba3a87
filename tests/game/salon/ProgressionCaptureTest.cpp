#include "../dayloop/CaptureFixture.h"

#include "engine/platform/Platform.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/render3d/Texture2D.h"
#include "game/character/camera/CameraController.h"
#include "game/salon/unlocks/ToolsUnlockView.h"

#include <cstdlib>

namespace
{
// The cabinet, the reveal, the gift and the accessories as the player sees them.
class ProgressionCapture : public CaptureFixture
{
};

TEST_F(ProgressionCapture, TheCabinetWithLockedAndUnlockedSlots)
{
    engine::PlayerPrefs::SetInt("GameLevelNumber", 5);
    ASSERT_TRUE(Launch());
    Manager()->ShowToolsScreen();
    TestWorld().StepSeconds(1.5f);
    ASSERT_TRUE(Capture("cabinet.png"));
}
} // namespace
