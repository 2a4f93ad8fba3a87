#pragma once
#include <optional>
#include <span>
#include <string_view>

namespace engine
{

// The device languages the game can be told about, by their English names.
enum class SystemLanguage
{
    Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch, English,
    Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Icelandic, Indonesian, Italian, Japanese,
    Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian, SerboCroatian, Slovak,
    Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese, ChineseSimplified, ChineseTraditional,
    Hungarian, Unknown,
};

std::string_view ToString(SystemLanguage language);
// Exact, case-sensitive names; "Unknown" is not a language a file can name.
std::optional<SystemLanguage> ParseSystemLanguage(std::string_view name);
std::span<const SystemLanguage> AllSystemLanguages();

} // namespace engine
