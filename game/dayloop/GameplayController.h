#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "game/core/ToolType.h"

#include <string>

class AbstractProcedure;
class CameraController;
class CharacterBeard;
class CharacterEyebrow;
class GameplayWorldRefs;

// The in-level controller: it seats the customer of the chosen level and drives that level's
// tools. The game manager reaches it as m_Gameplay.
class GameplayController : public engine::Behaviour
{
    ENGINE_COMPONENT(GameplayController)

public:
    // Instantiates the chosen look (GameConst::m_PickAvatar of the VIP or normal looks) under the
    // characters container, makes it GameConst::CurrentCharacter, dresses it and records its
    // head shape in GameConst::m_PickAvatarType. No accessory is offered yet.
    void SetUpCharacter();
    // The first procedure of the scene's m_Tools for the tool kind; throws "<kind> not found".
    AbstractProcedure* FindProcedureObject(ToolType tool) const;

    // The head-shape digit a customer template's name ends in; 0 when it ends in none.
    static int AvatarTypeOf(std::string name);

    void RemapReferences(const engine::ReferenceRemap& remap) override;

    engine::Ref<GameplayWorldRefs> m_GameplayWorldRefs;
    engine::Ref<CameraController> m_Camera;
    // Index into the level's tool list of the treatment being shown.
    int currentToolIndex = 0;
    engine::Ref<CharacterEyebrow> eyebrow;
    engine::Ref<CharacterBeard> beard;
    // An accessory will be offered after the last tool of this level.
    bool canShowAccessoryView = false;
};
