#pragma once
#include "engine/render3d/Texture2D.h"

#include <memory>
#include <vector>

// The skin targets of the level art, drawn once per process in the face layout.
namespace SkinArt
{
using Textures = std::vector<std::shared_ptr<engine::Texture2D>>;

// The face mask's area (the front of the face without the eyes, brows, nostrils and lips) in four
// clay shades, and four more for VIP customers; with each, a 128 x 128 label for its tube.
const Textures& FaceMasks(bool vip);
const Textures& FaceMaskTubeTextures(bool vip);
// Spots inside the face mask's area, four layouts each: normal, VIP and male VIP customers.
enum class PimpleSet
{
    Normal,
    Vip,
    VipMale,
};
const Textures& Pimples(PimpleSet set);
// Fine dark hair over the upper lip and the cheeks, in three densities; the left cheek's patch
// lies under the wax strip's spot.
const Textures& FaceHairs();

// Whether a face UV lies in the face mask's area, softly (1 inside, 0 outside).
float FaceMaskArea(float u, float v);
} // namespace SkinArt
