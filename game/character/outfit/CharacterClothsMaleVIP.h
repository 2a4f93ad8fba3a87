#pragma once
#include "game/character/outfit/CharacterCloths.h"

// The male VIP customer wears his suit as authored.
class CharacterClothsMaleVIP : public CharacterCloths
{
    ENGINE_COMPONENT(CharacterClothsMaleVIP)

public:
    void Setup(int /*hair*/, int /*shoes*/, int /*shirts*/) override {}
};
