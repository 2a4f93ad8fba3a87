#pragma once

// Regions of the customer's face, as the face-shape fix, its colliders and the body-part event
// name them. The values are stored in authored assets.
enum class CharacterBodyPart : int
{
    None = 0,
    LeftEye = 1,
    RightEye = 2,
    LeftEar = 3,
    RightEar = 4,
    LeftCheek = 5,
    RightCheek = 6,
    LeftEyebrow = 7,
    RightEyebrow = 8,
    Jaw = 9,
    Nose = 10,
    Cheek = 11,
    CheekBlow = 12,
    Lips = 13,
};
