#include "game/core/CharactersData.h"

#include <algorithm>
#include <utility>

bool CharacterTone::HairCoversEars() const
{
    return std::find(hairsOverEarsIndexes.begin(), hairsOverEarsIndexes.end(), hairIndex) != hairsOverEarsIndexes.end();
}

void CharacterTone::SetTemplateBuilder(std::function<engine::GameObject*()> build)
{
    m_Template = std::make_shared<TemplateSlot>();
    m_Template->build = std::move(build);
}

engine::GameObject* CharacterTone::Template() const
{
    if (!m_Template)
        return nullptr;
    if (m_Template->build)
    {
        // Emptied before it runs, so a builder that reads its own tone cannot build twice.
        const auto build = std::move(m_Template->build);
        m_Template->build = nullptr;
        m_Template->object = build();
    }
    return m_Template->object.Get();
}

const CharacterTone* CharactersData::ToneForNumber(int number) const
{
    if (characterTones.empty())
        return nullptr;
    const int count = static_cast<int>(characterTones.size());
    const int index = ((number - 1) % count + count) % count;
    return &characterTones[static_cast<size_t>(index)];
}
