#pragma once
#include "game/character/CharacterType.h"
#include "game/content/character/CustomerLayout.h"
#include "game/content/character/FaceTextures.h"
#include "game/core/CharactersData.h"

#include <memory>
#include <string>
#include <vector>

// The authored customer looks: skin, gender and hair set-up of each customer template, with its
// skin texture. Hair indexes count into every template's hair styles:
//   women: 0 short bob, 1 long straight, 2 high bun, 3 long waves, 4 ponytail (1 and 3 cover the ears);
//   men:   0 crew cut, 1 shaggy, 2 quiff (1 covers the ears).
class CustomerLooks
{
public:
    // What the template of one look is built from.
    struct Look
    {
        std::string name; // ends in the head-shape digit
        CharacterGender gender = CharacterGender::Female;
        engine::Color skin;
        int hair = 0;
        CharacterType type = CharacterType::Caucasian;
        CustomerLayout::HeadShape headShape = CustomerLayout::HeadShape::Oval;
        bool glasses = false;
        bool small = false;
        int vipHairColor = 0;
        // VIP women: which outfit (0 dress, 1 blouse and trousers, 2 suit) the template wears.
        int vipOutfit = 0;
        FaceTextures::SkinLook skinLook;
    };
    // Women 0 to 5 (the only customers given eye shadow or lipstick), men 6 to 9.
    static const std::vector<Look>& NormalLooks();
    // Cycled through by the VIP number.
    static const std::vector<Look>& VipLooks();

    // The looks as tones, with their skin textures; the templates are set by CustomerTemplates.
    static std::shared_ptr<const CharactersData> Normal();
    static std::shared_ptr<const CharactersData> Vip();
    static CharacterTone ToneOf(const Look& look);
};
