#pragma once
#include "engine/object/Transform.h"

class GameplayWorldRefs;
class NailCutter;
class NormalProcedure;

// The nail step's scene: a hand of primitives lying palm down with its five nails (each a base
// and a tip mesh filter under the nail container), and the clipper with two curved steel jaws
// and a lever whose animator's trigger "Cut" closes the jaws. The hand lies where the clipper's
// box reaches (x within 2 of the middle, z from -16 to -12); a camera straight above it at
// NailViewPoint, looking down, shows both.
namespace NailKit
{
// Builds the hand into `world` (m_HandView, m_NailContainer) and returns the procedure of the
// nail cutter, which no tool kind names.
NormalProcedure* Build(GameplayWorldRefs& world, engine::Transform* container);

inline constexpr engine::Vector3 HandPosition{0.22f, -20.f, -14.4f};
// Where a camera looking straight down frames the hand (orthographic size NailViewSize).
inline constexpr engine::Vector3 NailViewPoint{0.f, -17.f, -14.2f};
inline constexpr float NailViewSize = 1.9f;
} // namespace NailKit
