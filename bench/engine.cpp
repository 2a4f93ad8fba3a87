/*
 * Times one engine tick over a thousand objects, each with a single component that does nothing,
 * after one untimed step has taken the first frame's work out of the measurement.
 */
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/testing/TestWorld.h"

#include <benchmark/benchmark.h>

namespace
{
class Idle : public engine::Behaviour
{
    ENGINE_COMPONENT(Idle)
public:
    // The barrier emits no instructions but keeps the body from counting as empty.
    void Update() override { benchmark::ClobberMemory(); }
};

// The frame's own cost over a thousand live behaviours that do nothing.
void BM_FrameWithThousandIdleBehaviours(benchmark::State& state)
{
    engine::TestWorld world;
    for (int i = 0; i < 1000; ++i)
        engine::GameObject::Create("idle")->AddComponent<Idle>();
    world.Step();
    for (auto _ : state)
        world.GetEngine().Tick(engine::TestWorld::kFrameTime);
}
BENCHMARK(BM_FrameWithThousandIdleBehaviours)->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
