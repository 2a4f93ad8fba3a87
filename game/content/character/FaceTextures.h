#pragma once
#include "engine/math/Color.h"
#include "engine/render3d/Texture2D.h"

#include <memory>
#include <string>
#include <vector>

// The textures of the face drawn by code in the face layout.
class FaceTextures
{
public:
    // What makes one look's skin its own: the skin texture is a multiplier the skin colour tints.
    struct SkinLook
    {
        engine::Color lips{0.86f, 0.5f, 0.5f};
        float blush = 0.3f;
        float browWeight = 1.f; // how dark and wide the brows' shading is
        float browArch = 0.5f;  // 0 straight, 1 high arch
        bool male = false;
        float freckles = 0.f;
        unsigned seed = 1;
    };
    // 256 x 256: lip, cheek and nose shading, lash lines and the brows' soft shading; the back of
    // the head (v < 0.02) is plain. Painted when its pixels are first read.
    static std::shared_ptr<engine::Texture2D> Skin(const SkinLook& look, const std::string& name);

    // Brown, hazel, green, blue, grey: the iris centred in texture space.
    static const std::vector<std::shared_ptr<engine::Texture2D>>& Irises();
    // Dashes that run along v (the strip and eye-shadow guides) or along u (the liner line).
    static std::shared_ptr<engine::Texture2D> DashesAlongV();
    static std::shared_ptr<engine::Texture2D> DashesAlongU();
    // A white disc fading to its rim, and a tick mark, for the effects.
    static std::shared_ptr<engine::Texture2D> SoftDisc();
    static std::shared_ptr<engine::Texture2D> Tick();
    // A plain texture.
    static std::shared_ptr<engine::Texture2D> Solid(const engine::Color& color);
};
