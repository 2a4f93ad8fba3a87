/*
 * Turns a list of weights into indexed options and picks one by adding weights up to a single
 * uniform draw; the weights are used as given, not scaled to a sum of 1.
 */
#include "game/dayloop/WeightedRandomSelection.h"

#include "engine/math/Random.h"

#include <stdexcept>

RandomSelection::RandomSelection(int value, float probability_) : index(value), probability(probability_) {}

WeightedRandomSelection::WeightedRandomSelection(std::span<const float> probabilities)
{
    if (probabilities.empty())
        throw std::invalid_argument("Nothing to select");
    options.reserve(probabilities.size());
    for (size_t i = 0; i < probabilities.size(); ++i)
        options.emplace_back(static_cast<int>(i), probabilities[i]);
}

int WeightedRandomSelection::GetRandomValue() const
{
    return GetRandomValue(options);
}

int WeightedRandomSelection::GetRandomValue(std::span<const RandomSelection> selections)
{
    if (selections.empty())
        throw std::invalid_argument("Nothing to select");
    const float r = engine::Random::Value();
    float sum = 0.0f;
    for (const RandomSelection& option : selections)
    {
        // Weights 0.2, 0.3, 0.5 and a draw of 0.4: 0.2 falls short, 0.5 reaches it, so index 1
        // wins.
        sum += option.probability;
        if (sum >= r)
            return option.GetValue();
    }
    // Reached when the weights sum to less than the draw, if only by rounding.
    return selections.back().GetValue();
}
