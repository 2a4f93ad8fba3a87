#pragma once
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string_view>

namespace engine
{

// The run's record of what happened, for tests and reviews (the app's --events file): one JSON
// object a line, flushed as written, each stamped with the frame and the game time. Writes do
// nothing until the record is opened, so game code may write whenever something worth
// recording happens.
class EventsRecord
{
public:
    // Starts an empty record; false, with a log line, when the file cannot be written.
    static bool Open(const std::filesystem::path& file);
    static void Close();
    static bool IsOpen();

    // Writes {"event": event, "frame": ..., "time": ..., and the fields}. Fields must be an
    // object (or null for none); a field named like a stamp overrides it.
    static void Write(std::string_view event, const nlohmann::json& fields = nullptr);

    // One watcher sees every line as it is written, whether or not a file is open (a review
    // aid checking the run as it goes); an empty function stops it.
    using Watcher = std::function<void(const nlohmann::json& line)>;
    static void Watch(Watcher watcher);
};

} // namespace engine
