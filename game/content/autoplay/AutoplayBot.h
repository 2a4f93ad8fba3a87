#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/testing/TouchScript.h"
#include "game/content/autoplay/AutoplayOptions.h"
#include "game/content/autoplay/BotScreens.h"
#include "game/content/autoplay/BotWatchdog.h"
#include "game/content/autoplay/BotWordHelp.h"
#include "game/content/stage/StagePlayer.h"
#include "game/core/ToolType.h"

#include <map>
#include <memory>
#include <optional>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

class GameManager;
class GameplayController;

// `salon --autoplay N`: a player made of code. From start-up it plays the game through the
// touch input a finger would use until N customers have been served or turned away, choosing
// with its own seeded dice on each screen (BotScreens) and playing each tool with the tool's
// gesture (the tool stage's players). It reads the scene to know where and when to touch and
// never calls a game operation or writes a field.
//
// A watchdog stops a run that sticks (exit 3, with a capture beside the events file) or breaks
// a rule of the stored progress (exit 4). Each level prints a line; the run ends with a summary.
class AutoplayBot : public engine::Behaviour
{
    ENGINE_COMPONENT(AutoplayBot)
public:
    static constexpr int ExitStuck = 3;
    static constexpr int ExitBroken = 4;
    // A tool whose progress stands this long with Next on offer is left through Next.
    static constexpr double NextAfterSeconds = 5.0;
    // A screen settles (its opening animation) before the bot presses on it.
    static constexpr double SettleSeconds = 0.6;
    static constexpr double RetapSeconds = 1.5;
    // A new tool's panel slides in over this long; its picture waits for it.
    static constexpr double ToolShotSeconds = 0.8;

    // The bot on an object kept across scene loads.
    static AutoplayBot* Start(const AutoplayOptions& options);

    AutoplayBot() = default;
    // A copy (Instantiate) starts a bot of its own, with the same options and no run behind it.
    AutoplayBot(const AutoplayBot& other) : engine::Behaviour(other), m_Options(other.m_Options) {}

    bool Finished() const { return m_Finished; }
    // 0 once served N customers, else ExitStuck or ExitBroken.
    int ExitCode() const { return m_ExitCode; }
    // The stored progress and the gallery's files, for the run's "end" line.
    nlohmann::json EndFields() const;
    int Customers() const { return m_Customers; }
    // A tool is in hand (shown and not yet done).
    bool Playing() const { return m_ToolOn; }
    int ToolsShown() const
    {
        int shown = 0;
        for (const auto& [tool, count] : m_ToolsShown)
            shown += count;
        return shown;
    }

    void Update() override;
    void OnDestroy() override;

private:
    void Hear(const nlohmann::json& line);
    void Listen(GameplayController& gameplay);
    void OnToolShown(ToolType tool);
    void OnProgress(ToolType tool, float progress, bool complete);
    void OnToolCompleted(ToolType tool);
    void PlayTool(GameplayController& gameplay, double now);
    void Tap(const engine::Button& button);
    void TapAt(engine::Vector2 point);
    void Shot(const std::string& name);
    BotWatchdog::Stored ReadStored() const;
    std::string LevelState() const;
    void Finish(int exitCode, const std::string& why);
    // After the last customer: true once the run may end (the gallery looked at, if it has any).
    bool WrapUp(const BotView& view, const std::string& screen, bool atRest);

    AutoplayOptions m_Options;
    BotDice m_Dice{0};
    BotWatchdog m_Dog;
    engine::TouchScript m_Finger{0};
    engine::Ref<GameManager> m_Manager;
    engine::Ref<GameplayController> m_Gameplay;
    std::unique_ptr<StagePlayer> m_Player;
    BotWordHelp m_WordHelp;

    std::string m_Screen;
    double m_ScreenSince = 0.0;
    int m_PressesOnScreen = 0;
    double m_LastTap = -1e9;
    bool m_Finished = false;
    int m_ExitCode = 0;

    // The tool in hand.
    bool m_ToolOn = false;
    ToolType m_Tool = ToolType::Tool1;
    float m_Progress = 0.f;
    double m_ToolSince = 0.0;
    double m_ProgressMovedAt = 0.0;
    bool m_PressedNext = false;
    std::string m_Phase; // the gesture's step, recorded as it changes

    // The run so far.
    int m_Customers = 0;
    double m_LevelStartedAt = 0.0;
    nlohmann::json m_LevelStart;
    std::map<std::string, int> m_Counts;
    std::map<std::string, int> m_ToolsShown;
    std::set<std::string> m_ShotsTaken;
    int m_ShotNumber = 0;
    // The tool whose picture waits for its panel, if any.
    std::string m_ToolShot;
    // The run's customers are served: the bot looks at the gallery once, then stops.
    bool m_GalleryVisited = false;
    std::optional<double> m_GalleryLoadedAt;
};
