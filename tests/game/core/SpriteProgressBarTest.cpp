#include "engine/object/GameObject.h"
#include "engine/testing/TestWorld.h"
#include "game/core/ui/SpriteProgressBar.h"

#include <gtest/gtest.h>

namespace
{
TEST(SpriteProgressBarTest, TheFillerSlidesFromMinusTheOffsetToZeroAndStopsAtTheEnds)
{
    engine::TestWorld world;
    engine::GameObject* bar = engine::GameObject::Create("Bar");
    engine::GameObject* filler = engine::GameObject::Create("Filler", bar->GetTransform());
    filler->GetTransform()->SetLocalPosition({3.f, 2.f, 1.f});
    auto* progress = bar->AddComponent<SpriteProgressBar>();
    progress->m_Filler = filler->GetTransform();
    progress->currentValue = 0.25f;
    world.Step();
    EXPECT_FLOAT_EQ(filler->GetTransform()->LocalPosition().x, 0.25f * 4.6f - 4.6f) << "shown when it starts";
    EXPECT_EQ(filler->GetTransform()->LocalPosition().y, 0.f);
    EXPECT_EQ(filler->GetTransform()->LocalPosition().z, 0.f);

    struct Case
    {
        float value;
        float maxOffset;
        float x;
    };
    const Case cases[] = {
        {0.f, 4.6f, -4.6f}, {1.f, 4.6f, 0.f},  {0.5f, 4.6f, -2.3f},
        {-0.5f, 4.6f, -4.6f}, {2.f, 4.6f, 0.f}, {0.5f, 10.f, -5.f},
    };
    for (const Case& c : cases)
    {
        progress->m_MaxAxisOffset = c.maxOffset;
        progress->SetCurrentValue(c.value);
        EXPECT_FLOAT_EQ(progress->CurrentValue(), c.value);
        EXPECT_NEAR(filler->GetTransform()->LocalPosition().x, c.x, 1e-6f) << "value " << c.value;
    }
}
} // namespace
