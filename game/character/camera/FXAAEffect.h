#pragma once
#include "engine/object/Behaviour.h"
#include "engine/render3d/effects/ImageEffect.h"

#include <memory>

namespace engine
{
class Material;
class Shader;
} // namespace engine

// Fast approximate anti-aliasing as an image effect of its camera. The shader has two passes:
// 0 writes luminance into alpha, 1 filters. The device tier keeps or destroys the component.
class FXAAEffect : public engine::Behaviour, public engine::ImageEffect
{
    ENGINE_COMPONENT(FXAAEffect)
public:
    enum class LuminanceMode
    {
        Alpha = 0,     // the image's alpha already holds it
        Green = 1,     // read the green channel
        Calculate = 2, // a first pass computes it
    };

    FXAAEffect();
    // A copy makes its own material on first use.
    FXAAEffect(const FXAAEffect& other);

    LuminanceMode luminanceSource = LuminanceMode::Alpha;
    float contrastThreshold = 0.0312f;
    float relativeThreshold = 0.063f;
    float subpixelBlending = 1.f;
    std::shared_ptr<engine::Shader> fxaaShader;
    bool lowQuality = false;
    bool gammaBlending = false;

    void OnRenderImage(engine::RenderTexture& source, engine::RenderTexture* destination) override;

    // Made on first use; none before.
    const std::shared_ptr<engine::Material>& EffectMaterial() const { return m_Material; }

    static constexpr int kLuminancePass = 0;
    static constexpr int kFxaaPass = 1;

private:
    std::shared_ptr<engine::Material> m_Material;
};
