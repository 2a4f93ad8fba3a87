#pragma once
#include "game/character/CharacterControls.h"
#include "game/character/beard/BeardHair.h"

#include <memory>

class CharacterBeard;

// The hub of a male customer template: the same set-up, plus the beard below the face.
class MaleCharacterControls : public CharacterControls
{
    ENGINE_COMPONENT(MaleCharacterControls)

public:
    void SetUpCharacter(const CharacterTone& tone, const Accessory* accessory) override;
    // Grows a beard of a style drawn at random from m_Styles; `style` does not choose it.
    void LoadBeard(int style);
    void RemapReferences(const engine::ReferenceRemap& remap) override;

    engine::Ref<CharacterBeard> m_Beard;
    std::shared_ptr<const BeardStyleRefs> m_Styles;
};
