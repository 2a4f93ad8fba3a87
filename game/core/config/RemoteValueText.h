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

// Remote values are short records: a longer text is refused unread.
inline constexpr size_t kMaxRemoteValueLength = 16 * 1024;
// The JSON of a remote value. Throws std::invalid_argument for a text longer than
// kMaxRemoteValueLength or nested deeper than the engine's JSON limit, and the library's parse
// error for one that is no JSON.
engine::Json ParseRemoteValue(const std::string& data);
// The "data : " line the decoders log first; a refused long text is named by its length only.
void LogRemoteValue(const std::string& data);

} // namespace BKKit::Configurations
