#pragma once
#include <algorithm>

namespace engine
{

// Bullet pads convex shapes by a margin (4 cm by default), which would swallow the salon's
// millimetre-sized hairs; the margin is kept to a tenth of the smallest half extent.
inline float ShapeMargin(float smallestHalfExtent) { return std::clamp(smallestHalfExtent * 0.1f, 1e-4f, 0.04f); }

} // namespace engine
