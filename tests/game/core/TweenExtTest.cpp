/*
 * Runs delayed calls and value tweens in a stepped test world and checks how they are tied to an
 * owner object. Kill and Complete reach tweens through that owner, while the ownerless float tween
 * is reached through a holder object found by name. Captured locals record what the callbacks
 * deliver.
 */
#include "game/core/TweenExt.h"
#include "engine/object/GameObject.h"
#include "engine/testing/TestWorld.h"
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

#include <vector>

TEST(TweenExt, DOInvokeBelongsToItsOwner)
{
    engine::TestWorld world;
    engine::GameObject* owner = engine::GameObject::Create("Tool");
    int plain = 0, killed = 0, completed = 0;
    TweenExt::DOInvoke(owner->GetTransform(), 0.5f, [&plain] { ++plain; });
    // 0.45 s falls short of the 0.5 s delay and the next 0.1 s passes it; the extra second shows
    // that the call does not repeat.
    world.StepSeconds(0.45f);
    EXPECT_EQ(plain, 0);
    world.StepSeconds(0.1f);
    EXPECT_EQ(plain, 1);
    world.StepSeconds(1.f);
    EXPECT_EQ(plain, 1);

    TweenExt::DOInvoke(owner, 0.5f, [&killed] { ++killed; });
    TweenExt::DOInvoke(owner, 0.5f, [&killed] { ++killed; });
    world.Step(3);
    // The earlier call on the transform has already run, so just the two pending ones are counted.
    EXPECT_EQ(engine::Tweens::Kill(owner), 2);
    TweenExt::DOInvoke(owner, 5.f, [&completed] { ++completed; });
    world.Step(3);
    engine::Tweens::Complete(owner); // runs the call now
    EXPECT_EQ(completed, 1);
    // Outlasts the 5 s delay, so a completed call that was still scheduled would run a second time
    // here.
    world.StepSeconds(6.f);
    EXPECT_EQ(killed, 0);
    EXPECT_EQ(completed, 1);
}

TEST(TweenExt, ValueTweensDeliverEveryUpdateAndEndExactly)
{
    engine::TestWorld world;
    engine::GameObject* owner = engine::GameObject::Create("Face");
    std::vector<float> values;
    bool done = false;
    TweenExt::DOFloat(owner, 0.f, 100.f, 1.f, [&values](float v) { values.push_back(v); })
        .OnComplete([&done] { done = true; });
    world.StepSeconds(1.2f);
    ASSERT_TRUE(done);
    // Stops the test on too few values, since front() and back() need a filled vector.
    ASSERT_GE(values.size(), 29u);
    EXPECT_GE(values.front(), 0.f); // one frame in, with the library's default ease
    EXPECT_LT(values.front(), 10.f);
    EXPECT_EQ(values.back(), 100.f);
    for (size_t i = 1; i < values.size(); ++i)
        EXPECT_GE(values[i], values[i - 1]);

    // Nobody observes the hold step; it still runs to its end.
    bool held = false;
    TweenExt::DOFloat(owner, 0.f, 1.f, 0.3f).OnComplete([&held] { held = true; });
    world.StepSeconds(0.35f);
    EXPECT_TRUE(held);

    engine::Vector3 last{0.f};
    TweenExt::DOVector3(owner, {0.f, 10.f, -4.f}, {2.f, 0.f, 4.f}, 0.5f,
                        [&last](engine::Vector3 v) { last = v; });
    engine::Vector2 flat{0.f};
    TweenExt::DOVector2(owner, {1.f, 1.f}, {3.f, -1.f}, 1.f, [&flat](engine::Vector2 v) { flat = v; });
    world.StepSeconds(0.25f);
    EXPECT_GT(last.y, 0.5f);
    EXPECT_LT(last.y, 9.5f);
    // With eased progress p, x = 2p, y = 10 - 10p and z = -4 + 8p; at p = 0.5 that is (1, 5, 0),
    // which meets both equations whatever the ease.
    EXPECT_NEAR(last.x * 5.f, 10.f - last.y, 1e-4f); // the components move together
    EXPECT_NEAR(last.z, 4.f - 0.8f * last.y, 1e-4f);
    world.StepSeconds(1.f);
    EXPECT_EQ(last, engine::Vector3(2.f, 0.f, 4.f));
    EXPECT_EQ(flat, engine::Vector2(3.f, -1.f));
}

TEST(TweenExt, FloatTweenWithoutOwnerKeepsAHolderUntilItEnds)
{
    engine::TestWorld world;
    float seen = -1.f;
    TweenExt::DOFloat(1.f, 0.f, 0.5f, [&seen](float v) { seen = v; });
    world.Step(2);
    engine::GameObject* holder = engine::GameObject::Find("Float Tween");
    ASSERT_NE(holder, nullptr);
    // The reference turns false once the object is destroyed, where the raw pointer would dangle.
    engine::Ref<engine::GameObject> weak(holder);
    world.StepSeconds(0.6f);
    EXPECT_EQ(seen, 0.f);
    EXPECT_FALSE(weak);

    TweenExt::DOFloat(0.f, 1.f, 5.f, nullptr);
    engine::Ref<engine::GameObject> killedHolder(engine::GameObject::Find("Float Tween"));
    ASSERT_TRUE(killedHolder);
    // Killing skips the normal end of the tween, yet the holder must still be gone one step later.
    engine::Tweens::Kill(killedHolder.Get());
    world.Step(1);
    EXPECT_FALSE(killedHolder);
}
