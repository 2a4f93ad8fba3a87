#pragma once
#include "engine/storage/Json.h"

#include <string>

namespace BKKit::Configurations
{

// A text put into a JSON record: quoted and escaped, unless it already carries its own quotes.
std::string QuoteUnlessQuoted(const std::string& text);
// A JSON value read back as text: a string gives its value, anything else its JSON text.
std::string ValueText(const engine::Json& value);

} // namespace BKKit::Configurations
