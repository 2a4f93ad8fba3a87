/*
 * Replaces each numbered place in turn by plain search, so places without a value stay in the text
 * as written.
 */
#include "game/core/debug/FormatText.h"

std::string FormatText(std::string_view format, std::initializer_list<std::string_view> values)
{
    std::string text(format);
    int index = 0;
    for (std::string_view value : values)
    {
        std::string place = "{";
        place.append(std::to_string(index++)).append("}");
        // The search resumes behind the inserted value, so a value that itself contains "{0}"
        // cannot loop forever.
        for (size_t at = text.find(place); at != std::string::npos; at = text.find(place, at + value.size()))
            text.replace(at, place.size(), value);
    }
    return text;
}
