#pragma once
#include "engine/math/AnimationCurve.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/render3d/Material.h"
#include "engine/render3d/Mesh.h"
#include "engine/render3d/Texture2D.h"
#include "game/character/beard/BeardHair.h"
#include "game/content/character/CustomerLayout.h"

#include <memory>
#include <vector>

class CharacterBeard;
class CharacterControls;

// A male customer's beard: the hidden beard-area mask over the jaw, chin, lower cheeks and upper
// lip (face-layout UVs), three height maps drawn by code, the length curve, the strand templates
// and the three styles made from them.
namespace BeardArt
{
inline constexpr const char* ExtraTag = "Beard-ExtraHair";

// The beard under `face` of a male template, wired into its hub (its styles, and the beard
// material among its hair materials); the strand templates live once under `holder`.
CharacterBeard* Build(engine::Transform* face, CustomerLayout::HeadShape shape, CharacterControls& hub,
                      engine::Transform* holder);

// About 6,000 triangles over the beard's area of one head shape.
const std::shared_ptr<engine::Mesh>& MaskMesh(CustomerLayout::HeadShape shape);
// 256 x 256 grey maps in the face layout: a full beard, a goatee with a moustache, a chin strap
// with a moustache; white grows the longest strands.
const std::vector<std::shared_ptr<engine::Texture2D>>& HeightMaps();
// A map's value to a strand's length factor.
engine::AnimationCurve LengthCurve();
// The three styles of one head shape, made once per process, the same on every run.
std::shared_ptr<const BeardStyleRefs> Styles(CustomerLayout::HeadShape shape);
const std::shared_ptr<engine::Material>& BeardMaterial();
} // namespace BeardArt
