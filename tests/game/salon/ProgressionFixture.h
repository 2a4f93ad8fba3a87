#pragma once
#include "../dayloop/GameFixture.h"

#include "engine/render3d/Camera.h"
#include "game/character/camera/CameraController.h"
#include "game/salon/ToolSkinView.h"
#include "game/salon/cabinet/ToolRackPosition.h"
#include "game/salon/cabinet/ToolSkinRackPosition.h"
#include "game/salon/gifts/GiftPackView.h"
#include "game/salon/unlocks/ToolsUnlockRefs.h"
#include "game/salon/unlocks/ToolsUnlockView.h"

// The game with the tools' progression in reach: the cabinet's slots tapped where the salon
// camera shows them, and a level played to its end with cue tools.
class ProgressionFixture : public GameFixture
{
protected:
    ToolsUnlockView* Unlocks() const { return Manager()->m_ToolsUnlock.Get(); }
    ToolSkinView* Picker() const { return Manager()->m_toolSkinView.Get(); }
    GiftPackView* Gift() const { return Manager()->m_GiftPackView.Get(); }
    engine::Button* CabinetClose() const { return Lobby()->m_ToolsCabinetCloseButton.Get(); }
    engine::Camera* SalonCamera() const { return Manager()->cameraController->m_SalonCamera.Get(); }

    // The screen point the salon camera shows `world` at.
    engine::Vector2 OnScreen(const engine::Vector3& world) const
    {
        const engine::Vector3 p = SalonCamera()->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    // A finger down and up on what the salon camera shows at `world`.
    void TapWorld(const engine::Vector3& world)
    {
        const engine::Vector2 at = OnScreen(world);
        engine::InputInjector::TouchDown(0, at);
        TestWorld().Step();
        engine::InputInjector::TouchUp(0, at);
        TestWorld().Step(2);
    }
    // The tools button, then the wait for the cabinet's close button.
    void OpenCabinet()
    {
        Tap(Lobby()->m_ToolsButton.Get());
        ASSERT_TRUE(StepUntil([&] { return Shown(CabinetClose()); }, 3.0));
        TestWorld().StepSeconds(0.3f);
    }
    // From the start button to the post's done button and past it, the tools completed as
    // they come out.
    void PlayToTheEnd()
    {
        Tap(Lobby()->m_StartButton.Get());
        ASSERT_TRUE(StepUntil([&] {
            if (CueTool* cue = CurrentCue(); cue && cue->shown && cue->isAllSet && !Gameplay()->isToolComplete)
                cue->Complete();
            return Shown(Post()->m_DoneButton.Get()) && !AdvertOnScreen();
        }, 30.0));
        DeclineRatingIfAsked();
        Tap(Post()->m_DoneButton.Get());
        ASSERT_TRUE(StepUntil([&] { return !Shown(Post()->m_DoneButton.Get()); }, 1.0));
    }
};
