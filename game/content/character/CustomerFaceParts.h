#pragma once
#include "engine/object/GameObject.h"
#include "game/content/character/HeadGeometry.h"

class CharacterControls;

// The parts of a customer template that sit on her face: the skinned face with its overlays and
// colliders, the eyes, the eyebrow rig, the guides, the completion effects, the strip containers,
// the face-fix colliders and the ear spots. Each builder wires what it makes into the hub.
namespace CustomerFaceParts
{
// The face object (at the head's centre under the head bone) and everything under it.
engine::GameObject* BuildFace(engine::Transform* headBone, const HeadGeometry& head, CharacterControls& hub,
                              bool glasses);
} // namespace CustomerFaceParts
