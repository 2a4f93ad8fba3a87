#pragma once
#include <vector>

// The parts of the face the player drags back, in fixing order. There is no member 0.
enum class FaceFixSequence : int
{
    Jaw = 1,
    Nose = 2,
    Cheek = 3,
    CheekBlow = 4,
};

// One face-shape-fix level; a part is distorted when its value is 1.
class FaceFixLevel
{
public:
    int m_LevelNumber = 0;
    int m_Jaw = 0;
    int m_Nose = 0;
    int m_CheekLeft = 0;
    int m_CheekRight = 0;
    std::vector<FaceFixSequence> m_FaceFix;
};
