#pragma once
#include "engine/object/Behaviour.h"

#include <memory>

namespace engine
{

class Material;
class RawImage;
class RenderTexture;

// The backdrop of an interface panel: a blurred copy of what the screen showed when the panel
// opened. When enabled it takes the frame last drawn, shrinks it (`m_Downsample` per side) and
// blurs it with a separable Gaussian (`m_Iterations` pairs of passes) into a pooled render
// texture that the RawImage on its object shows; when disabled it hands the texture back.
// Without a GPU it shows what the null renderer drew, shrunk. Without any screen it shows
// the image's own colour.
class BlurBackdrop : public Behaviour
{
    ENGINE_COMPONENT(BlurBackdrop)
public:
    BlurBackdrop() = default;
    // A copy takes the settings and captures its own frame.
    BlurBackdrop(const BlurBackdrop& other);

    void OnEnable() override { Capture(); }
    void OnDisable() override { Release(); }

    // Takes the current frame again (the texture shown is replaced). False (logged) when there
    // is no frame to take.
    bool Capture();
    void Release();

    // The blurred frame shown; none while hidden.
    const std::shared_ptr<RenderTexture>& BlurredTexture() const { return m_Blurred; }

    int m_Downsample = 4;
    int m_Iterations = 2;
    // Tap spacing in texels of the shrunk frame.
    float m_Spread = 1.f;

private:
    RawImage* Image() const;

    std::shared_ptr<RenderTexture> m_Blurred;
    std::shared_ptr<Material> m_Material;
};

} // namespace engine
