/*
 * Sets up the process-wide services for one test and takes them down again. The constructor makes
 * the folder and starts the log capture, points storage at the folder, reopens the preferences
 * there, seeds the random source and creates the engine last; the destructor starts with the
 * engine. Because storage paths, preferences and the random source are shared by the whole
 * process, two worlds alive at once would disturb each other.
 */
#include "engine/testing/TestWorld.h"

#include "engine/core/LocalClock.h"
#include "engine/math/Random.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/Resources.h"
#include "engine/storage/StoragePaths.h"
#include "engine/time/Time.h"

#include <atomic>
#include <cmath>
#include <unistd.h>

namespace engine
{
namespace
{
std::filesystem::path MakeTempFolder()
{
    // The process id keeps parallel test runs apart, the counter keeps worlds within one process
    // apart.
    static std::atomic<int> counter{0};
    auto folder = std::filesystem::temp_directory_path() /
                  ("salon-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    // Process ids are reused, so a folder left by a killed run could carry the same name.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}
} // namespace

TestWorld::TestWorld(unsigned seed, bool silenceLog) : m_DataFolder(MakeTempFolder()), m_Log(silenceLog)
{
    // Must come before Reopen, or the preferences would open in the previous folder.
    StoragePaths::SetDataFolder(m_DataFolder);
    PlayerPrefs::Reopen();
    Random::InitState(seed);
    m_Engine = std::make_unique<Engine>();
}

TestWorld::~TestWorld()
{
    // The engine goes first, while the resources and preferences it may use are still there.
    m_Engine.reset();
    // Nothing a test registered leaks into the next one.
    Resources::Clear();
    PlayerPrefs::Close();
    // With an error code the removal does not throw, which would end the program from inside a
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_DataFolder, ignored);
}

void TestWorld::Step(int frames, float frameTime)
{
    for (int i = 0; i < frames; ++i)
        m_Engine->Tick(frameTime);
}

void TestWorld::SetLocalTime(int year, int month, int day, int hour, int minute, int second)
{
    using namespace std::chrono;
    LocalClock::Set(local_days{std::chrono::year{year} / month / day} + hours{hour} + minutes{minute} +
                    std::chrono::seconds{second});
}

void TestWorld::AdvanceLocalTime(double seconds)
{
    LocalClock::Advance(std::chrono::microseconds(std::llround(seconds * 1e6)));
}

void TestWorld::StepSeconds(float seconds, float frameTime)
{
    // The small allowance keeps rounding in the summed frame times from costing one frame too
    // many. Scaled time has to advance for the loop to end.
    double end = Time::SecondsAsDouble() + seconds - 1e-6;
    while (Time::SecondsAsDouble() < end)
        m_Engine->Tick(frameTime);
}

} // namespace engine
