#pragma once
#include <memory>

namespace engine
{
class Sprite;
}

// Plain shapes drawn by code for screens built by code.
class UISprites
{
public:
    // How much of the pixel centred at (x, y) a width x height rounded rectangle covers, with a
    // one-pixel soft edge: 1 inside, 0 outside.
    static float RoundedCoverage(float x, float y, float width, float height, float radius);

    // A white rounded square bordered for nine-slicing: an image tints it and stretches it to any
    // size while the corners keep their radius (in texture pixels, at most size / 2).
    static std::shared_ptr<engine::Sprite> RoundedRect(int size, float radius);
};
