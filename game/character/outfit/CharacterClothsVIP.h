#pragma once
#include "game/character/outfit/CharacterCloths.h"

// A VIP customer's outfit: a random texture for each of the dress, shirt-and-pants and suit
// materials, whichever the template shows.
class CharacterClothsVIP : public CharacterCloths
{
    ENGINE_COMPONENT(CharacterClothsVIP)

public:
    // The arguments are not used.
    void Setup(int hair, int shoes, int shirts) override;

    std::shared_ptr<engine::Material> frok;
    std::shared_ptr<engine::Material> shirtPant;
    std::shared_ptr<engine::Material> suit;
    Textures frokTextures;
    Textures shirtPantTextures;
    Textures suitTextures;
};
