/*
 * Puts a chosen or random texture on a material, for the outfits built on this class.
 */
#include "game/character/outfit/CharacterCloths.h"

#include "engine/math/Random.h"

void CharacterCloths::Setup(int /*hair*/, int /*shoes*/, int /*shirts*/) {}

void CharacterCloths::SetTexture(engine::Material* material, const Textures& textures, int index)
{
    if (textures.empty())
        return;
    // Any index other than -1 must lie inside the list.
    if (index == -1)
        index = engine::Random::Range(0, int(textures.size()));
    if (material)
        material->SetMainTexture(textures[size_t(index)]);
}
