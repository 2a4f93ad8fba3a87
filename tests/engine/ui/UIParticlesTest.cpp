/*
 * Checks that UIParticles draws the living particles of the ParticleSystem on its object as quads
 * of the user interface. The test sets up one burst, plays it and reads UISystem's draw list,
 * stepping the world after each change before it looks.
 */
#include "UIFixture.h"

#include "engine/render3d/ParticleSystem.h"
#include "engine/ui/UIParticles.h"
#include "engine/ui/UISystem.h"

namespace engine::test
{
namespace
{
class UIParticlesTest : public UIFixture
{
protected:
    // Mean height of the drawn vertices, in screen pixels.
    static float MeanHeight()
    {
        // The list is shared by the whole user interface; the mean describes the particles because
        // nothing else in this scene draws.
        const auto& vertices = UISystem::Get().DrawList().vertices;
        float sum = 0.f;
        for (const auto& vertex : vertices)
            sum += vertex.position.y;
        return vertices.empty() ? 0.f : sum / float(vertices.size());
    }
};
} // namespace

TEST_F(UIParticlesTest, EachLivingParticleIsAQuadThatFallsWithTheSystemAndGoesWithIt)
{
    RectTransform* rect = MakeBox("Confetti", {0.f, 300.f}, {10.f, 10.f});
    auto* system = Add<ParticleSystem>(rect);
    system->Main().playOnAwake = false;
    system->Main().loop = false;
    system->Main().startLifetime = 3.f;
    system->Main().startSpeed = 200.f;
    system->Main().startSize = 30.f;
    system->Main().gravityModifier = 60.f;
    // Without a steady rate the burst is the only source, so the count is exactly 12 and the list
    // holds 12 x 4 = 48 vertices.
    system->Emission().rateOverTime = 0.f;
    system->Emission().bursts = {{0.f, 12}};
    system->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear); // it played on being added
    Add<UIParticles>(rect);

    world.Step();
    EXPECT_TRUE(UISystem::Get().DrawList().vertices.empty()) << "nothing before it plays";
    system->Play();
    world.Step(2);
    ASSERT_EQ(system->ParticleCount(), 12);
    EXPECT_EQ(UISystem::Get().DrawList().vertices.size(), 48u);
    const float early = MeanHeight();
    // About one second, well within the lifetime of 3, so the same particles are compared.
    world.Step(30);
    EXPECT_LT(MeanHeight(), early - 100.f) << "the pieces fall";

    system->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    world.Step();
    EXPECT_TRUE(UISystem::Get().DrawList().vertices.empty());
}
} // namespace engine::test
