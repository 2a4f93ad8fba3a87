/*
 * Converts between UTF-8 bytes and code points, one at a time: Next decodes and moves the caller's
 * offset on, Append encodes onto the end of a string.
 */
#include "engine/ui/Utf8.h"

namespace engine::Utf8
{

// `offset` must be below text.size(), as the lead byte is read before any length check. Each call
// moves it by at least one, so a loop up to the end finishes.
char32_t Next(std::string_view text, size_t& offset)
{
    constexpr char32_t replacement = 0xFFFD;
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(offset);
    int length = 0;
    char32_t value = 0;
    if (lead < 0x80)
    {
        ++offset;
        return lead;
    }
    if ((lead & 0xE0) == 0xC0)
    {
        length = 2;
        value = lead & 0x1F;
    }
    else if ((lead & 0xF0) == 0xE0)
    {
        length = 3;
        value = lead & 0x0F;
    }
    else if ((lead & 0xF8) == 0xF0)
    {
        length = 4;
        value = lead & 0x07;
    }
    else
    {
        ++offset;
        return replacement;
    }
    if (offset + length > text.size())
    {
        ++offset;
        return replacement;
    }
    for (int i = 1; i < length; ++i)
    {
        const unsigned char next = byte(offset + i);
        // `offset` still stands on the lead byte here, so the next call starts at the byte that
        // broke the sequence: C3 41 gives U+FFFD, then 'A'.
        if ((next & 0xC0) != 0x80)
        {
            ++offset;
            return replacement;
        }
        // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        value = (value << 6) | (next & 0x3F);
    }
    offset += length;
    return value;
}

void Append(std::string& text, char32_t c)
{
    if (c < 0x80)
        text += static_cast<char>(c);
    else if (c < 0x800)
    {
        // U+00E9 becomes C3 A9: the top bits, 3, go in the lead and the low six, 0x29, in the
        // continuation byte.
        text += static_cast<char>(0xC0 | (c >> 6));
        text += static_cast<char>(0x80 | (c & 0x3F));
    }
    else if (c < 0x10000)
    {
        text += static_cast<char>(0xE0 | (c >> 12));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    }
    else
    {
        text += static_cast<char>(0xF0 | (c >> 18));
        text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace engine::Utf8
