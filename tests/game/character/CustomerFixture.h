#pragma once
#include "engine/object/GameObject.h"
#include "engine/testing/TestWorld.h"
#include "game/character/CharacterControls.h"
#include "game/content/CustomerLooks.h"
#include "game/content/character/CustomerChair.h"
#include "game/content/character/CustomerTemplates.h"
#include "game/core/GameConst.h"
#include "game/core/GameDataController.h"
#include "game/dayloop/GameManager.h"
#include "game/dayloop/GameplayController.h"
#include "game/dayloop/GameplayWorldRefs.h"

#include <memory>
#include <vector>

// A test world with the game manager, its game data at a chosen level, the in-level controller
// and a chair, ready to seat a customer built from one look's template.
class CustomerFixture
{
public:
    explicit CustomerFixture(unsigned seed = 12345) : world(seed)
    {
        engine::GameObject* object = engine::GameObject::Create("GameManager");
        manager = object->AddComponent<GameManager>();
        data = object->AddComponent<GameDataController>();
        manager->m_GameData = data;
        engine::GameObject* gameplayObject = engine::GameObject::Create("Gameplay");
        refs = gameplayObject->AddComponent<GameplayWorldRefs>();
        gameplay = gameplayObject->AddComponent<GameplayController>();
        gameplay->m_GameplayWorldRefs = refs;
        manager->m_Gameplay = gameplay;
        engine::GameObject* chairParent = engine::GameObject::Create("ChairParent");
        chairParent->GetTransform()->SetPosition(CustomerLayout::ChairPosition);
        const CustomerChair::Parts chair = CustomerChair::Build(chairParent->GetTransform());
        refs->Chairs = chair.chair->GetTransform();
        refs->m_CharactersContainer = chair.charactersContainer;
        holder = CustomerTemplates::MakeHolder();
        SetLevel(6, {});
    }

    void SetLevel(int level, std::vector<ToolType> tools)
    {
        data->m_LevelNumber = level;
        data->m_LevelData = std::make_shared<LevelData>();
        data->m_LevelData->m_LevelNumber = level;
        data->m_LevelData->m_Tools = std::move(tools);
        // As LoadGame would take it.
        gameplay->m_LevelData = data->m_LevelData;
    }

    // The look's template, seated as the in-level controller seats a customer.
    CharacterControls* Seat(const CustomerLooks::Look& look, bool vip, const Accessory* accessory = nullptr)
    {
        MakeLooks(look, vip);
        manager->isVIPLevel = vip;
        GameConst::m_PickAvatar = 0;
        if (accessory)
        {
            gameplay->SetUpCharacter();
            // Dressed again with the accessory, as an offered level would.
            GameConst::CurrentCharacter->SetUpCharacter(tone, accessory);
        }
        else
            gameplay->SetUpCharacter();
        return GameConst::CurrentCharacter.Get();
    }

    // Only the template, without seating it.
    engine::GameObject* Template(const CustomerLooks::Look& look, bool vip)
    {
        return CustomerTemplates::BuildTemplate(look, vip, holder->GetTransform());
    }

    static const CustomerLooks::Look& Woman(int index = 0) { return CustomerLooks::NormalLooks()[size_t(index)]; }
    static const CustomerLooks::Look& Man(int index = 6) { return CustomerLooks::NormalLooks()[size_t(index)]; }
    static const CustomerLooks::Look& Vip(int index) { return CustomerLooks::VipLooks()[size_t(index)]; }

    engine::TestWorld world;
    GameManager* manager = nullptr;
    GameDataController* data = nullptr;
    GameplayController* gameplay = nullptr;
    GameplayWorldRefs* refs = nullptr;
    engine::GameObject* holder = nullptr;
    CharacterTone tone;

private:
    void MakeLooks(const CustomerLooks::Look& look, bool vip)
    {
        if (templateLook != &look || templateVip != vip)
        {
            // Copies of this tone share its template: it is built once, at the first seat.
            templateTone = CustomerTemplates::Tone(look, vip, holder->GetTransform());
            templateLook = &look;
            templateVip = vip;
        }
        tone = templateTone;
        auto looks = std::make_shared<CharactersData>();
        looks->characterTones = {tone};
        (vip ? manager->m_VIPCharacterInfo : manager->m_CharacterInfo) = looks;
    }

    CharacterTone templateTone;
    const CustomerLooks::Look* templateLook = nullptr;
    bool templateVip = false;
};
