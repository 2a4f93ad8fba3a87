#pragma once
#include "engine/object/GameObject.h"
#include "engine/render3d/Material.h"
#include "game/content/character/HeadGeometry.h"

#include <memory>

class CharacterControls;

// The parts of a customer template that sit on her face: the skinned face with its overlays and
// colliders, the eyes, the eyebrow rig, the guides, the completion effects, the strip containers,
// the face-fix colliders and the ear spots. Each builder wires what it makes into the hub.
namespace CustomerFaceParts
{
// Materials every customer shares with the tools that change them, as one asset of the editor
// would be: the lips ("Salon/Lips", the lipstick's lips material; its lipstick, bare-lips and
// mask textures are read in the lips' own UV map) and the head overlay ("Salon/EyeLinerOverlay",
// the eyeliner's preview). One of each while anyone holds it.
std::shared_ptr<engine::Material> LipsMaterial();
std::shared_ptr<engine::Material> HeadOverlayMaterial();

// The face object (at the head's centre under the head bone) and everything under it.
engine::GameObject* BuildFace(engine::Transform* headBone, const HeadGeometry& head, CharacterControls& hub,
                              bool glasses);
} // namespace CustomerFaceParts
