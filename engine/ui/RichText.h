#pragma once
#include "engine/math/Color.h"

#include <optional>
#include <string_view>
#include <vector>

namespace engine
{

// Splits a text into characters with their style. Understood tags, names in any case:
// <color=#RRGGBB>, <color=#RRGGBBAA>, <color=name> ... </color> and <size=N> ... </size>; they
// nest. Anything else between angle brackets, and a closing tag with nothing open, stays text.
class RichText
{
public:
    struct Character
    {
        char32_t code = 0;
        size_t sourceIndex = 0; // byte offset in the original text
        std::optional<Color> color;
        float size = -1.f; // below 0: the text's own size
    };

    static std::vector<Character> Parse(std::string_view text, bool richText);
    // The text without its tags, as it reads on screen.
    static std::string StripTags(std::string_view text);
};

} // namespace engine
