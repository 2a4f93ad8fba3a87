#include "game/core/config/RemoteValueText.h"

namespace BKKit::Configurations
{

std::string QuoteUnlessQuoted(const std::string& text)
{
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
        return text;
    return engine::Json(text).dump();
}

std::string ValueText(const engine::Json& value)
{
    return value.is_string() ? value.get<std::string>() : value.dump();
}

} // namespace BKKit::Configurations
