#pragma once
#include "engine/object/Behaviour.h"
#include "engine/render3d/effects/ImageEffect.h"

#include <memory>

namespace engine
{

class Material;

// Put on a camera: while it and a global PostProcessVolume are enabled, the camera's picture
// goes through the volume's profile in one full-screen pass ("Hidden/PostProcess").
class PostProcessLayer : public Behaviour, public ImageEffect
{
    ENGINE_COMPONENT(PostProcessLayer)
public:
    PostProcessLayer() = default;
    // A copy makes its own material on first use.
    PostProcessLayer(const PostProcessLayer& other) : Behaviour(other) {}

    void OnRenderImage(RenderTexture& source, RenderTexture* destination) override;
    bool WantsImage() const override;

private:
    std::shared_ptr<Material> m_Material;
};

} // namespace engine
