#pragma once
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace engine
{

using Json = nlohmann::json;

// Parses without throwing: bad input gives nothing and a log line with the reason; `source`
// names the input in that line.
std::optional<Json> TryParseJson(std::string_view text, std::string_view source = "text");
std::optional<Json> ReadJsonFile(const std::filesystem::path& file);
// Atomic like FileUtil's writes; indent < 0 writes one compact line. Invalid UTF-8 in strings is
// written as U+FFFD rather than failing.
bool WriteJsonFileAtomic(const std::filesystem::path& file, const Json& json, int indent = -1);

} // namespace engine
