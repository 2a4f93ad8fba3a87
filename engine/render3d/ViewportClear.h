#pragma once

namespace engine
{

class Camera;
class PixelBuffer;

// Clears the camera's pixel rect of `target` as its clear flags say: solid colour and skybox
// clears fill it with the background colour, depth-only and none leave it.
void ClearViewport(const Camera& camera, PixelBuffer& target);

} // namespace engine
