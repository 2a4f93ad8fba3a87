#include "game/dayloop/GameplayController.h"

#include "engine/log/Debug.h"
#include "engine/object/Instantiate.h"
#include "game/character/CharacterControls.h"
#include "game/character/camera/CameraController.h"
#include "game/character/face/CharacterBeard.h"
#include "game/character/face/CharacterEyebrow.h"
#include "game/core/GameConst.h"
#include "game/dayloop/GameManager.h"
#include "game/dayloop/GameplayWorldRefs.h"

#include <cctype>
#include <stdexcept>

void GameplayController::SetUpCharacter()
{
    GameManager* manager = Singleton<GameManager>::Instance();
    GameplayWorldRefs* world = m_GameplayWorldRefs.Get();
    if (!manager || !world)
    {
        engine::Debug::LogError("GameplayController: no game manager or scene references to seat a customer with");
        return;
    }
    const auto& looks = manager->isVIPLevel ? manager->m_VIPCharacterInfo : manager->m_CharacterInfo;
    if (!looks || looks->characterTones.empty())
    {
        engine::Debug::LogError("GameplayController: no customer looks");
        return;
    }
    const int count = int(looks->characterTones.size());
    int pick = GameConst::m_PickAvatar;
    if (pick < 0 || pick >= count)
    {
        engine::Debug::LogError("GameplayController: customer " + std::to_string(pick) + " is not among the " +
                                std::to_string(count) + " looks; taking it modulo their count");
        pick = ((pick % count) + count) % count;
    }
    const CharacterTone& tone = looks->characterTones[size_t(pick)];
    const engine::GameObject* templateObject = tone.character.Get();
    if (!templateObject)
    {
        engine::Debug::LogError("GameplayController: look " + std::to_string(pick) + " has no customer template");
        return;
    }

    engine::GameObject* customer = engine::Instantiate(*templateObject, world->m_CharactersContainer.Get());
    customer->GetTransform()->SetLocalPosition(engine::Vec3::zero);
    customer->GetTransform()->SetLocalRotation(engine::QuaternionIdentity);
    world->currentCharacter = customer->GetTransform();
    GameConst::CurrentCharacter = customer->GetComponentInChildren<CharacterControls>(true);

    canShowAccessoryView = false;
    if (CharacterControls* controls = GameConst::CurrentCharacter.Get())
        controls->SetUpCharacter(tone, nullptr);
    else
        engine::Debug::LogError("GameplayController: the customer template has no CharacterControls");
    GameConst::m_PickAvatarType = AvatarTypeOf(customer->Name());
}

int GameplayController::AvatarTypeOf(std::string name)
{
    if (const size_t clone = name.find("(Clone)"); clone != std::string::npos)
        name.erase(clone, 7);
    while (!name.empty() && std::isspace(static_cast<unsigned char>(name.back())))
        name.pop_back();
    return !name.empty() && std::isdigit(static_cast<unsigned char>(name.back())) ? name.back() - '0' : 0;
}

AbstractProcedure* GameplayController::FindProcedureObject(ToolType tool) const
{
    if (const GameplayWorldRefs* world = m_GameplayWorldRefs.Get())
        for (const engine::Ref<AbstractProcedure>& procedure : world->m_Tools)
            if (procedure && procedure->m_ToolType == tool)
                return procedure.Get();
    throw std::runtime_error(std::string(ToolTypeName(tool)) + " not found");
}

void GameplayController::RemapReferences(const engine::ReferenceRemap& remap)
{
    remap(m_GameplayWorldRefs);
    remap(m_Camera);
    remap(eyebrow);
    remap(beard);
}
