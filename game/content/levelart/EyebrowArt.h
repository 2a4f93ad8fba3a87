#pragma once
#include "engine/math/MathTypes.h"
#include "engine/object/GameObject.h"
#include "engine/object/OnDemand.h"
#include "engine/render3d/Material.h"
#include "game/content/character/CustomerLayout.h"

#include <memory>
#include <vector>

// The eyebrow art, life-size in the eyebrow rig's frame: origin between the brows, x along the
// brow line (+x on the side the face camera shows on its left), y up, z out of the face. It is
// drawn on the oval head; on the others the rig's parent scales it by FitScale, which lays it
// on each head within 2 mm.
//
// Every hair piece carries a mesh filter, a renderer and a mesh collider. The pieces of the
// final brow and the extra hairs are turned a quarter about y, so their meshes face their own -x:
// the trimmer measures the area they show toward +x in mesh space.
namespace EyebrowArt
{
inline constexpr const char* FinalTag = "Eyebrow-Final";
inline constexpr const char* ExtraTag = "Eyebrow-ExtraHair";
inline constexpr const char* StrayTag = "Eyebrow-Tweezer";
inline constexpr int ShapeCount = 16;

struct Templates
{
    // Indexed alike: the final shape and its excess hair.
    std::vector<engine::OnDemand<engine::GameObject>> finals;
    std::vector<engine::OnDemand<engine::GameObject>> raws;
};
// The sixteen final shapes (6 to 10 tapered strips each) and the sixteen sets of 30 to 60
// single hairs above, below and between them, as templates under `holder` (an inactive holder
// keeps them out of the scene), each built the first time a level asks for it.
Templates Build(engine::Transform* holder);
// The three curved stray hairs (8 to 12 mm along their forward axis, which points down the
// face), as templates under `holder`.
void BuildStrayTemplates(engine::Transform* holder);

// The brows' material, which the customer's hair colour tints; the extra hairs' material over
// its two-cell atlas (the raw hair left, the trimmed look right); the stray hairs' material.
const std::shared_ptr<engine::Material>& BrowMaterial();
const std::shared_ptr<engine::Material>& ExtraHairMaterial();
const std::shared_ptr<engine::Material>& StrayHairMaterial();

// How far the oval face lies from the rig's origin along z at a point of the rig's x-y plane.
float SurfaceZ(float x, float y);
// The scale of a head shape's rig parent: its head's radii over the oval head's, which carries
// the oval head's surface onto the other head's.
engine::Vector3 FitScale(CustomerLayout::HeadShape shape);
} // namespace EyebrowArt
