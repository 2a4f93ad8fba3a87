#include "game/core/config/RemoteValueText.h"

namespace BKKit::Configurations
{

std::string QuoteText(const std::string& text)
{
    return engine::Json(text).dump(-1, ' ', false, engine::Json::error_handler_t::replace);
}

std::string QuoteUnlessQuoted(const std::string& text)
{
    // Quotes at both ends are not enough: `"a" and "b"` must still be quoted as a whole.
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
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

} // namespace BKKit::Configurations
