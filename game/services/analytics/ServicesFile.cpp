/*
 * Turns a service event into a JSON object and hands it to one writer held by the current engine,
 * so callers share a single open file. The first Append opens the writer, with no set-up call
 * needed, and a failed open is tried again on the next call.
 */
#include "game/services/analytics/ServicesFile.h"

#include "engine/core/Engine.h"
#include "engine/storage/JsonLinesWriter.h"
#include "engine/storage/StoragePaths.h"
#include "engine/time/Time.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace
{
struct ServicesFileService : engine::EngineService
{
    engine::JsonLinesWriter writer;
};

std::string UtcTimestamp()
{
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    // The remainder keeps the part below one second: 12345 ms since the epoch gives 345, printed
    // as .345.
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900, utc.tm_mon + 1,
                  utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, int(millis));
    return text;
}
} // namespace

bool ServicesFile::Append(std::string_view service, std::string_view event, const nlohmann::json& fields)
{
    engine::JsonLinesWriter& writer = engine::Engine::Current().Service<ServicesFileService>().writer;
    if (!writer.IsOpen() && !writer.Open(engine::StoragePaths::DataFolder() / FileName, false, MaxBytes))
        return false;
    nlohmann::json line = {{"ts", UtcTimestamp()},
                           {"frame", engine::Time::FrameCount()},
                           {"time", engine::Time::UnscaledSecondsAsDouble()},
                           {"service", service},
                           {"event", event}};
    // The default null argument is not an object and is skipped; a field named like a common one,
    // such as "time", replaces it.
    if (fields.is_object())
        line.update(fields);
    return writer.Append(line);
}
