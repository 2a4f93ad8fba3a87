/*
 * Stamps each event and sends the resulting line to two independent outputs, a file writer and a
 * watcher function. Both are function-local statics, so they are made on first use and shared by
 * the whole process, not kept per engine.
 */
#include "engine/core/EventsRecord.h"

#include "engine/log/Debug.h"
#include "engine/storage/JsonLinesWriter.h"
#include "engine/time/Time.h"

namespace engine
{
namespace
{
JsonLinesWriter& Writer()
{
    static JsonLinesWriter writer;
    return writer;
}

EventsRecord::Watcher& CurrentWatcher()
{
    static EventsRecord::Watcher watcher;
    return watcher;
}
} // namespace

bool EventsRecord::Open(const std::filesystem::path& file)
{
    return Writer().Open(file, true);
}

void EventsRecord::Close()
{
    Writer().Close();
}

bool EventsRecord::IsOpen()
{
    return Writer().IsOpen();
}

void EventsRecord::Write(std::string_view event, const nlohmann::json& fields)
{
    // With neither output present, no JSON is built and badly shaped fields raise no warning.
    if (!Writer().IsOpen() && !CurrentWatcher())
        return;
    nlohmann::json line = {{"event", event}, {"frame", Time::FrameCount()}, {"time", Time::Seconds()}};
    // Fields that are not an object are dropped, but the stamped line still goes out.
    if (fields.is_object())
        line.update(fields);
    else if (!fields.is_null())
        Debug::LogWarning("EventsRecord: the fields of \"" + std::string(event) + "\" are not an object; left out");
    if (Writer().IsOpen())
        Writer().Append(line);
    if (CurrentWatcher())
        CurrentWatcher()(line);
}

void EventsRecord::Watch(Watcher watcher)
{
    CurrentWatcher() = std::move(watcher);
}

} // namespace engine
