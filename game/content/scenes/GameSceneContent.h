#pragma once

namespace engine
{
class Scene;
}

// Scene 1, the game scene:
//
//   GameStart                 GameStart (the start-up), holding the salon environment and flash
//     GameManager             GameManager, GameDataController: every screen and the two customer sets
//     Environment             the salon room, its wall clock and front table (switched during play)
//     ChairParent/Chair       the customer chair and its characters container
//     GameplayBackground      the play camera's backdrop behind the customer, with BackroundScaler
//     Gameplay                GameplayController, GameplayWorldRefs, ParticleController: the tool
//                             procedures, the bursts and the photo studio
//     Services                InputManager, SoundsController, ScreenshotHandler
//   CameraRig                 the camera rig
//   UI                        UIManager and every screen (GameScreens)
//
// The customer templates live under their own holder kept across loads.
class GameSceneContent
{
public:
    static constexpr int kBuildIndex = 1;

    static void Build(engine::Scene& scene);
};
