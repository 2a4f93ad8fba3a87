#pragma once

namespace engine
{

enum class ForceMode
{
    Force,          // newtons, over the step, scaled by 1/mass
    Acceleration,   // metres per second squared, over the step
    Impulse,        // newton-seconds, at once, scaled by 1/mass
    VelocityChange, // metres per second, at once
};

} // namespace engine
