#pragma once
#include "engine/math/MathTypes.h"

#include <memory>
#include <vector>

// One strand of a beard style.
struct BeardHair
{
    // Where the strand sits, in the beard component's space.
    engine::Vector3 position{0.f};
    // Its growth direction, read in the space of the strand's parent.
    engine::Vector3 normal{0.f};
    // Thickness and length factors; the length also weakens its throw when it falls.
    float diameter = 1.f;
    float length = 1.f;
};

// One beard style: the strands of one beard.
struct BeardData
{
    std::vector<BeardHair> m_Hairs;
};

// The styles a male customer can get.
struct BeardStyleRefs
{
    std::vector<std::shared_ptr<const BeardData>> m_TrimmerStyles;
};
