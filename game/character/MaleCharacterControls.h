#pragma once
#include "game/character/CharacterControls.h"

class CharacterBeard;

// The hub of a male customer template: the same set-up, plus the beard below the face.
class MaleCharacterControls : public CharacterControls
{
    ENGINE_COMPONENT(MaleCharacterControls)

public:
    void SetUpCharacter(const CharacterTone& tone, const Accessory* accessory) override;
    void RemapReferences(const engine::ReferenceRemap& remap) override;

    engine::Ref<CharacterBeard> m_Beard;
};
