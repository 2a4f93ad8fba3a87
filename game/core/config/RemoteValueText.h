#pragma once
#include "engine/storage/Json.h"

#include <string>

namespace BKKit::Configurations
{

// A text as a JSON string: quoted and escaped; broken UTF-8 becomes U+FFFD instead of failing.
std::string QuoteText(const std::string& text);
// A text put into a JSON record: kept as it is when it already is a quoted JSON string, else
// quoted, so the record is always valid JSON.
std::string QuoteUnlessQuoted(const std::string& text);
// A JSON value read back as text: a string gives its value, anything else its JSON text.
std::string ValueText(const engine::Json& value);

} // namespace BKKit::Configurations
