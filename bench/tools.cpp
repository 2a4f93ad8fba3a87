#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render3d/BendModifier.h"
#include "engine/render3d/Mesh.h"
#include "engine/render3d/SkinnedMeshRenderer.h"
#include "engine/testing/TestWorld.h"
#include "game/content/stage/ToolStage.h"
#include "game/dayloop/GameplayController.h"
#include "game/tools/blackheads/BlackheadsTweezer.h"
#include "game/tools/blackheads/CharacterBlackheads.h"
#include "game/tools/framework/AbstractProcedure.h"
#include "game/tools/waxstrip/WaxStrip.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace
{
// Plays the stage until its player has reached `phase` of its one tool.
ToolStage* PlayUntil(engine::TestWorld& world, ToolType tool, const char* phase)
{
    ToolStageOptions options;
    options.tools = {tool};
    options.play = true;
    ToolStage* stage = ToolStage::Build(options);
    for (int frame = 0; frame < 3000 && stage->FrameOf(phase, tool) < 0; ++frame)
        world.Step();
    return stage;
}

// The wax strip grabbed on the cheek: one physics step of its peel (the finger moving along
// the pull) and the bend of its 1,500-vertex strip that follows.
void BM_WaxStripPeelStepAndBend(benchmark::State& state)
{
    engine::TestWorld world(3);
    ToolStage* stage = PlayUntil(world, ToolType::Tool5, "peel");
    world.Step(2); // grabbed
    auto* strip = dynamic_cast<WaxStrip*>(stage->Gameplay().CurrentTool()->CurrentTool());
    if (!strip || !strip->grabbedStrip)
    {
        state.SkipWithError("the wax strip was not grabbed");
        return;
    }
    engine::BendModifier& bend = *strip->bendModifier;
    float offset = 0.03f;
    for (auto _ : state)
    {
        strip->FixedUpdate();
        // The pull this step, kept from ever taking the strip off.
        offset = offset < -0.03f ? 0.03f : offset - 0.0005f;
        bend.SetOffset(engine::Vector3(offset, 0.f, 0.f));
        bend.Apply();
    }
    state.counters["vertices"] = double(strip->strip->SharedMesh()->VertexCount());
}
BENCHMARK(BM_WaxStripPeelStepAndBend)->Unit(benchmark::kMicrosecond);

// The tweezer held over the nose with 25 blackheads on the face (20 small, 5 large with
// triggers): the tweezer's movement step from a finger circling the nose, then the physics
// step with its contacts (the face, the blackheads). A caught blackhead is let go at once, so
// every step moves and touches.
void BM_StageFrameTweezerHeldWith25Blackheads(benchmark::State& state)
{
    engine::TestWorld world(3);
    ToolStage* stage = PlayUntil(world, ToolType::Tool6, "to_blackhead");
    stage->SetPlaying(false);
    world.Step(2);
    auto* tweezer = dynamic_cast<BlackheadsTweezer*>(stage->Gameplay().CurrentTool()->CurrentTool());
    CharacterBlackheads* blackheads = stage->Gameplay().blackheads.Get();
    if (!tweezer || !blackheads)
    {
        state.SkipWithError("no tweezer on the stage");
        return;
    }
    blackheads->GenerateLevel(20, 5);
    tweezer->m_Blackheads = blackheads;
    tweezer->isAllSet = tweezer->holdingTap = true;
    tweezer->m_Colliders->SetActive(true);
    engine::TouchScript& finger = stage->Finger();
    finger.Press(stage->View().Screen(*tweezer->m_Tool));
    world.Step(2);
    // Over the nose, among the blackheads.
    engine::Vector3 centre(0.f);
    for (const engine::Ref<engine::Transform>& blackhead : blackheads->m_MajorBlackheadObjects)
        centre += blackhead->Position() / float(blackheads->m_MajorBlackheadObjects.size());
    tweezer->m_Tool->SetPosition(engine::Vector3(centre.x + 0.08f, centre.y, tweezer->m_Tool->Position().z));
    engine::PhysicsWorld& physics = engine::PhysicsWorld::Get();
    int step = 0, caught = 0;
    for (auto _ : state)
    {
        const float t = float(step++) * 0.1f;
        tweezer->m_DragMovement += engine::Vector3(std::cos(t), std::sin(t), 0.f) * 0.06f;
        tweezer->FixedUpdate();
        physics.Step(0.02f);
        if (tweezer->pickingBlackhead)
        {
            ++caught;
            tweezer->pickingBlackhead = tweezer->blackheadFound = false;
            tweezer->m_CurrentBlackhead = nullptr;
        }
    }
    state.counters["caught/step"] = double(caught) / double(step);
}
BENCHMARK(BM_StageFrameTweezerHeldWith25Blackheads)->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
