#pragma once
#include <filesystem>
#include <nlohmann/json.hpp>
#include <vector>

namespace engine
{

// Reads a file of JSON objects, one a line, as JsonLinesWriter writes them. A last line without
// its newline is a write cut short and is skipped; a line that is no JSON object is skipped with
// a log line. A missing file reads as no lines.
class JsonLinesReader
{
public:
    static std::vector<nlohmann::json> Read(const std::filesystem::path& file);
};

} // namespace engine
