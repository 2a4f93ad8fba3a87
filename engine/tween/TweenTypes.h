#pragma once
#include <cstdint>

namespace engine
{

enum class LoopType : std::uint8_t
{
    Restart,     // each loop starts again from the start value
    Yoyo,        // every other loop plays backwards
    Incremental, // each loop goes on from where the previous one ended
};

// Which frame step advances a tween.
enum class UpdateType : std::uint8_t
{
    Normal, // after routines, before LateUpdate
    Late,   // after LateUpdate
    Fixed,  // in each fixed step, by the fixed delta
};

enum class RotateMode : std::uint8_t
{
    Fast,          // shortest way to the target angles, never more than 180 degrees per axis
    FastBeyond360, // the Euler angles tweened as given, so 360 and more make full turns
    WorldAxisAdd,  // adds the angles as a rotation about the world axes
    LocalAxisAdd,  // adds the angles as a rotation about the object's own axes
};

enum class PathType
{
    Linear,
    CatmullRom,
};

// Restricts a vector or colour tween to some of its components; the others keep whatever the
// target has at each update, so two single-axis tweens can run on one vector at once.
enum class AxisConstraint
{
    None = 0,
    X = 1,
    Y = 2,
    Z = 4,
    W = 8, // a colour's alpha
};

} // namespace engine
