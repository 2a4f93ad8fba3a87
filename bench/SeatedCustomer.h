#pragma once
// A headless world with the game manager, its game data at level 8, the in-level controller and
// the chair, ready to seat one look's customer, for the benchmarks that need her.
#include "engine/object/GameObject.h"
#include "engine/testing/TestWorld.h"
#include "game/content/CustomerLooks.h"
#include "game/content/character/CustomerChair.h"
#include "game/content/character/CustomerTemplates.h"
#include "game/core/GameConst.h"
#include "game/core/GameDataController.h"
#include "game/dayloop/GameManager.h"
#include "game/dayloop/GameplayController.h"
#include "game/dayloop/GameplayWorldRefs.h"

#include <memory>

struct SeatedCustomer
{
    explicit SeatedCustomer(int look = 3)
    {
        engine::GameObject* object = engine::GameObject::Create("GameManager");
        manager = object->AddComponent<GameManager>();
        data = object->AddComponent<GameDataController>();
        data->m_LevelNumber = 8;
        data->m_LevelData = std::make_shared<LevelData>();
        manager->m_GameData = data;
        engine::GameObject* gameplayObject = engine::GameObject::Create("Gameplay");
        refs = gameplayObject->AddComponent<GameplayWorldRefs>();
        gameplay = gameplayObject->AddComponent<GameplayController>();
        gameplay->m_GameplayWorldRefs = refs;
        manager->m_Gameplay = gameplay;
        engine::GameObject* chairParent = engine::GameObject::Create("ChairParent");
        refs->m_CharactersContainer = CustomerChair::Build(chairParent->GetTransform()).charactersContainer;
        auto looks = std::make_shared<CharactersData>();
        const CustomerLooks::Look& chosen = CustomerLooks::NormalLooks()[size_t(look)];
        looks->characterTones = {CustomerTemplates::Tone(chosen, false, CustomerTemplates::MakeHolder()->GetTransform())};
        looks->characterTones.front().character.Get(); // built here, so the benchmarks time the seat alone
        manager->m_CharacterInfo = looks;
        GameConst::m_PickAvatar = 0;
    }

    engine::TestWorld world;
    GameManager* manager = nullptr;
    GameDataController* data = nullptr;
    GameplayController* gameplay = nullptr;
    GameplayWorldRefs* refs = nullptr;
};
