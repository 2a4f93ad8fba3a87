/*
 * Follows one trail through recording, expiry, pausing and clearing by moving its object and
 * stepping the world. Points are added during a step, so a position has to be set before the step
 * that should see it.
 */
#include "engine/render3d/TrailRenderer.h"
#include "engine/object/GameObject.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

using namespace engine;

namespace
{
TEST(Trails, RecordWhileEmittingAndForgetOldPoints)
{
    TestWorld world;
    GameObject* tool = GameObject::Create("GoldenTrail");
    auto* trail = tool->AddComponent<TrailRenderer>();
    trail->SetTime(0.5f);
    trail->SetMinVertexDistance(0.1f);
    world.Step();
    ASSERT_EQ(trail->Points().size(), 1u);

    tool->GetTransform()->SetPosition({0.05f, 0.f, 0.f}); // too short a move
    world.Step();
    EXPECT_EQ(trail->Points().size(), 1u);
    tool->GetTransform()->SetPosition({0.2f, 0.f, 0.f});
    world.Step();
    ASSERT_EQ(trail->Points().size(), 2u);
    // The move is 0.2 from the last recorded point, past the minimum of 0.1; the skipped 0.05 left
    // no point behind.
    EXPECT_EQ(trail->Points().back().position, (Vector3{0.2f, 0.f, 0.f}));

    trail->SetEmitting(false);
    // 0.6 s exceeds the trail's time of 0.5 s, so the recorded points expire even though emitting
    // is off.
    world.StepSeconds(0.6f);
    EXPECT_TRUE(trail->Points().empty());
    tool->GetTransform()->SetPosition({1.f, 0.f, 0.f});
    world.Step();
    EXPECT_TRUE(trail->Points().empty());

    trail->SetEmitting(true);
    world.Step(2);
    // The first point needs no movement, and the second step at the same place adds none.
    EXPECT_EQ(trail->Points().size(), 1u);
    trail->Clear();
    EXPECT_TRUE(trail->Points().empty());
}
} // namespace
