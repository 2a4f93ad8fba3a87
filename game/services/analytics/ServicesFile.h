#pragma once
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string_view>

// The outside services' shared record, "analytics.jsonl" in the data folder: one JSON object a
// line, flushed as written, rotating past 1 MB to one old generation. Every line starts with the
// common fields: "ts" (wall clock, UTC, ISO 8601), "frame", "time" (unscaled seconds),
// "service" and "event".
class ServicesFile
{
public:
    static constexpr const char* FileName = "analytics.jsonl";
    static constexpr std::uintmax_t MaxBytes = 1024 * 1024;

    // False (logged once per run of failures) when the line could not be written.
    static bool Append(std::string_view service, std::string_view event, const nlohmann::json& fields = nullptr);
};
