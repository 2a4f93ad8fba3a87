/*
 * Dresses a normal customer: pants and shirt go through LoadNumbered, which loads a texture by its
 * number, while shoes and hair take theirs at once from lists.
 */
#include "game/character/outfit/CharacterClothsNormal.h"

#include "engine/math/Random.h"
#include "engine/storage/AssetRegistry.h"

#include <cstdio>

void CharacterClothsNormal::Setup(int hair, int shoes, int shirts)
{
    // Setup receives no choice for the pants, so they are random each time.
    LoadLegsTexture(-1);
    LoadShirtTexture(shirts);
    SetTexture(ShoesMaterial.get(), ShoesTextures, shoes);
    SetTexture(HairMaterial.get(), HairTextures, hair);
}

void CharacterClothsNormal::LoadLegsTexture(int index)
{
    LoadNumbered(PantTextureNumbers, index, "Legs/TTLegs", PantsMaterial);
}

void CharacterClothsNormal::LoadShirtTexture(int index)
{
    LoadNumbered(ShirtTextureNumbers, index, "Shirts/TTGTshirt", ShirtMaterial);
}

std::string CharacterClothsNormal::TexturePath(std::string_view prefix, int number)
{
    // Room for any 32-bit int, at most 11 characters with its sign, plus the terminator.
    char digits[16];
    std::snprintf(digits, sizeof digits, "%02d", number);
    return std::string(prefix) + digits;
}

void CharacterClothsNormal::LoadNumbered(const std::vector<int>& numbers, int index, std::string_view prefix,
                                         const std::shared_ptr<engine::Material>& material)
{
    if (numbers.empty())
        return;
    // The index is a place in the list, not the texture's number: shirt index 6 is number 8, which
    // loads "Shirts/TTGTshirt08".
    if (index == -1)
        index = engine::Random::Range(0, int(numbers.size()));
    // The material is an asset of its own, so it outlives this component if the customer goes first.
    engine::AssetRegistry<engine::Texture2D>::LoadAsync(
        TexturePath(prefix, numbers[size_t(index)]), [material](std::shared_ptr<engine::Texture2D> texture) {
            // A load that yields no texture leaves the material as it was.
            if (texture && material)
                material->SetMainTexture(std::move(texture));
        });
}
