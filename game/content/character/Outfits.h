#pragma once
#include "engine/render3d/Mesh.h"
#include "engine/render3d/Texture2D.h"

#include <memory>
#include <vector>

// The seated body and the clothes of the customers, life-size in the model's frame (the seat at
// the origin, facing +z), cut for women or men. Meshes and textures are made once per process.
class Outfits
{
public:
    using Meshes = std::vector<std::shared_ptr<engine::Mesh>>;
    using Textures = std::vector<std::shared_ptr<engine::Texture2D>>;

    // Neck, torso, arms, hands and legs, in the skin material.
    static const std::shared_ptr<engine::Mesh>& Body(bool male);
    // The normal customers' 5 shirts, 7 pants and 3 pairs of shoes.
    static const Meshes& Shirts(bool male);
    static const Meshes& Pants(bool male);
    static const Meshes& Shoes(bool male);
    // A VIP woman's dress, blouse and suit: the tops and the bottoms at the same index.
    static const Meshes& VipTops();
    static const Meshes& VipBottoms();
    // The male VIP's suit: jacket, trousers, and the shirt (its second part the tie).
    static const Meshes& VipSuit();
    // A phone held in the right hand.
    static const std::shared_ptr<engine::Mesh>& Phone();

    // The numbered outfit textures, 256 x 256 and each its own pattern; Register() puts them
    // at "Shirts/TTGTshirt{nn}" and "Legs/TTLegs{nn}" for the async loads.
    static std::shared_ptr<engine::Texture2D> ShirtTexture(int number);
    static std::shared_ptr<engine::Texture2D> PantsTexture(int number);
    static const Textures& ShoeTextures();
    // Three textures each for the VIP dress, blouse-and-trousers and suit.
    static const Textures& VipTextures(int outfit);
    static void Register(const std::vector<int>& shirtNumbers, const std::vector<int>& pantNumbers);
};
