#pragma once
#include "engine/render3d/RenderBackend.h"

namespace engine
{

// Where no GPU exists: a camera with a target texture clears it to its background colour
// (solid colour and skybox clears); nothing else is drawn.
class NullRenderBackend : public RenderBackend
{
public:
    void RenderCamera(Camera& camera) override;
};

} // namespace engine
