/*
 * Checks additive and single scene loading in one run. The asynchronous load is followed frame by
 * frame, from partial progress to the completed event. A plain load then replaces the loaded
 * scenes, and only the object marked to survive loading remains.
 */
#include "engine/object/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Scenes, AsyncAdditiveLoadReportsProgressThenBuildsAndSingleLoadKeepsKeptObjects)
{
    TestWorld world;
    SceneManager& scenes = SceneManager::Get();
    scenes.RegisterScene(1, "Game", [](Scene&) { GameObject::Create("game-root"); });
    scenes.RegisterScene(2, "Other", [](Scene&) { GameObject::Create("other-root"); });
    std::vector<int> loaded;
    scenes.sceneLoaded.Add([&](Scene& scene, LoadSceneMode) { loaded.push_back(scene.BuildIndex()); });

    Ref<GameObject> kept = GameObject::Create("kept");
    Object::DontDestroyOnLoad(kept.Get());
    // The counterpart of the kept object: it survives the additive load and goes with the single
    // one.
    Ref<GameObject> plain = GameObject::Create("plain");

    auto operation = scenes.LoadSceneAsync(1, LoadSceneMode::Additive);
    bool done = false;
    operation->completed.Add([&](AsyncOperation&) { done = true; });
    world.Step(1);
    float first = operation->Progress();
    EXPECT_GT(first, 0.f);
    // While loading is under way progress stays at or below 0.9, and the small margin only absorbs
    // float rounding.
    EXPECT_LT(first, 0.9f + 1e-6f);
    EXPECT_FALSE(done);
    world.Step(3);
    EXPECT_TRUE(done);
    EXPECT_TRUE(operation->IsDone());
    EXPECT_NE(GameObject::Find("game-root"), nullptr);
    EXPECT_TRUE(plain); // additive: the first scene stays

    // Takes effect within the call: the checks below run without another step.
    scenes.LoadScene(2);
    EXPECT_FALSE(plain);
    EXPECT_EQ(GameObject::Find("game-root"), nullptr);
    EXPECT_TRUE(kept);
    // One callback for each load, in order, whether it was asynchronous or not.
    EXPECT_EQ(loaded, (std::vector<int>{1, 2}));
}
