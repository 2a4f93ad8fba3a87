/*
 * Loads a file through FileUtil, cuts it at each newline and parses the pieces one by one, so that
 * a bad line costs only itself.
 */
#include "engine/storage/JsonLinesReader.h"

#include "engine/log/Debug.h"
#include "engine/storage/FileUtil.h"

namespace engine
{

std::vector<nlohmann::json> JsonLinesReader::Read(const std::filesystem::path& file)
{
    std::vector<nlohmann::json> lines;
    // Checking first keeps a missing file from being logged as a read error.
    const std::optional<std::string> text = FileUtil::Exists(file) ? FileUtil::ReadText(file) : std::nullopt;
    if (!text)
        return lines;
    size_t start = 0;
    int number = 0;
    for (size_t end = text->find('\n'); end != std::string::npos; start = end + 1, end = text->find('\n', start))
    {
        ++number;
        // With exceptions off, malformed text gives a discarded value, which is no object, so it
        // takes the same path as a valid number or array.
        nlohmann::json line = nlohmann::json::parse(text->begin() + std::ptrdiff_t(start),
                                                    text->begin() + std::ptrdiff_t(end), nullptr, false);
        if (line.is_object())
            lines.push_back(std::move(line));
        else
            Debug::LogWarning("JsonLinesReader: line " + std::to_string(number) + " of " + file.filename().string() +
                              " is no JSON object; skipped");
    }
    return lines;
}

} // namespace engine
