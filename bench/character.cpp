// The customer in the chair: seating one (instantiating her template and dressing her), and a
// frame of a seated customer with both eye loops running and the face overlays following.
#include "bench/SeatedCustomer.h"
#include "engine/object/Object.h"
#include "game/character/CharacterControls.h"
#include "game/character/model/CharacterModelRefs.h"

#include <benchmark/benchmark.h>

namespace
{
void BM_InstantiateAndSetUpCustomer(benchmark::State& state)
{
    SeatedCustomer stage;
    for (auto _ : state)
    {
        stage.gameplay->SetUpCharacter();
        state.PauseTiming();
        engine::Object::DestroyImmediate(stage.gameplay->m_GameplayWorldRefs->currentCharacter->GetGameObject());
        state.ResumeTiming();
    }
}
BENCHMARK(BM_InstantiateAndSetUpCustomer)->Unit(benchmark::kMillisecond);

void BM_SeatedCustomerFrame(benchmark::State& state)
{
    SeatedCustomer stage;
    stage.gameplay->SetUpCharacter();
    CharacterControls* hub = GameConst::CurrentCharacter.Get();
    hub->HeadOverlay->GetGameObject()->SetActive(true);
    if (auto* refs = hub->modelRefs.Get())
        refs->m_highlightFace->GetGameObject()->SetActive(true);
    stage.world.StepSeconds(1.f);
    for (auto _ : state)
        stage.world.Step(1);
}
BENCHMARK(BM_SeatedCustomerFrame)->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
