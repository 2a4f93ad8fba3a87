#include "game/content/CustomerLooks.h"

namespace
{
CharacterTone Look(CharacterGender gender, engine::Color skin, int hair)
{
    CharacterTone tone;
    tone.skinColor = skin;
    tone.gender = gender;
    tone.hairIndex = hair;
    tone.hairsOverEarsIndexes = gender == CharacterGender::Female ? std::vector<int>{1, 3} : std::vector<int>{1};
    return tone;
}

CharacterTone Woman(engine::Color skin, int hair)
{
    return Look(CharacterGender::Female, skin, hair);
}

CharacterTone Man(engine::Color skin, int hair)
{
    return Look(CharacterGender::Male, skin, hair);
}

const engine::Color Porcelain{1.00f, 0.90f, 0.84f};
const engine::Color Fair{0.98f, 0.84f, 0.74f};
const engine::Color Honey{0.89f, 0.70f, 0.53f};
const engine::Color Olive{0.80f, 0.62f, 0.45f};
const engine::Color Caramel{0.68f, 0.48f, 0.33f};
const engine::Color Umber{0.47f, 0.32f, 0.22f};
const engine::Color Ebony{0.33f, 0.22f, 0.16f};
} // namespace

std::shared_ptr<const CharactersData> CustomerLooks::Normal()
{
    auto data = std::make_shared<CharactersData>();
    data->characterTones = {
        Woman(Fair, 0),    Woman(Honey, 2), Woman(Umber, 1), Woman(Porcelain, 3), Woman(Olive, 0),
        Woman(Ebony, 2),   Man(Caramel, 0), Man(Fair, 2),    Man(Umber, 1),        Man(Olive, 0),
    };
    return data;
}

std::shared_ptr<const CharactersData> CustomerLooks::Vip()
{
    auto data = std::make_shared<CharactersData>();
    data->characterTones = {
        Woman(Porcelain, 2), Woman(Caramel, 1), Man(Honey, 2), Woman(Ebony, 0), Man(Fair, 1), Woman(Olive, 3),
    };
    return data;
}
