/*
 * Checks a pool of sprite stamps that are handed out, returned, reset and destroyed from outside.
 * PoolScene configures the pool while its object is inactive, and switching it on fills the pool
 * from the template. A stamp counts as active from GetBrush until AddBrush or ResetAllBrushes puts
 * it back at the end of the idle queue, or until it is destroyed.
 */
#include "engine/object/GameObject.h"
#include "engine/testing/TestWorld.h"
#include "game/tools/pool/ToolBurshObjectPool.h"

#include <gtest/gtest.h>

namespace
{
using engine::GameObject;
using engine::SpriteRenderer;
using engine::Vector3;

// A pool of two stamps whose template has scale 0.5, its container apart from the tools'.
struct PoolScene
{
    PoolScene()
    {
        // The template is active itself, kept out of view under an inactive holder.
        GameObject* holder = GameObject::Create("Templates");
        // Only the holder is switched off, so the template's own flag stays on and copies placed
        // under an active parent are visible.
        holder->SetActive(false);
        GameObject* templateObject = GameObject::Create("Stamp", holder->GetTransform());
        templateObject->GetTransform()->SetLocalScale(Vector3(0.5f));
        stamp = templateObject->AddComponent<SpriteRenderer>();
        GameObject* poolObject = GameObject::Create("BrushPool");
        // Keeps the pool from starting before its container, template and size are set.
        poolObject->SetActive(false);
        pool = poolObject->AddComponent<ToolBurshObjectPool>();
        pool->PoolContainer = GameObject::Create("PoolContainer")->GetTransform();
        pool->_objectToPool = stamp;
        pool->_initialPoolSize = 2;
        poolObject->SetActive(true);
        tool = GameObject::Create("ToolContainer")->GetTransform();
    }

    // Declared first, so the world exists before the constructor body creates objects in it; the
    // pointers below don't own theirs.
    engine::TestWorld world;
    SpriteRenderer* stamp = nullptr;
    ToolBurshObjectPool* pool = nullptr;
    engine::Transform* tool = nullptr;
};

TEST(BrushPool, HandsOutOldestFirstAndGrowsByOneWhenEmpty)
{
    PoolScene scene;
    EXPECT_EQ(scene.pool->IdleCount(), 2u);
    EXPECT_EQ(scene.pool->PoolContainer->ChildCount(), 2);

    SpriteRenderer* first = scene.pool->GetBrush(engine::Color::red);
    SpriteRenderer* second = scene.pool->GetBrush(engine::Color::green);
    EXPECT_EQ(first->GetColor(), engine::Color::red);
    EXPECT_EQ(first->GetTransform()->LocalScale(), Vector3(0.5f)); // made with the template's scale
    EXPECT_EQ(scene.pool->IdleCount(), 0u);
    SpriteRenderer* grown = scene.pool->GetBrush(engine::Color::blue);
    EXPECT_NE(grown, first);
    EXPECT_NE(grown, second);
    EXPECT_EQ(scene.pool->ActiveCount(), 3u);
    // The grown stamp is the third child: handed-out stamps stay under the container until the
    // caller moves them.
    EXPECT_EQ(scene.pool->PoolContainer->ChildCount(), 3);

    // Back in the queue behind the others, at scale zero and still active.
    first->GetTransform()->SetParent(scene.tool, false);
    scene.pool->AddBrush(first);
    scene.pool->AddBrush(first); // a second return does nothing
    EXPECT_EQ(scene.pool->IdleCount(), 1u);
    EXPECT_EQ(scene.pool->ActiveCount(), 2u);
    EXPECT_EQ(first->GetTransform()->LocalScale(), Vector3(0.f));
    EXPECT_EQ(first->GetTransform()->Parent(), scene.pool->PoolContainer.Get());
    EXPECT_TRUE(first->GetGameObject()->ActiveSelf());
    scene.pool->AddBrush(scene.stamp); // never handed out
    EXPECT_EQ(scene.pool->IdleCount(), 1u);

    scene.pool->ResetAllBrushes();
    EXPECT_EQ(scene.pool->ActiveCount(), 0u);
    EXPECT_EQ(scene.pool->IdleCount(), 3u);
    // The queue held first when the reset put second and grown behind it, so first is next.
    EXPECT_EQ(scene.pool->GetBrush(engine::Color::white), first); // the oldest idle one
}

TEST(BrushPool, StampsDestroyedWithTheirToolDropOut)
{
    PoolScene scene;
    SpriteRenderer* kept = scene.pool->GetBrush(engine::Color::red);
    // With kept already out, one idle stamp is left, so this loop takes it and grows the pool by
    // two. Four are then active, and destroying the tool's three children leaves one.
    for (int i = 0; i < 3; ++i)
        scene.pool->GetBrush(engine::Color::red)->GetTransform()->SetParent(scene.tool, false);
    engine::Object::DestroyImmediate(scene.tool->GetGameObject());
    EXPECT_EQ(scene.pool->ActiveCount(), 1u);
    scene.pool->ResetAllBrushes();
    // The destroyed stamps aren't queued by the reset, so no dead pointer is handed out later.
    EXPECT_EQ(scene.pool->IdleCount(), 1u);
    EXPECT_EQ(scene.pool->GetBrush(engine::Color::red), kept);
    EXPECT_NE(scene.pool->GetBrush(engine::Color::red), nullptr); // grows again
}
} // namespace
