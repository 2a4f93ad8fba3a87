// The customer in the chair: seating one (instantiating her template and dressing her), and a
// frame of a seated customer with both eye loops running and the face overlays following.
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/testing/TestWorld.h"
#include "game/character/CharacterControls.h"
#include "game/character/model/CharacterModelRefs.h"
#include "game/content/CustomerLooks.h"
#include "game/content/character/CustomerChair.h"
#include "game/content/character/CustomerTemplates.h"
#include "game/core/GameConst.h"
#include "game/core/GameDataController.h"
#include "game/dayloop/GameManager.h"
#include "game/dayloop/GameplayController.h"
#include "game/dayloop/GameplayWorldRefs.h"

#include <benchmark/benchmark.h>

namespace
{
struct Stage
{
    Stage()
    {
        engine::GameObject* object = engine::GameObject::Create("GameManager");
        manager = object->AddComponent<GameManager>();
        auto* data = object->AddComponent<GameDataController>();
        data->m_LevelNumber = 8;
        data->m_LevelData = std::make_shared<LevelData>();
        manager->m_GameData = data;
        engine::GameObject* gameplayObject = engine::GameObject::Create("Gameplay");
        auto* refs = gameplayObject->AddComponent<GameplayWorldRefs>();
        gameplay = gameplayObject->AddComponent<GameplayController>();
        gameplay->m_GameplayWorldRefs = refs;
        manager->m_Gameplay = gameplay;
        engine::GameObject* chairParent = engine::GameObject::Create("ChairParent");
        refs->m_CharactersContainer = CustomerChair::Build(chairParent->GetTransform()).charactersContainer;
        auto looks = std::make_shared<CharactersData>();
        CharacterTone tone = CustomerLooks::ToneOf(CustomerLooks::NormalLooks()[3]);
        tone.character = CustomerTemplates::BuildTemplate(CustomerLooks::NormalLooks()[3], false,
                                                          CustomerTemplates::MakeHolder()->GetTransform());
        looks->characterTones = {tone};
        manager->m_CharacterInfo = looks;
        GameConst::m_PickAvatar = 0;
    }

    engine::TestWorld world;
    GameManager* manager = nullptr;
    GameplayController* gameplay = nullptr;
};

void BM_InstantiateAndSetUpCustomer(benchmark::State& state)
{
    Stage stage;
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
    Stage stage;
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
