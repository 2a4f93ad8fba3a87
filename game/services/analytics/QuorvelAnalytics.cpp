/*
 * Builds analytics events as JSON and holds them in a per-engine queue until they are appended to
 * the services file. The setters change the live global properties; the event functions gather
 * their arguments into fields and pass them to Queue. Queue notes the call in the events record,
 * checks consent, then stores the fields with a copy of the globals. The end-of-frame hook, an
 * explicit Flush or the service's destruction empties the queue, so properties must be set before
 * the event that should carry them.
 */
#include "game/services/analytics/QuorvelAnalytics.h"

#include "engine/core/Engine.h"
#include "engine/core/EventsRecord.h"
#include "game/services/analytics/ServicesFile.h"
#include "game/services/consent/QuorvelGDPR.h"

namespace QuorvelStudios::Suite::Analytics
{
namespace
{
using nlohmann::json;
using GDPR::QuorvelGDPR;

struct QueuedEvent
{
    std::string name;
    json fields;
};

// Holds the state shared by the static functions. The hook's callback captures this, so the object
// must stay at one address while the hook is registered.
class AnalyticsService : public engine::EngineService
{
public:
    AnalyticsService()
        : m_Hook(engine::Engine::Current().AddScopedPhaseHook(engine::FramePhase::EndOfFrame, [this] { Flush(); }))
    {
    }
    // The engine's end is the app's quit: nothing queued is lost.
    ~AnalyticsService() override { Flush(); }

    void Flush()
    {
        // The queue is emptied before the first write, so an event added during the loop would
        // wait for the next flush instead of changing the vector being walked.
        const std::vector<QueuedEvent> pending = std::exchange(queue, {});
        for (const QueuedEvent& event : pending)
            ServicesFile::Append(QuorvelAnalytics::ServiceName, event.name, event.fields); // a failure is logged there
    }

