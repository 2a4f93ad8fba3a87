#include "game/core/Utils.h"

#include "engine/math/Random.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace
{
bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    return text;
}
} // namespace

int Utils::ToInt(std::string_view val)
{
    if (val.empty() || val == "-")
        return 0;
    std::string_view number = Trim(val.substr(0, val.find('.')));
    if (number.size() > 1 && number.front() == '+' && number[1] != '-')
        number.remove_prefix(1);
    int result = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), result);
    if (number.empty() || error != std::errc{} || end != number.data() + number.size())
        throw FormatError("'" + std::string(val) + "' is not an integer");
    return result;
}

int Utils::RandomNumberExcept(int start, int end, const std::vector<int>& excludedNumbers)
{
    std::vector<int> allowed;
    for (int i = start; i < end; ++i)
    {
        if (std::find(excludedNumbers.begin(), excludedNumbers.end(), i) == excludedNumbers.end())
            allowed.push_back(i);
    }
    if (allowed.empty())
        return start;
    return allowed[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(allowed.size())))];
}

float Utils::SignedVolumeOfTriangle(engine::Vector3 p1, engine::Vector3 p2, engine::Vector3 p3)
{
    return glm::dot(p1, glm::cross(p2, p3)) / 6.0f;
}
