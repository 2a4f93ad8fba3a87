/*
 * Keeps one table that pairs each SystemLanguage value with its English name and answers lookups
 * in both directions by scanning it. Converting to text finds a value and parsing finds an exact
 * name, while the list of languages is copied once from the front of the same table. Unknown
 * closes the table: text conversion can return it, but the parser and the list both leave it out.
 */
#include "engine/core/SystemLanguage.h"

#include <array>
#include <utility>

namespace engine
{
namespace
{
using Entry = std::pair<SystemLanguage, std::string_view>;
// Unknown has to stay last, because Languages() takes the first 42 of these 43 entries. A new
// language goes before it, and both array sizes grow by one.
constexpr std::array<Entry, 43> kNames{{
    {SystemLanguage::Afrikaans, "Afrikaans"},   {SystemLanguage::Arabic, "Arabic"},
    {SystemLanguage::Basque, "Basque"},         {SystemLanguage::Belarusian, "Belarusian"},
    {SystemLanguage::Bulgarian, "Bulgarian"},   {SystemLanguage::Catalan, "Catalan"},
    {SystemLanguage::Chinese, "Chinese"},       {SystemLanguage::Czech, "Czech"},
    {SystemLanguage::Danish, "Danish"},         {SystemLanguage::Dutch, "Dutch"},
    {SystemLanguage::English, "English"},       {SystemLanguage::Estonian, "Estonian"},
    {SystemLanguage::Faroese, "Faroese"},       {SystemLanguage::Finnish, "Finnish"},
    {SystemLanguage::French, "French"},         {SystemLanguage::German, "German"},
    {SystemLanguage::Greek, "Greek"},           {SystemLanguage::Hebrew, "Hebrew"},
    {SystemLanguage::Icelandic, "Icelandic"},   {SystemLanguage::Indonesian, "Indonesian"},
    {SystemLanguage::Italian, "Italian"},       {SystemLanguage::Japanese, "Japanese"},
    {SystemLanguage::Korean, "Korean"},         {SystemLanguage::Latvian, "Latvian"},
    {SystemLanguage::Lithuanian, "Lithuanian"}, {SystemLanguage::Norwegian, "Norwegian"},
    {SystemLanguage::Polish, "Polish"},         {SystemLanguage::Portuguese, "Portuguese"},
    {SystemLanguage::Romanian, "Romanian"},     {SystemLanguage::Russian, "Russian"},
    {SystemLanguage::SerboCroatian, "SerboCroatian"}, {SystemLanguage::Slovak, "Slovak"},
    {SystemLanguage::Slovenian, "Slovenian"},   {SystemLanguage::Spanish, "Spanish"},
    {SystemLanguage::Swedish, "Swedish"},       {SystemLanguage::Thai, "Thai"},
    {SystemLanguage::Turkish, "Turkish"},       {SystemLanguage::Ukrainian, "Ukrainian"},
    {SystemLanguage::Vietnamese, "Vietnamese"}, {SystemLanguage::ChineseSimplified, "ChineseSimplified"},
    {SystemLanguage::ChineseTraditional, "ChineseTraditional"}, {SystemLanguage::Hungarian, "Hungarian"},
    {SystemLanguage::Unknown, "Unknown"},
}};

const std::array<SystemLanguage, 42>& Languages()
{
    // Built on the first call and kept for the rest of the program, so the span handed out by
    // AllSystemLanguages() stays valid.
    static const std::array<SystemLanguage, 42> list = [] {
        std::array<SystemLanguage, 42> all{};
        for (size_t i = 0; i < all.size(); ++i)
            all[i] = kNames[i].first;
        return all;
    }();
    return list;
}
} // namespace

std::string_view ToString(SystemLanguage language)
{
    for (const auto& [value, name] : kNames)
        if (value == language)
            return name;
    // Reached only for a value that has no row in the table, such as an integer cast to the enum.
    return "Unknown";
}

std::optional<SystemLanguage> ParseSystemLanguage(std::string_view name)
{
    // The text "Unknown" does match the last row, but the value test rejects it and the result is
    // nullopt. "english" also gives nullopt, since the comparison is exact.
    for (const auto& [value, text] : kNames)
        if (text == name && value != SystemLanguage::Unknown)
            return value;
    return std::nullopt;
}

std::span<const SystemLanguage> AllSystemLanguages() { return Languages(); }

} // namespace engine
