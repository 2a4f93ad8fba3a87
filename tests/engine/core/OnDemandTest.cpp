/*
 * Checks that OnDemand runs its builder at most once, at the first request, and shares the result
 * between copies, even when that result is null or has since been destroyed.
 */
#include "engine/object/GameObject.h"
#include "engine/object/OnDemand.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

using namespace engine;

namespace
{
TEST(OnDemand, BuildsAtTheFirstAskOfAnyCopyAndNeverAgain)
{
    TestWorld world;
    int builds = 0;
    const OnDemand<GameObject> made([&builds] {
        ++builds;
        return GameObject::Create("Made");
    });
    // Copied before anything is built, so the two can agree later only if they share their state.
    const OnDemand<GameObject> copy = made;
    EXPECT_FALSE(made.IsBuilt());
    EXPECT_EQ(builds, 0);

    GameObject* object = copy.Get();
    ASSERT_NE(object, nullptr);
    EXPECT_TRUE(made.IsBuilt());
    EXPECT_EQ(made.Get(), object);
    EXPECT_EQ(made->Name(), "Made");
    EXPECT_EQ(builds, 1);

    // Gone, it reads as none: it is not built again.
    Object::DestroyImmediate(object);
    // The bool test is also a request for the object, so this would raise the count if a destroyed
    // result were built anew.
    EXPECT_FALSE(made);
    EXPECT_EQ(builds, 1);
}

TEST(OnDemand, ReadsAsNoneWithoutABuilderOrWhenTheBuilderGivesNone)
{
    TestWorld world;
    EXPECT_EQ(OnDemand<GameObject>().Get(), nullptr);
    EXPECT_FALSE(OnDemand<GameObject>().IsBuilt());
    int builds = 0;
    const OnDemand<GameObject> none([&builds]() -> GameObject* {
        ++builds;
        return nullptr;
    });
    EXPECT_FALSE(none);
    // The null from the first request is remembered as the answer, so the second does not run the
    // builder again.
    EXPECT_FALSE(none);
    EXPECT_EQ(builds, 1);
}
} // namespace
