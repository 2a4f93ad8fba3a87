/*
 * Guards the JSON library with a depth check and turns its parse exceptions into log lines. Files
 * go through FileUtil for reading and writing, and parsing goes through TryParseJson().
 */
#include "engine/storage/Json.h"

#include "engine/log/Debug.h"
#include "engine/storage/FileUtil.h"

#include <algorithm>
#include <string>

namespace engine
{

int JsonNestingDepth(std::string_view text)
{
    // Counts open brackets outside strings: [{"a":"]"}] gives 2, as the quoted bracket is ignored.
    // Depth never drops below 0, so stray closing brackets cannot hide nesting that follows them.
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i)
    {
        const char c = text[i];
        if (inString)
        {
            // The character after a backslash is skipped, so an escaped quote does not end the
            // string.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        }
        else if (c == '"')
            inString = true;
        else if (c == '[' || c == '{')
            deepest = std::max(deepest, ++depth);
        else if (c == ']' || c == '}')
            depth = std::max(depth - 1, 0);
    }
    return deepest;
}

std::optional<Json> TryParseJson(std::string_view text, std::string_view source)
{
    // A depth of exactly 64 passes and 65 is refused.
    if (JsonNestingDepth(text) > kMaxJsonDepth)
    {
        Debug::LogError("Json: cannot parse " + std::string(source) + ": nested deeper than " +
                        std::to_string(kMaxJsonDepth) + " levels");
        return std::nullopt;
    }
    try
    {
        return Json::parse(text);
    }
    catch (const Json::exception& error)
    {
        // Drop the library's "[json.exception.parse_error.101] " tag; the rest says where and why.
        std::string_view reason = error.what();
        if (const auto tagEnd = reason.find("] "); reason.starts_with("[json.") && tagEnd != std::string_view::npos)
            reason.remove_prefix(tagEnd + 2);
        Debug::LogError("Json: cannot parse " + std::string(source) + ": " + std::string(reason));
        return std::nullopt;
    }
}

std::optional<Json> ReadJsonFile(const std::filesystem::path& file)
{
    const std::optional<std::string> text = FileUtil::ReadText(file);
    // ReadText() has already logged the reason.
    if (!text)
        return std::nullopt;
    return TryParseJson(*text, file.string());
}

bool WriteJsonFileAtomic(const std::filesystem::path& file, const Json& json, int indent)
{
    return FileUtil::WriteTextAtomic(file, json.dump(indent, ' ', false, Json::error_handler_t::replace));
}

} // namespace engine
