#pragma once
#include "game/character/outfit/CharacterCloths.h"

#include <string>
#include <string_view>

// A normal customer's outfit: numbered shirt and pants textures loaded by resource path, and
// shoe and hair textures from its own lists. A loaded texture replaces the material's only
// when its load lands; until then the material keeps the texture it had.
class CharacterClothsNormal : public CharacterCloths
{
    ENGINE_COMPONENT(CharacterClothsNormal)

public:
    void Setup(int hair, int shoes, int shirts) override;

    // Index -1 picks one at random; the numbered texture is loaded asynchronously.
    void LoadLegsTexture(int index);
    void LoadShirtTexture(int index);

    // "Legs/TTLegs07" for 7: the number as at least two digits, zero-padded.
    static std::string TexturePath(std::string_view prefix, int number);

    std::vector<int> ShirtTextureNumbers{1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12};
    std::shared_ptr<engine::Material> ShirtMaterial;
    std::vector<int> PantTextureNumbers{1, 3, 4, 7, 10, 13, 14, 15, 16, 21};
    std::shared_ptr<engine::Material> PantsMaterial;
    Textures ShoesTextures;
    std::shared_ptr<engine::Material> ShoesMaterial;
    // One per hair model.
    Textures HairTextures;
    std::shared_ptr<engine::Material> HairMaterial;

private:
    static void LoadNumbered(const std::vector<int>& numbers, int index, std::string_view prefix,
                             const std::shared_ptr<engine::Material>& material);
};
