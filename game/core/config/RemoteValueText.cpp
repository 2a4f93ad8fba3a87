#include "game/core/config/RemoteValueText.h"

#include "engine/log/Debug.h"

#include <stdexcept>

namespace BKKit::Configurations
{

std::string QuoteText(const std::string& text)
{
    return engine::Json(text).dump(-1, ' ', false, engine::Json::error_handler_t::replace);
}

std::string QuoteUnlessQuoted(const std::string& text)
{
    // Quotes at both ends are not enough: `"a" and "b"` must still be quoted as a whole. The
    // reader stops at a NUL as at the end, so `"a"<NUL>"` would pass for a string; no JSON text
    // holds a raw NUL.
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"' && text.find('\0') == std::string::npos)
    {
        const engine::Json parsed = engine::Json::parse(text, nullptr, false);
        if (parsed.is_string())
            return text;
    }
    return QuoteText(text);
}

std::string ValueText(const engine::Json& value)
{
    return value.is_string() ? value.get<std::string>() : value.dump();
}

engine::Json ParseRemoteValue(const std::string& data)
{
    if (data.size() > kMaxRemoteValueLength)
        throw std::invalid_argument("the value is " + std::to_string(data.size()) + " bytes long; at most " +
                                    std::to_string(kMaxRemoteValueLength) + " are read");
    if (engine::JsonNestingDepth(data) > engine::kMaxJsonDepth)
        throw std::invalid_argument("the value is nested deeper than " + std::to_string(engine::kMaxJsonDepth) +
                                    " levels");
    return engine::Json::parse(data);
}

void LogRemoteValue(const std::string& data)
{
    engine::Debug::Log(data.size() > kMaxRemoteValueLength ? "data : (" + std::to_string(data.size()) + " bytes)"
                                                           : "data : " + data);
}

} // namespace BKKit::Configurations
