#include "game/character/MaleCharacterControls.h"

#include "game/character/face/CharacterBeard.h"

void MaleCharacterControls::SetUpCharacter(const CharacterTone& tone, const Accessory* accessory)
{
    CharacterControls::SetUpCharacter(tone, accessory);
}

void MaleCharacterControls::RemapReferences(const engine::ReferenceRemap& remap)
{
    CharacterControls::RemapReferences(remap);
    remap(m_Beard);
}
