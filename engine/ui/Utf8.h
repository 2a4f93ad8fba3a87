#pragma once
#include <string>
#include <string_view>

namespace engine::Utf8
{
// Reads the code point at `offset` and moves `offset` past it; a malformed sequence gives
// U+FFFD and skips one byte, so broken text still lays out.
char32_t Next(std::string_view text, size_t& offset);
void Append(std::string& text, char32_t character);
} // namespace engine::Utf8
