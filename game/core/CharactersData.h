#pragma once
#include "engine/math/Color.h"
#include "engine/object/GameObject.h"
#include "engine/object/OnDemand.h"

#include <memory>
#include <vector>

namespace engine
{
class Texture2D;
}

enum class CharacterGender : int
{
    Female = 0,
    Male = 1,
};

// One customer look.
struct CharacterTone
{
    engine::Color skinColor = engine::Color::white;
    std::shared_ptr<engine::Texture2D> skinTexture;
    // The customer's template, built the first time it is asked for: a look no customer has had
    // costs nothing but its tone.
    engine::OnDemand<engine::GameObject> character;
    CharacterGender gender = CharacterGender::Female;

    // The hair set-up the template is built with: the style it wears (indexes into its hair
    // styles) and the styles that cover the ears. The level generator reads them before a
    // template exists, so the template must be built from these.
    int hairIndex = 0;
    std::vector<int> hairsOverEarsIndexes;

    bool IsMale() const { return gender == CharacterGender::Male; }
    bool HairCoversEars() const;
};

// A set of customer looks: the normal customers or the VIP customers.
class CharactersData
{
public:
    std::vector<CharacterTone> characterTones;

    // Look (number - 1) modulo the count, the way VIP numbers cycle through the VIP looks;
    // none when the set is empty.
    const CharacterTone* ToneForNumber(int number) const;
};
