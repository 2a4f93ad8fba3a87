#pragma once
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

#include <vector>

class PiercingGun;

// The piercing gun, its aim ring and the earrings, in world units. The gun lies in the screen's
// plane as the player sees it from the side: a grey body with a grip, the nozzle at the front
// (its tip is the aim point) and a trigger whose blend shape 0 pulls it back.
namespace PiercingKit
{
// Builds the gun under `tool` (the PiercingGun's object) and wires the gun's fields.
void BuildGun(engine::GameObject& tool, PiercingGun& gun);
// Gold stud, silver hoop, red gem; life-size (they go under the ear spots).
std::vector<engine::Ref<engine::GameObject>> Earrings();
} // namespace PiercingKit
