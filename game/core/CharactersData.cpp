/*
 * Answers two lookups on customer looks: whether the worn hair covers the ears, and which look a
 * cycling number picks.
 */
#include "game/core/CharactersData.h"

#include <algorithm>

bool CharacterTone::HairCoversEars() const
{
    return std::find(hairsOverEarsIndexes.begin(), hairsOverEarsIndexes.end(), hairIndex) != hairsOverEarsIndexes.end();
}

const CharacterTone* CharactersData::ToneForNumber(int number) const
{
    if (characterTones.empty())
        return nullptr;
    const int count = static_cast<int>(characterTones.size());
    // The second modulo lifts negatives: with 5 looks, number 0 gives -1, then 4.
    const int index = ((number - 1) % count + count) % count;
    return &characterTones[static_cast<size_t>(index)];
}
