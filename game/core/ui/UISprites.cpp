/*
 * Paints a rounded square into a texture pixel by pixel, with RoundedCoverage supplying the alpha,
 * and wraps it in a sprite bordered for slicing.
 */
#include "game/core/ui/UISprites.h"

#include "engine/render3d/Sprite.h"
#include "engine/render3d/Texture2D.h"

#include <algorithm>
#include <cmath>
#include <vector>

float UISprites::RoundedCoverage(float x, float y, float width, float height, float radius)
{
    // Measures from the corner circle's centre: for a 10 x 10 shape of radius 2, x = 9.5, y = 5
    // gives qx = 1.5 and qy = -3, so outside is -0.5 and the coverage 1.
    const float qx = std::abs(x - width / 2.f) - (width / 2.f - radius);
    const float qy = std::abs(y - height / 2.f) - (height / 2.f - radius);
    const float outside = std::hypot(std::max(qx, 0.f), std::max(qy, 0.f)) + std::min(std::max(qx, qy), 0.f) - radius;
    return std::clamp(0.5f - outside, 0.f, 1.f);
}

std::shared_ptr<engine::Sprite> UISprites::RoundedRect(int size, float radius)
{
    radius = std::min(radius, float(size) / 2.f);
    auto texture = engine::Texture2D::Painted(size, size, engine::TextureFormat::RGBA32, [size, radius](engine::Texture2D& target) {
        std::vector<engine::Color> pixels(size_t(size) * size_t(size), engine::Color::white);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                pixels[size_t(y) * size_t(size) + size_t(x)].a =
                    RoundedCoverage(float(x) + 0.5f, float(y) + 0.5f, float(size), float(size), radius);
        target.SetPixels(pixels);
    });
    texture->SetWrapMode(engine::TextureWrapMode::Clamp);
    texture->Apply();
    auto sprite = std::make_shared<engine::Sprite>(texture, engine::Rect(0.f, 0.f, float(size), float(size)),
                                                   engine::Vector2(0.5f));
    // One texel more than the radius keeps the whole curve out of the stretched middle: size 64
    // with radius 16 gives 17.
    sprite->SetBorder(engine::Vector4(std::min(radius + 1.f, float(size) / 2.f)));
    return sprite;
}
