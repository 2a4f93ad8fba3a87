#include "engine/ui/RichText.h"

#include "engine/math/ColorUtility.h"
#include "engine/ui/Utf8.h"

#include <cctype>
#include <charconv>
#include <string>

namespace engine
{

namespace
{
std::string Lower(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

std::string_view Unquote(std::string_view value)
{
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

bool ParseColor(std::string_view value, Color& color)
{
    value = Unquote(value);
    // Rich text takes only the long hex forms; the names are the colour utility's.
    if (!value.empty() && value.front() == '#' && value.size() != 7 && value.size() != 9)
        return false;
    return ColorUtility::TryParseHtmlString(value, color);
}

bool ParseSize(std::string_view value, float& size)
{
    value = Unquote(value);
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
    return error == std::errc() && end == value.data() + value.size() && size > 0.f;
}

// Longer than any tag understood ("color=" and a quoted #RRGGBBAA, "size=" and a number): such a
// text is no tag, and is not even copied to find that out.
constexpr size_t kLongestTag = 48;

struct Styles
{
    std::vector<Color> colors;
    std::vector<float> sizes;

    // True when the tag was understood and applied.
    bool Apply(std::string_view tag)
    {
        if (tag.size() > kLongestTag)
            return false;
        const std::string lower = Lower(tag);
        Color color;
        float size = 0.f;
        if (lower.starts_with("color=") && ParseColor(tag.substr(6), color))
            colors.push_back(color);
        else if (lower.starts_with("size=") && ParseSize(tag.substr(5), size))
            sizes.push_back(size);
        else if (lower == "/color" && !colors.empty())
            colors.pop_back();
        else if (lower == "/size" && !sizes.empty())
            sizes.pop_back();
        else
            return false;
        return true;
    }
};
} // namespace

std::vector<RichText::Character> RichText::Parse(std::string_view text, bool richText)
{
    std::vector<Character> characters;
    characters.reserve(text.size());
    Styles styles;
    size_t offset = 0;
    // The next ">" is searched for again only once it is behind: a text of many "<" stays linear.
    size_t close = 0;
    while (offset < text.size())
    {
        if (richText && text[offset] == '<')
        {
            if (close != std::string_view::npos && close <= offset)
                close = text.find('>', offset + 1);
            if (close != std::string_view::npos && styles.Apply(text.substr(offset + 1, close - offset - 1)))
            {
                offset = close + 1;
                continue;
            }
        }
        Character character;
        character.sourceIndex = offset;
        character.code = Utf8::Next(text, offset);
        if (!styles.colors.empty())
            character.color = styles.colors.back();
        if (!styles.sizes.empty())
            character.size = styles.sizes.back();
        characters.push_back(character);
    }
    return characters;
}

std::string RichText::StripTags(std::string_view text)
{
    std::string plain;
    for (const Character& character : Parse(text, true))
        Utf8::Append(plain, character.code);
    return plain;
}

} // namespace engine
