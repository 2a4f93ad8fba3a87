/*
 * Gives each of the VIP's three materials a texture from its own list, passing -1 as index.
 */
#include "game/character/outfit/CharacterClothsVIP.h"

void CharacterClothsVIP::Setup(int /*hair*/, int /*shoes*/, int /*shirts*/)
{
    SetTexture(frok.get(), frokTextures, -1);
    SetTexture(shirtPant.get(), shirtPantTextures, -1);
    SetTexture(suit.get(), suitTextures, -1);
}
