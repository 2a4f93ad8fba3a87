#pragma once
#include <memory>

namespace engine
{
class Sprite;
}

// The lobby's and menus' pictures, drawn by code in white or their own colours: an image
// tints the white ones. Made once and shared.
class LobbyIcons
{
public:
    struct Set
    {
        std::shared_ptr<engine::Sprite> gear, cross, tools, camera, levels, brush, letters, lock, crown, rays, arrow,
            hand, coin, diamond, video, star, heart, smiley, spinner, shine, banner, note, speaker, vibrate, sofa;
    };
    static const Set& Get();
};
