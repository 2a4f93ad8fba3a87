#pragma once
#include "engine/object/Behaviour.h"
#include "game/core/CharacterBodyPart.h"

// On each blend-shape collider of the customer model: the face region the collider stands for.
class CharacterModel : public engine::Behaviour
{
    ENGINE_COMPONENT(CharacterModel)

public:
    CharacterBodyPart m_characterBodyPart = CharacterBodyPart::None;
};
