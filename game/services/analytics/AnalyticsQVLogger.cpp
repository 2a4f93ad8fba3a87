/*
 * Reports level starts and completions to the analytics service. Both events follow the same path:
 * read the attempt and level, refresh the service's global properties, log a line, then hand the
 * event over. The numbers come from the live game data where it is usable and from the saved
 * preferences otherwise.
 */
#include "game/services/analytics/AnalyticsQVLogger.h"

#include "engine/core/Application.h"
#include "engine/log/Debug.h"
#include "engine/object/Find.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/GameDataController.h"
#include "game/dayloop/GameManager.h"

using QuorvelStudios::Suite::Analytics::AnalyticsParams;
using QuorvelStudios::Suite::Analytics::QuorvelAnalytics;

namespace
{
// The game manager in the scenes, never one made for the asking.
GameManager* FindGameManager()
{
    return engine::FindObjectOfType<GameManager>();
}

int StoredLevel()
{
    // A player with no saved level counts as being on level 1.
    return engine::PlayerPrefs::GetInt(GameDataController::LevelNumberKey, 1);
}

// The tail is fixed text, "{attemptno}" and all.
std::string LogLine(int level, const char* tail)
{
    return "level_complete  == Level Number " + std::to_string(level - 1) + " || score 0 || " + tail;
}
} // namespace

int AnalyticsQVLogger::CurrentLevel()
{
    const GameManager* manager = FindGameManager();
    const GameDataController* data = manager ? manager->m_GameData.Get() : nullptr;
    // The null test must come first: data is also null when there is no manager, so the later
    // tests can use both pointers. A level number of 0 falls back to the stored level as well.
    if (!data || manager->isVIPLevel || data->m_LevelNumber < 1)
        return StoredLevel();
    return data->m_LevelNumber;
}

int AnalyticsQVLogger::CurrentAttempt()
{
    return engine::PlayerPrefs::GetInt(GameDataController::AttemptNumberKey, 0);
}

void AnalyticsQVLogger::SetAnalyticsTopLevelParameters() const
{
    QuorvelAnalytics::SetPlayerLevel(CurrentLevel());
    QuorvelAnalytics::SetHardCurrency(0); // diamonds are not reported
    QuorvelAnalytics::SetBuildVersion(engine::Application::Version());
}

void AnalyticsQVLogger::LevelStartEvent() const
{
    const int attempt = CurrentAttempt();
    const int level = CurrentLevel();
    // Must run before the event call, because the service copies the global properties into the
    // event at that moment.
    SetAnalyticsTopLevelParameters();
    engine::Debug::Log(LogLine(level, "Mission Type: null || Mission Name: Level ||  || Attempts {attemptno}"));
    // The score is sent as -1, and the mission type is the four-letter text "null", not a JSON
    // null as the nullopt arguments become.
    QuorvelAnalytics::LevelStart(level, attempt, -1, std::nullopt, std::nullopt, "null", "level", std::nullopt, false);
}

void AnalyticsQVLogger::LevelCompleteEvent() const
{
    const int attempt = CurrentAttempt();
    const int level = CurrentLevel();
    SetAnalyticsTopLevelParameters();
    engine::Debug::Log(LogLine(level, "Mission Type: null || Mission Name: Level || || Attempts {attemptno}"));
    QuorvelAnalytics::LevelComplete(level, attempt, -1, std::nullopt, std::nullopt, std::nullopt, "null", "level",
                                    std::nullopt, false);
}

std::string AnalyticsQVLogger::ConvertDictionaryToString(const AnalyticsParams& values)
{
    std::string text;
    // Strings are added without quotes and other values as JSON text: a = 5 and b = "x" give "a ::
    // 5 ||b :: x ||".
    for (const auto& [key, value] : values)
        text += key + " :: " + (value.is_string() ? value.get<std::string>() : value.dump()) + " ||";
    return text;
}
