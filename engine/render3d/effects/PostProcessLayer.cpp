/*
 * Runs the camera's picture through one grading pass, with values read from the global volume's
 * profile on each call. WantsImage and OnRenderImage both ask for that volume, so the effect drops
 * out when there is none.
 */
#include "engine/render3d/effects/PostProcessLayer.h"

#include "engine/render3d/Material.h"
#include "engine/render3d/RenderTexture.h"
#include "engine/render3d/effects/Graphics.h"
#include "engine/render3d/effects/PostProcessVolume.h"

namespace engine
{
namespace
{
// The renderer's grading program (BuiltinShaders::PostProcess).
constexpr const char* kShaderName = "Hidden/PostProcess";
} // namespace

bool PostProcessLayer::WantsImage() const
{
    return PostProcessVolume::Global() != nullptr;
}

void PostProcessLayer::OnRenderImage(RenderTexture& source, RenderTexture* destination)
{
    const PostProcessVolume* volume = PostProcessVolume::Global();
    // The destination still has to be written, so without a volume the picture is copied.
    if (!volume)
    {
        Graphics::Blit(source, destination);
        return;
    }
    if (!m_Material)
    {
        m_Material = std::make_shared<Material>(Shader::Find(kShaderName));
        m_Material->SetName("PostProcess (Instance)");
    }
    // Global() returns only volumes that have a profile.
    const PostProcessProfile& profile = *volume->profile;
    m_Material->SetFloat("_Saturation", profile.saturation);
    m_Material->SetFloat("_Contrast", profile.contrast);
    m_Material->SetColor("_Tint", profile.tint);
    m_Material->SetFloat("_Vignette", profile.vignette);
    Graphics::Blit(source, destination, m_Material.get(), 0);
}

} // namespace engine
