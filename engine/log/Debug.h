#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

enum class LogType
{
    Log,
    Warning,
    Error,
};

// The engine's log: free text lines on stderr, and any number of listeners (tests, the
// on-screen logger) that see every line.
class Debug
{
public:
    using Listener = std::function<void(LogType, std::string_view)>;

    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void Write(LogType type, std::string_view message);

    static int AddListener(Listener listener);
    static void RemoveListener(int token);
    // Off in tests that expect errors, so their output stays readable.
    static void SetEchoToStderr(bool echo);
};

// Collects every log line while it lives; tests read the lines back.
class LogCapture
{
public:
    struct Line
    {
        LogType type;
        std::string text;
    };

    explicit LogCapture(bool silence = true);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& Lines() const { return m_Lines; }
    bool Contains(std::string_view fragment) const;
    bool Contains(LogType type, std::string_view fragment) const;
    int Count(LogType type) const;
    void Clear() { m_Lines.clear(); }

private:
    std::vector<Line> m_Lines;
    int m_Token;
    bool m_Silenced;
};

} // namespace engine
