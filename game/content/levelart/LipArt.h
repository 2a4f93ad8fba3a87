#pragma once
#include "engine/math/Color.h"
#include "engine/render3d/Texture2D.h"

#include <memory>
#include <vector>

// The lipstick targets, drawn once per process in the lips' own UV map
// (FaceLayout::FaceToLipsUv): the lips' area in a shade, with a gloss on the lower lip.
namespace LipArt
{
using Textures = std::vector<std::shared_ptr<engine::Texture2D>>;

// The twenty lipstick shades, in the order of the level's lipstick number.
const std::vector<engine::Color>& ShadeColors();
const Textures& Shades();
// The bare lips of each CharacterType, in its order.
const Textures& BareLips();

// Whether a point of the lips' UV map lies on the lips, softly.
float LipsArea(float u, float v);
} // namespace LipArt
