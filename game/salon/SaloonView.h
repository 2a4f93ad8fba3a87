#pragma once
#include <memory>
#include <vector>

namespace engine
{
class Texture2D;
}

// The salon's decoration view. For now it only gives the level art its texture list type.
class SaloonView
{
public:
    // A plain list of textures: the level art's lipstick shades per customer type.
    struct TexturesList
    {
        std::vector<std::shared_ptr<engine::Texture2D>> textures;
    };
};