    // The three keys exist from the start, so an event sent before any setter has run still
    // carries them, as nulls.
    json globals = {{"userLevel", nullptr}, {"currentHardBalance", nullptr}, {"buildVersion", nullptr}};
    std::vector<QueuedEvent> queue;

private:
    // Declared last on purpose: members are built in order and destroyed in reverse, so the queue
    // exists before the hook is registered and outlives it.
    engine::PhaseHook m_Hook;
};

AnalyticsService& Service()
{
    // Looked up on every call and never cached, since a stored reference would keep pointing at an
    // earlier engine's service.
    return engine::Engine::Current().Service<AnalyticsService>();
}

template <class T> json Optional(const std::optional<T>& value)
{
    // The parentheses matter: with braces, the JSON library may wrap the value in a one-element
    // array.
    return value ? json(*value) : json();
}

// No parameters at all gives null, while an empty list gives an empty object, so the two stay
// distinct in the output. If a key is repeated, its last value wins.
json Params(const std::optional<AnalyticsParams>& params)
{
    if (!params)
        return nullptr;
    json object = json::object();
    for (const auto& [key, value] : *params)
        object[key] = value;
    return object;
}

// The fields both level events end with.
json LevelFields(const std::optional<std::string>& levelCollection1, const std::optional<std::string>& levelCollection2,
                 const std::optional<std::string>& missionType, const std::optional<std::string>& missionName,
                 const std::optional<AnalyticsParams>& additionalData, const std::optional<bool>& isTutorial)
{
    return {{"levelCollection1", Optional(levelCollection1)}, {"levelCollection2", Optional(levelCollection2)},
            {"missionType", Optional(missionType)},           {"missionName", Optional(missionName)},
            {"additionalData", Params(additionalData)},       {"isTutorial", Optional(isTutorial)}};
}

// Captures the call: its fields and the globals as they stand, queued when it may be recorded.
void Queue(const char* name, json fields, const json& level = nullptr, const json& attempt = nullptr)
{
    AnalyticsService& service = Service();
    const bool recorded = QuorvelAnalytics::MayRecord();
    // Written before the consent check returns, so refused calls show up in the events record too,
    // with recorded false.
    engine::EventsRecord::Write("analytics",
                                {{"name", name}, {"level", level}, {"attempt", attempt}, {"recorded", recorded}});
    if (!recorded)
        return;
    // This is a copy: if userLevel is 5 here and is set to 6 later in the same frame, this event
    // is still written with 5.
    fields["globals"] = service.globals;
    service.queue.push_back({name, std::move(fields)});
}
} // namespace

void QuorvelAnalytics::SetPlayerLevel(int playerLevel) { Service().globals["userLevel"] = playerLevel; }
void QuorvelAnalytics::SetHardCurrency(int hardCurrency) { Service().globals["currentHardBalance"] = hardCurrency; }
void QuorvelAnalytics::SetBuildVersion(const std::string& buildVersion) { Service().globals["buildVersion"] = buildVersion; }
nlohmann::json QuorvelAnalytics::GlobalProperties() { return Service().globals; }

void QuorvelAnalytics::LevelStart(int levelNum, std::optional<int> attemptNum, std::optional<int> score,
                                  std::optional<std::string> levelCollection1,
                                  std::optional<std::string> levelCollection2, std::optional<std::string> missionType,
                                  std::optional<std::string> missionName, std::optional<AnalyticsParams> additionalData,
                                  std::optional<bool> isTutorial)
{
    json fields = LevelFields(levelCollection1, levelCollection2, missionType, missionName, additionalData, isTutorial);
    // The level is stored under "levelNum" here but under "level" in the completion event, so a
    // reader of the file needs both keys.
    fields.update({{"levelNum", levelNum}, {"attemptNum", Optional(attemptNum)}, {"score", Optional(score)}});
    Queue("level_start", std::move(fields), levelNum, Optional(attemptNum));
}

void QuorvelAnalytics::LevelComplete(int level, int attemptNum, std::optional<int> score,
                                     std::optional<AnalyticsParams> reward, std::optional<std::string> levelCollection1,
                                     std::optional<std::string> levelCollection2,
                                     std::optional<std::string> missionType, std::optional<std::string> missionName,
                                     std::optional<AnalyticsParams> additionalData, std::optional<bool> isTutorial)
{
    json fields = LevelFields(levelCollection1, levelCollection2, missionType, missionName, additionalData, isTutorial);
    // Merges into the shared fields; update would overwrite a key of the same name, so the keys
    // added here must differ from those in LevelFields.
    fields.update({{"level", level}, {"attemptNum", attemptNum}, {"score", Optional(score)}, {"reward", Params(reward)}});
    Queue("level_complete", std::move(fields), level, attemptNum);
}

void QuorvelAnalytics::BannerLoad(std::optional<std::string> placement, const std::string& network,
                                  std::optional<AnalyticsParams> additionalData)
{
    // Banner events pass no level or attempt to Queue, so both are null in the events record.
    Queue("banner_load",
          {{"placement", Optional(placement)}, {"network", network}, {"additionalData", Params(additionalData)}});
}

void QuorvelAnalytics::BannerLoadFail(const std::string& network, AdErrorType reason,
                                      std::optional<AnalyticsParams> additionalData)
{
    // The reason is stored both as number and as name, for example 3 and "NoFill".
    Queue("banner_load_fail", {{"network", network},
                               {"reason", int(reason)},
                               {"reason_name", AdErrorTypeName(reason)},
                               {"additionalData", Params(additionalData)}});
}

void QuorvelAnalytics::BannerShow(std::optional<std::string> placement, const std::string& network,
                                  std::optional<AnalyticsParams> additionalData)
{
    Queue("banner_show",
          {{"placement", Optional(placement)}, {"network", network}, {"additionalData", Params(additionalData)}});
}

void QuorvelAnalytics::BannerShowFail(std::optional<std::string> placement, const std::string& network,
                                      AdErrorType reason, std::optional<AnalyticsParams> additionalData)
{
    Queue("banner_show_fail", {{"placement", Optional(placement)},
                               {"network", network},
                               {"reason", int(reason)},
                               {"reason_name", AdErrorTypeName(reason)},
                               {"additionalData", Params(additionalData)}});
}

// Queue asks this once, at the call. An event refused then is not kept, so consent granted later
// in the run does not bring it back.
bool QuorvelAnalytics::MayRecord()
{
    return QuorvelGDPR::IsStatusSetThisRun() && QuorvelGDPR::AnalyticsConsentGranted();
}

size_t QuorvelAnalytics::QueuedCount() { return Service().queue.size(); }
// Runs the same routine as the end-of-frame hook; events written here have left the queue, so the
// hook does not write them again.
void QuorvelAnalytics::Flush() { Service().Flush(); }

} // namespace QuorvelStudios::Suite::Analytics
