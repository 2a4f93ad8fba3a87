#pragma once
#include "engine/object/GameObject.h"
#include "engine/render3d/Material.h"

#include <memory>
#include <vector>

// The peel-off strips, in the form the tools instantiate them into the customer's containers:
// a root (the tool's moving part, in the container's world units) over a "Strip" child scaled
// to life size, whose mesh (metres) carries the renderer and the bend modifier. Each strip is
// a two-sided sheet of about 1,500 vertices fitted to its spot on the face.
namespace StripKits
{
struct Strip
{
    engine::GameObject* root = nullptr;
    std::vector<std::shared_ptr<engine::Material>> materials;
};
// White, with a pore dot texture, butterfly-shaped; blend shapes 0 to 2 mould it to the nose
// of head shapes 1 (oval), 3 (long) and 2 (round), in that order.
Strip NoseStrip();
// Pale pink cloth, a rounded rectangle; blend shape 0 at 100 is its unflattened curve.
Strip WaxStrip();
// A clear lip-shaped applicator: sub-mesh 0 the frame, 1 the gel (materials in that order).
Strip LipBotoxApplicator();
} // namespace StripKits
