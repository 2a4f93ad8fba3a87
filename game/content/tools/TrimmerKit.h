#pragma once
#include "engine/object/GameObject.h"
#include "engine/render3d/Material.h"

#include <memory>
#include <string>

class TrimmerProcedure;

// The Tool1 chain as the in-level scene carries it: the eyebrow trimmer (with its tweezer) and
// then the beard trimmer, each with its moving part, cutting bodies, particles and trail.
// Models are built in their own space: the cutting end at the origin pointing along +z (toward
// the look target), the body reaching back along -z, the top facing +y (toward the camera).
namespace TrimmerKit
{
TrimmerProcedure* Build(engine::Transform* container);

// A pen-shaped eyebrow trimmer: a body of `body` with a toothed silver head.
engine::GameObject* EyebrowTrimmerModel(engine::Transform* parent, const std::string& name,
                                        const std::shared_ptr<engine::Material>& body);
// Two slanted blades meeting at the tips, one skinned mesh on the first child whose blend
// shape 0 ("Open") at 100 spreads the tips apart.
engine::GameObject* TweezerModel(engine::Transform* parent, const std::string& name,
                                 const std::shared_ptr<engine::Material>& metal);
// A wide black clipper with a silver blade and a comb guard.
engine::GameObject* BeardTrimmerModel(engine::Transform* parent, const std::string& name);
} // namespace TrimmerKit
