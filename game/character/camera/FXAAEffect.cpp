/*
 * Filters each camera image through one lazily made material, in one pass, or in two when
 * luminance has to be computed first. The settings are pushed to the material for every image, so
 * a changed field shows in the next one.
 */
#include "game/character/camera/FXAAEffect.h"

#include "engine/platform/BuiltinShaders.h"
#include "engine/render3d/Material.h"
#include "engine/render3d/RenderTexture.h"
#include "engine/render3d/Shader.h"
#include "engine/render3d/effects/Graphics.h"

FXAAEffect::FXAAEffect() : fxaaShader(engine::Shader::Find(engine::BuiltinShaders::FXAA)) {}

// Leaves m_Material out, since two effects sharing one would overwrite each other's settings. A
// new setting must be added to this list to be copied.
FXAAEffect::FXAAEffect(const FXAAEffect& other)
    : engine::Behaviour(other), luminanceSource(other.luminanceSource), contrastThreshold(other.contrastThreshold),
      relativeThreshold(other.relativeThreshold), subpixelBlending(other.subpixelBlending),
      fxaaShader(other.fxaaShader), lowQuality(other.lowQuality), gammaBlending(other.gammaBlending)
{
}

namespace
{
void SetKeyword(engine::Material& material, const char* keyword, bool on)
{
    if (on)
        material.EnableKeyword(keyword);
    else
        material.DisableKeyword(keyword);
}
} // namespace

void FXAAEffect::OnRenderImage(engine::RenderTexture& source, engine::RenderTexture* destination)
{
    if (!m_Material)
    {
        // Looks the shader up again if the field is null.
        m_Material = std::make_shared<engine::Material>(fxaaShader ? fxaaShader : engine::Shader::Find(engine::BuiltinShaders::FXAA));
        m_Material->SetName("FXAA (Instance)");
    }
    engine::Material& material = *m_Material;
    material.SetFloat("_ContrastThreshold", contrastThreshold);
    material.SetFloat("_RelativeThreshold", relativeThreshold);
    material.SetFloat("_SubpixelBlending", subpixelBlending);
    SetKeyword(material, "LOW_QUALITY", lowQuality);
    SetKeyword(material, "GAMMA_BLENDING", gammaBlending);

    if (luminanceSource == LuminanceMode::Calculate)
    {
        material.DisableKeyword("LUMINANCE_GREEN");
        // Luminance goes into alpha, so the temporary takes the source's format.
        std::shared_ptr<engine::RenderTexture> luminance =
            engine::RenderTexture::GetTemporary(source.Width(), source.Height(), 0, source.Format());
        engine::Graphics::Blit(source, luminance.get(), &material, kLuminancePass);
        engine::Graphics::Blit(*luminance, destination, &material, kFxaaPass);
        // Released only after the second pass has read it.
        engine::RenderTexture::ReleaseTemporary(luminance.get());
        return;
    }
    // Set or cleared explicitly, because the material keeps keywords from earlier images.
    SetKeyword(material, "LUMINANCE_GREEN", luminanceSource == LuminanceMode::Green);
    engine::Graphics::Blit(source, destination, &material, kFxaaPass);
}
