#pragma once
#include "engine/math/Color32.h"

#include <optional>

namespace engine
{

class Camera;
class PixelBuffer;

// The colour the camera's clear leaves on the whole of a width x height target; none when it
// does not clear, or clears only part of it.
std::optional<Color32> WholeClearColor(const Camera& camera, int width, int height);

// Clears the camera's pixel rect of `target` as its clear flags say: solid colour and skybox
// clears fill it with the background colour, depth-only and none leave it.
void ClearViewport(const Camera& camera, PixelBuffer& target);

} // namespace engine
