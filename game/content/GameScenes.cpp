/*
 * Ties each scene's build index and name to the function that builds its content, so the scene
 * manager can create it on demand.
 */
#include "game/content/GameScenes.h"

#include "engine/scene/SceneManager.h"
#include "game/content/scenes/GameSceneContent.h"
#include "game/content/scenes/LoadingSceneContent.h"

void RegisterGameScenes()
{
    engine::SceneManager& scenes = engine::SceneManager::Get();
    scenes.RegisterScene(LoadingSceneContent::kBuildIndex, "Loading", &LoadingSceneContent::Build);
    scenes.RegisterScene(GameSceneContent::kBuildIndex, "Game", &GameSceneContent::Build);
}
