#pragma once
#include "engine/math/MathTypes.h"
#include "game/content/character/FaceLayout.h"

// Where the strips and the lip applicator are laid on every face (face UVs), shared by the
// customer's strip containers and the strip models fitted to them.
namespace StripSpots
{
inline constexpr engine::Vector2 WaxStrip{FaceLayout::LeftCheek.x + 0.01f, FaceLayout::LeftCheek.y - 0.035f};
inline constexpr engine::Vector2 NoseStrip{0.5f, 0.5f};
inline constexpr engine::Vector2 LipBotox = FaceLayout::Lips;
// The containers sit this far out of the skin (metres).
inline constexpr float ContainerLift = 0.002f;
} // namespace StripSpots
