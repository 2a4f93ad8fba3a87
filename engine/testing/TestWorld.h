#pragma once
#include "engine/core/Engine.h"
#include "engine/log/Debug.h"

#include <filesystem>
#include <memory>

namespace engine
{

// A fresh headless engine for one test: fixed frame time, seeded random source, its own
// temporary data folder (removed afterwards) and a capture of the log.
class TestWorld
{
public:
    static constexpr float kFrameTime = 1.f / 30.f;

    explicit TestWorld(unsigned seed = 12345, bool silenceLog = true);
    ~TestWorld();
    TestWorld(const TestWorld&) = delete;
    TestWorld& operator=(const TestWorld&) = delete;

    Engine& GetEngine() { return *m_Engine; }
    const std::filesystem::path& DataFolder() const { return m_DataFolder; }
    LogCapture& Log() { return m_Log; }

    void Step(int frames = 1, float frameTime = kFrameTime);
    // The engine's local wall clock: set to a calendar time, then moved on only by
    // AdvanceLocalTime, so an hours-long wait costs no frames.
    void SetLocalTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    void AdvanceLocalTime(double seconds);
    // Steps whole frames until at least `seconds` of scaled time have passed.
    void StepSeconds(float seconds, float frameTime = kFrameTime);

private:
    std::filesystem::path m_DataFolder;
    LogCapture m_Log;
    std::unique_ptr<Engine> m_Engine;
};

} // namespace engine
