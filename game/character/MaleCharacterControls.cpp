/*
 * Covers the male side of a customer: set-up passes straight to the base class, and beard growth
 * draws one style at random and hands its strands to the beard component.
 */
#include "game/character/MaleCharacterControls.h"

#include "engine/log/Debug.h"
#include "engine/math/Random.h"
#include "game/character/beard/CharacterBeard.h"

void MaleCharacterControls::SetUpCharacter(const CharacterTone& tone, const Accessory* accessory)
{
    CharacterControls::SetUpCharacter(tone, accessory);
}

void MaleCharacterControls::LoadBeard(int /*style*/)
{
    CharacterBeard* beard = m_Beard.Get();
    if (!beard || !m_Styles || m_Styles->m_TrimmerStyles.empty())
    {
        engine::Debug::LogError("MaleCharacterControls: no beard or no beard styles to grow");
        return;
    }
    const auto& styles = m_Styles->m_TrimmerStyles;
    const std::shared_ptr<const BeardData>& style =
        styles[size_t(engine::Random::Range(0, int(styles.size())))];
    // A null style entry counts as a style without strands: GenerateBeard still runs and leaves an
    // empty container.
    beard->GenerateBeard(style ? style->m_Hairs : std::vector<BeardHair>{});
}

void MaleCharacterControls::RemapReferences(const engine::ReferenceRemap& remap)
{
    CharacterControls::RemapReferences(remap);
    remap(m_Beard);
}
