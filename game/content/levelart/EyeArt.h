#pragma once
#include "engine/render3d/Sprite.h"
#include "engine/render3d/Texture2D.h"

#include <memory>
#include <vector>

// The eye targets of the level art, drawn once per process in the face layout over both eyes.
namespace EyeArt
{
using Textures = std::vector<std::shared_ptr<engine::Texture2D>>;

// "EyeShadow01" to "EyeShadow10", then "EyeShadowGlam01" to "EyeShadowGlam10", each in the guide
// shape the eye make-up brush gives its name.
const Textures& EyeShadows();
// "VIPEyeShadow01" to "VIPEyeShadow05".
const Textures& VipEyeShadows();
// Twenty liner styles along the lash line; the VIP list has the same styles in metallic shades.
const Textures& EyeLiners();
const Textures& VipEyeLiners();
// One 128 x 128 picture per liner style: the style drawn on a small eye.
const std::vector<std::shared_ptr<engine::Sprite>>& EyeLinerThumbnails();

// The do-it-yourself make-up's four eye regions around both eyes: red where paint may go.
const Textures& DiyEyeRegions();

// The guide shape (0 to 4, FaceLayout::EyeShadowShape) each eye shadow is drawn in.
const std::vector<int>& EyeShadowShapes();
const std::vector<int>& VipEyeShadowShapes();
} // namespace EyeArt
