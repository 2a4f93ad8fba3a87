/*
 * Prints log lines to stderr and passes them to the registered listeners, with one mutex guarding
 * the shared state. The logging calls all end in Write, which copies the listener list under the
 * lock and calls the copies after releasing it. LogCapture is built on top: it registers a
 * listener that stores lines, and its destructor undoes both the registration and any silencing.
 */
#include "engine/log/Debug.h"

#include <cstdio>
#include <mutex>

namespace engine
{
namespace
{
struct LogState
{
    std::mutex mutex;
    std::vector<std::pair<int, Debug::Listener>> listeners;
    int nextToken = 1;
    // Number of outstanding requests to silence stderr, not a flag: with two silencing captures
    // alive, echo returns only when both are gone.
    int silenced = 0;
};

LogState& State()
{
    // Built on the first call, so code that logs during static initialization still finds it
    // ready.
    static LogState state;
    return state;
}

const char* Prefix(LogType type)
{
    switch (type)
    {
    case LogType::Warning: return "warning: ";
    case LogType::Error: return "error: ";
    default: return "";
    }
}
} // namespace

void Debug::Log(std::string_view message) { Write(LogType::Log, message); }
void Debug::LogWarning(std::string_view message) { Write(LogType::Warning, message); }
void Debug::LogError(std::string_view message) { Write(LogType::Error, message); }

void Debug::Write(LogType type, std::string_view message)
{
    // The word game's loader logs from a worker thread, so the listeners are guarded.
    LogState& state = State();
    std::vector<std::pair<int, Listener>> listeners;
    {
        std::lock_guard lock(state.mutex);
        // Calling copies after unlocking lets a listener log or add and remove listeners itself;
        // the mutex is not recursive.
        listeners = state.listeners;
        if (state.silenced == 0)
            std::fprintf(stderr, "%s%.*s\n", Prefix(type), int(message.size()), message.data());
    }
    for (auto& [token, listener] : listeners)
        listener(type, message);
}

int Debug::AddListener(Listener listener)
{
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    // Tokens count up and are not handed out again on removal, so removing the same one twice does
    // nothing.
    int token = state.nextToken++;
    state.listeners.emplace_back(token, std::move(listener));
    return token;
}

void Debug::RemoveListener(int token)
{
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    std::erase_if(state.listeners, [token](const auto& entry) { return entry.first == token; });
}

void Debug::SetEchoToStderr(bool echo)
{
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.silenced += echo ? -1 : 1;
    // An unmatched true stops at 0; otherwise the next false would only bring the count back to 0
    // and silence nothing.
    if (state.silenced < 0)
        state.silenced = 0;
}

LogCapture::LogCapture(bool silence) : m_Silenced(silence)
{
    m_Token = Debug::AddListener(
        [this](LogType type, std::string_view text) { m_Lines.push_back({type, std::string(text)}); });
    if (silence)
        Debug::SetEchoToStderr(false);
}

LogCapture::~LogCapture()
{
    Debug::RemoveListener(m_Token);
    if (m_Silenced)
        Debug::SetEchoToStderr(true);
}

bool LogCapture::Contains(std::string_view fragment) const
{
    for (const Line& line : m_Lines)
        if (line.text.find(fragment) != std::string::npos)
            return true;
    return false;
}

bool LogCapture::Contains(LogType type, std::string_view fragment) const
{
    for (const Line& line : m_Lines)
        if (line.type == type && line.text.find(fragment) != std::string::npos)
            return true;
    return false;
}

int LogCapture::Count(LogType type) const
{
    int count = 0;
    for (const Line& line : m_Lines)
        count += line.type == type;
    return count;
}

} // namespace engine
