/*
 * Checks that a click on a Button with a ButtonPressEffect shakes its scale, and that overlapping
 * clicks leave no lasting change.
 */
#include "engine/object/GameObject.h"
#include "engine/testing/TestWorld.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ui/ButtonPressEffect.h"

#include <gtest/gtest.h>

namespace
{
TEST(ButtonPressEffectTest, EveryClickShakesTheScaleAndRapidClicksStillEndAtRest)
{
    engine::TestWorld world;
    engine::GameObject* object = engine::GameObject::Create<engine::RectTransform>("Button");
    auto* button = object->AddComponent<engine::Button>();
    object->AddComponent<ButtonPressEffect>();
    engine::Transform& transform = *object->GetTransform();

    button->Press();
    world.Step(1, 0.02f);
    EXPECT_TRUE(engine::Tweens::IsTweening(&transform));
    EXPECT_NE(transform.LocalScale(), engine::Vector3(1.f)) << "shaken";
    // These presses come 0.01 s apart, while a shake is still running. A shake that took the
    // current scale as its rest scale would leave the button at the wrong size.
    for (int i = 0; i < 4; ++i)
    {
        button->Press();
        world.Step(1, 0.01f);
    }
    world.StepSeconds(0.1f);
    EXPECT_FALSE(engine::Tweens::IsTweening(&transform));
    EXPECT_NEAR(glm::length(transform.LocalScale() - engine::Vector3(1.f)), 0.f, 1e-5f);
}
} // namespace
