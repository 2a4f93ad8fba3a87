#pragma once
#include <span>
#include <vector>

// One option of the weighted picker.
struct RandomSelection
{
    int index = 0;
    float probability = 0.0f;

    RandomSelection() = default;
    RandomSelection(int value, float probability);
    int GetValue() const { return index; }
};

// Picks an index with the given weights, in option order against one uniform draw.
class WeightedRandomSelection
{
public:
    // Option i has weight probabilities[i]; throws std::invalid_argument("Nothing to select") when empty.
    explicit WeightedRandomSelection(std::span<const float> probabilities);

    int GetRandomValue() const;
    // The first option whose running sum reaches a uniform draw from [0, 1]; the last when none does.
    static int GetRandomValue(std::span<const RandomSelection> selections);

    std::vector<RandomSelection> options;
};
