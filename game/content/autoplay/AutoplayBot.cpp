/*
 * Plays the game unattended until a set number of customers is done, then quits with an exit code.
 * Start creates the bot; each Update works out which screen is showing, lets the tool player, the
 * word helper, the wrap-up or the screen's own choice decide on a touch, moves the finger on, and
 * has the watchdog compare the stored progress. Callbacks from the gameplay controller and the
 * events record keep the counts and tool state that Update reads. Success, a broken rule and a
 * standstill all end in Finish.
 */
#include "game/content/autoplay/AutoplayBot.h"

#include "engine/core/Application.h"
#include "engine/core/EventsRecord.h"
#include "engine/object/Find.h"
#include "engine/object/GameObject.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/render3d/Camera.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/content/stage/StagePlayers.h"
#include "game/core/GameConst.h"
#include "game/core/GameDataController.h"
#include "game/dayloop/GameManager.h"
#include "game/dayloop/GameplayController.h"
#include "game/dayloop/photos/GalleryController.h"
#include "game/dayloop/photos/GalleryView.h"
#include "game/dayloop/photos/ScreenshotHandler.h"
#include "game/dayloop/ui/GameplayView.h"
#include "game/salon/lobby/MainMenuRefs.h"
#include "game/salon/lobby/MainMenuView.h"

#include <cstdio>
#include <iostream>
#include <sstream>

namespace
{
using engine::PlayerPrefs;

// Joins the names with commas. The dash stands for an empty list, so the console line never has a
// gap there. Every entry has to be a string, or the conversion throws.
std::string ToolList(const nlohmann::json& tools)
{
    std::string list;
    for (const auto& tool : tools)
    {
        if (!list.empty())
            list += ',';
        list += tool.get<std::string>();
    }
    return list.empty() ? "-" : list;
}

// Bit n set when the gallery's slot n holds a file.
unsigned GalleryFiles()
{
    unsigned files = 0;
    std::error_code error;
    // The mask has 32 bits, hence the cap. Files in slots 0 and 2 give 5. Passing an error code
    // makes an unreadable path count as an empty slot where the other overload would throw.
    for (int slot = 0; slot < std::min(GameConst::MaxPics, 32); ++slot)
        if (std::filesystem::is_regular_file(ScreenshotHandler::SlotPath(slot), error))
            files |= 1u << slot;
    return files;
}
} // namespace

AutoplayBot* AutoplayBot::Start(const AutoplayOptions& options)
{
    engine::GameObject* object = engine::GameObject::Create("AutoplayBot");
    // The bot has to outlive the scene it was started in, since a run passes through several.
    engine::Object::DontDestroyOnLoad(object);
    auto* bot = object->AddComponent<AutoplayBot>();
    bot->m_Options = options;
    bot->m_Dice = BotDice(options.seed);
    // The baseline must be read before the bot plays anything, because the watchdog measures the
    // run's gains against it.
    const BotWatchdog::Stored start = bot->ReadStored();
    bot->m_Dog.Begin(start, GalleryFiles());
    // What the run starts from, so the record alone can be checked against the end's progress.
    engine::EventsRecord::Write("autoplay", {{"customers", options.customers},
                                             {"seed", options.seed},
                                             {"GameLevelNumber", start.level},
                                             {"GameVIPLevelNumber", start.vipLevel},
                                             {"Cash", start.cash},
                                             {"Diamonds", start.diamonds},
                                             {"DayCompleteTipCash", start.jar},
                                             {"gallery_files", ScreenshotHandler::SavedPictureCount()}});
    // Registered after the opening record is written. The callback holds a plain pointer to the
    // bot, which is why OnDestroy takes it away again.
    engine::EventsRecord::Watch([bot](const nlohmann::json& line) { bot->Hear(line); });
    if (!options.shotsFolder.empty())
        std::filesystem::create_directories(options.shotsFolder);
    return bot;
}

void AutoplayBot::OnDestroy()
{
    // Without this the next event written would call into a destroyed bot.
    engine::EventsRecord::Watch(nullptr);
    // The controller may already be gone, so the handle is checked before the reports are removed.
    if (GameplayController* gameplay = m_Gameplay.Get())
    {
        gameplay->OnToolShownReport.Remove(this, &AutoplayBot::OnToolShown);
        gameplay->OnProgressReport.Remove(this, &AutoplayBot::OnProgress);
        gameplay->OnToolCompletedReport.Remove(this, &AutoplayBot::OnToolCompleted);
    }
}

// Reads the saved values and not the live controllers, so the checks judge what a restart would
// find. The defaults stand for a profile with nothing stored yet.
BotWatchdog::Stored AutoplayBot::ReadStored() const
{
    BotWatchdog::Stored stored;
    stored.level = PlayerPrefs::GetInt(GameDataController::LevelNumberKey, 1);
    stored.vipLevel = PlayerPrefs::GetInt("GameVIPLevelNumber", 1);
    stored.cash = PlayerPrefs::GetInt(GameDataController::CashKey, 0);
    stored.diamonds = PlayerPrefs::GetInt(GameDataController::DiamondsKey, GameDataController::StartDiamonds);
    stored.jar = PlayerPrefs::GetInt("DayCompleteTipCash", 0);
    return stored;
}

// What the level is doing, as far as a player sees: which level, playing or not, which tool.
std::string AutoplayBot::LevelState() const
{
    const GameManager* manager = m_Manager.Get();
    const GameplayController* gameplay = m_Gameplay.Get();
    if (!manager || !gameplay || !manager->m_GameData)
        return "loading";
    // One string whose change tells the watchdog that the level has moved. VIP level 3, started
    // and not ended, at tool index 2 and not complete, reads "3v/10/20".
    std::ostringstream state;
    state << manager->m_GameData->m_LevelNumber << (manager->isVIPLevel ? "v" : "") << '/' << gameplay->isGameStarted
          << manager->isLevelEnd << '/' << gameplay->currentToolIndex << gameplay->isToolComplete;
    return state.str();
}

// Update calls this only while `m_Gameplay` is empty, so a controller that is still held is not
// subscribed twice, and one found later gets its own subscriptions.
void AutoplayBot::Listen(GameplayController& gameplay)
{
    m_Gameplay = &gameplay;
    gameplay.OnToolShownReport.Add(this, &AutoplayBot::OnToolShown);
    gameplay.OnProgressReport.Add(this, &AutoplayBot::OnProgress);
    gameplay.OnToolCompletedReport.Add(this, &AutoplayBot::OnToolCompleted);
}

void AutoplayBot::OnToolShown(ToolType tool)
{
    const double now = engine::Time::SecondsAsDouble();
    m_ToolOn = true;
    m_Tool = tool;
    m_Progress = 0.f;
    // Both clocks start together, so the wait for the Next button runs from here until the first
    // real progress.
    m_ToolSince = m_ProgressMovedAt = now;
    m_PressedNext = false;
    // The gesture table: one player per tool kind, the same that play the tool stage.
    m_Player = MakeStagePlayer(tool);
    // An empty phase makes PlayTool record the first phase of this tool even if the last tool
    // ended in one of the same name.
    m_Phase.clear();
    ++m_ToolsShown[std::string(ToolTypeName(tool))];
    engine::EventsRecord::Write("tool_shown", {{"tool", ToolTypeName(tool)}, {"gesture", m_Player != nullptr}});
    // Each tool kind's picture in a window run, once its panel has replaced the last tool's.
    if (!m_ShotsTaken.count("tool-" + std::string(ToolTypeName(tool))))
        m_ToolShot = "tool-" + std::string(ToolTypeName(tool));
}

void AutoplayBot::OnProgress(ToolType, float progress, bool)
{
    // The step is measured from the previous report, not from the last one that counted, so a run
    // of tiny steps does not restart the wait for Next.
    if (std::abs(progress - m_Progress) >= BotWatchdog::ProgressStep)
        m_ProgressMovedAt = engine::Time::SecondsAsDouble();
    m_Progress = progress;
}

void AutoplayBot::OnToolCompleted(ToolType tool)
{
    engine::EventsRecord::Write("tool_done", {{"tool", ToolTypeName(tool)},
                                              {"progress", m_Progress},
                                              {"by", m_PressedNext ? "next" : "completion"},
                                              {"seconds", engine::Time::SecondsAsDouble() - m_ToolSince}});
    m_ToolOn = false;
    m_Player.reset();
    // Queued moves go first, then the finger is lifted if it was down; otherwise the rest of this
    // gesture would land on the next tool.
    m_Finger.Clear();
    if (m_Finger.IsDown())
        m_Finger.Release();
}

void AutoplayBot::Hear(const nlohmann::json& line)
{
    // The watchdog hears every line, including kinds the branches below ignore.
    m_Dog.Hear(line);
    const std::string event = line.value("event", "");
    ++m_Counts[event];
    const double now = engine::Time::SecondsAsDouble();
    if (event == "level_start")
    {
        // The end line is printed with the tools and the time from here, so the start line is kept
        // until then.
        m_LevelStart = line;
        m_LevelStartedAt = now;
    }
    else if (event == "level_end")
    {
        // Replays count as customers too. The cash printed below is reward and bonus together.
        ++m_Customers;
        const bool vip = line.value("vip", false);
        std::printf("customer %d: level %d%s%s, tools %s, cash %d, %.1f s\n", m_Customers, line.value("level", 0),
                    vip ? " VIP" : "", line.value("replay", false) ? " (replay)" : "",
                    ToolList(m_LevelStart.value("tools", nlohmann::json::array())).c_str(),
                    line.value("reward", 0) + line.value("bonus", 0), now - m_LevelStartedAt);
        // Flushed line by line, so the log is up to date even when the output goes to a file and
        // the run breaks off.
        std::fflush(stdout);
    }
    else if (event == "vip_offer" && line.value("choice", "") == "skipped")
    {
        // A VIP turned away uses up a customer: a run of five with one refusal plays four levels.
        ++m_Customers;
        std::printf("customer %d: VIP %d turned away\n", m_Customers, line.value("vip", 0));
        std::fflush(stdout);
    }
}

void AutoplayBot::Tap(const engine::Button& button)
{
    // Through its canvas's camera: the help request's bubble is not on an overlay canvas.
    TapAt(WordPlayer::ScreenCenter(*engine::RectTransform::From(button.GetTransform())));
}

void AutoplayBot::TapAt(engine::Vector2 centre)
{
    m_Finger.Clear();
    // A finger still down is lifted and held off for a beat first, so the game sees two touches
    // and not one long drag.
    if (m_Finger.IsDown())
        m_Finger.Release().Hold(1);
    m_Finger.Press(centre).Hold(1).Release();
    // The time of queuing, not of the touch itself: Feed plays the steps over the following
    // updates.
    m_LastTap = engine::Time::SecondsAsDouble();
}

void AutoplayBot::PlayTool(GameplayController& gameplay, double now)
{
    // Between tools, and once the current one is complete, the bot keeps its hands off.
    if (!m_ToolOn || gameplay.isToolComplete || !gameplay.CurrentTool())
        return;
    // Next, as a player would: offered, and the tool's progress has stood for a while (a tool
    // with no gesture is never touched, so its progress stands from the start).
    const GameplayView* hud = m_Manager->m_GamePlayView.Get();
    const engine::Button* next = hud ? hud->m_NextButton.Get() : nullptr;
    // The last condition spaces out repeats: if a tap on Next has no effect, it is tried again
    // after `RetapSeconds`.
    if (BotView::Pressable(next) && now - m_ProgressMovedAt >= NextAfterSeconds && now - m_LastTap >= RetapSeconds)
    {
        // Dropping the player stops the gesture for good, as only OnToolShown makes a new one. The
        // flag lets OnToolCompleted record that Next ended the tool.
        m_Player.reset();
        m_PressedNext = true;
        Tap(*next);
        return;
    }
    // A short pause after a tap lets it finish before a gesture takes over the finger. A tool
    // without a player just waits for Next.
    if (!m_Player || now - m_LastTap < 0.2)
        return;
    // Built afresh each time, so the player follows a change of camera, customer or tool.
    StageView view;
    view.camera = engine::Camera::Main();
    view.gameplay = &gameplay;
    view.customer = GameConst::CurrentCharacter.Get();
    view.procedure = gameplay.CurrentTool();
    m_Player->Play(view, m_Finger);
    if (m_Player->Phase() != m_Phase)
    {
        m_Phase = m_Player->Phase();
        engine::EventsRecord::Write("gesture", {{"tool", ToolTypeName(m_Tool)}, {"phase", m_Phase}});
    }
}

void AutoplayBot::Shot(const std::string& name)
{
    // Inserting the name both tests and marks it, so each picture is tried once per run. The
    // folder is checked first, so without one no names are collected. A failed capture stays
    // marked and is not repeated.
    if (m_Options.shotsFolder.empty() || !m_ShotsTaken.insert(name).second)
        return;
    ++m_ShotNumber;
    // Two digits keep the files in the order they were taken when sorted by name: the seventh
    // lobby picture would be "07-lobby.png", ahead of "12-gallery.png".
    std::string fileName = std::to_string(m_ShotNumber);
    if (fileName.size() < 2)
        fileName.insert(0, 1, '0');
    fileName += '-';
    fileName += name;
    fileName += ".png";
    const auto file = m_Options.shotsFolder / fileName;
    // The frame drawn last: the milestone shows from its first frame on.
    if (engine::ScreenCapture::CaptureScreenshot(file))
        engine::EventsRecord::Write("shot", {{"file", file.filename().string()}});
}

void AutoplayBot::Finish(int exitCode, const std::string& why)
{
    // Set first, so Update does nothing more if further frames run before the application has
    // quit.
    m_Finished = true;
    m_ExitCode = exitCode;
    m_Finger.Clear();
    if (m_Finger.IsDown())
        m_Finger.Release();
    if (exitCode == ExitStuck || exitCode == ExitBroken)
    {
        const std::string kind = exitCode == ExitStuck ? "stuck" : "invariant";
        const std::string level = m_Manager && m_Manager->m_GameData ? std::to_string(m_Manager->m_GameData->m_LevelNumber) : "-";
        const std::string tool = m_ToolOn ? std::string(ToolTypeName(m_Tool)) : "-";
        std::string capture;
        if (!m_Options.eventsFile.empty())
        {
            auto file = m_Options.eventsFile;
            // Drops the extension and adds the kind, so the picture sits beside the record:
            // "run.jsonl" gives "run-stuck.png". Without an events file there is no picture and
            // `capture` stays empty.
            file.replace_extension().concat("-" + kind + ".png");
            if (engine::ScreenCapture::CaptureScreenshot(file))
                capture = file.string();
        }
        engine::EventsRecord::Write(kind, {{"why", why}, {"level", level}, {"tool", tool}, {"screen", m_Screen},
                                           {"capture", capture}});
        std::printf("autoplay %s: %s (level %s, tool %s, screen %s)%s\n", kind.c_str(), why.c_str(), level.c_str(),
                    tool.c_str(), m_Screen.c_str(), capture.empty() ? "" : (", capture " + capture).c_str());
    }
    else
    {
        const BotWatchdog::Stored stored = ReadStored();
        std::string tools;
        // Builds a list such as "ax3 bx1", each tool followed by how often it was shown.
        for (const auto& [tool, count] : m_ToolsShown)
        {
            if (!tools.empty())
                tools += ' ';
            tools += tool;
            tools += 'x';
            tools += std::to_string(count);
        }
        // Looking up an event that never came adds it with a count of 0, so the summary needs no
        // check for missing kinds.
        std::printf("autoplay: %d customers (%d levels, %d VIP served, %d turned away), %d day completes; "
                    "tools %s; stored level %d, VIP %d, cash %d, diamonds %d\n",
                    m_Customers, m_Counts["level_end"], m_Dog.VipServed(), m_Dog.VipSkipped(),
                    m_Counts["day_complete"], tools.c_str(), stored.level, stored.vipLevel,
                    stored.cash, stored.diamonds);
    }
    std::fflush(stdout);
    engine::Application::Quit();
}

// Repeats the progress keys of the opening record, so the two can be compared field by field. The
// exit code is the one Finish stored, so this is meant to be read after it.
nlohmann::json AutoplayBot::EndFields() const
{
    const BotWatchdog::Stored stored = ReadStored();
    return {{"customers", m_Customers},
            {"exit", m_ExitCode},
            {"GameLevelNumber", stored.level},
            {"GameVIPLevelNumber", stored.vipLevel},
            {"Cash", stored.cash},
            {"Diamonds", stored.diamonds},
            {"DayCompleteTipCash", stored.jar},
            {"gallery_saves", m_Dog.GallerySaves()},
            {"gallery_files", ScreenshotHandler::SavedPictureCount()}};
}

void AutoplayBot::Update()
{
    if (m_Finished)
        return;
    const double now = engine::Time::SecondsAsDouble();
    // Looked up again whenever the handle is empty, which covers the time before the manager
    // exists.
    if (!m_Manager)
        m_Manager = engine::FindObjectOfType<GameManager>();
    if (m_Manager && !m_Gameplay && m_Manager->m_Gameplay)
        Listen(*m_Manager->m_Gameplay);

    BotView view;
    view.manager = m_Manager.Get();
    view.windowed = m_Options.windowed;
    const BotScreen* screen = nullptr;
    // The first entry that is shown wins, so the order of the table decides when one screen lies
    // over another. `screenSeconds` and `presses` are filled in only later and cannot be used by
    // `shown`.
    for (const BotScreen& entry : BotScreens())
        if (entry.shown(view))
        {
            screen = &entry;
            break;
        }
    // "loading" means there is no manager yet, "none" that there is one but no entry matches.
    const std::string name = screen ? std::string(screen->name) : (m_Manager ? "none" : "loading");
    if (name != m_Screen)
    {
        m_Screen = name;
        m_ScreenSince = now;
        // Presses are counted per visit, so coming back to a screen starts from 0 again.
        m_PressesOnScreen = 0;
        // Which screens the run went through (the rating prompt, the levels menu...), in order.
        engine::EventsRecord::Write("screen", {{"name", name}});
    }
    view.screenSeconds = now - m_ScreenSince;
    view.presses = m_PressesOnScreen;

    // The delay lets the new panel settle. The name is cleared after one try, and a tool that ends
    // sooner gets no picture from this showing.
    if (!m_ToolShot.empty() && m_ToolOn && now - m_ToolSince >= ToolShotSeconds)
    {
        Shot(m_ToolShot);
        m_ToolShot.clear();
    }
    // Only a lobby that has stood still for a while counts as rest; both the wrap-up and the
    // stricter checks further down wait for it.
    const bool atRest = name == "lobby" && view.screenSeconds >= SettleSeconds;
    const bool served = m_Customers >= m_Options.customers;
    // WrapUp may tap, so the short circuit matters: it is not called before the last customer is
    // done.
    const bool done = served && WrapUp(view, name, atRest);
    // Once served, the wrap-up does the pressing in the lobby and the gallery.
    const bool ownTurn = !done && !(served && (name == "lobby" || name == "gallery"));
    if (ownTurn && name == "play" && m_Gameplay)
        PlayTool(*m_Gameplay, now);
    else if (ownTurn && name == "word_game")
        m_WordHelp.Play();
    else if (ownTurn && screen && m_Finger.Done() && view.screenSeconds >= SettleSeconds && now - m_LastTap >= RetapSeconds)
    {
        // The condition above waits until the finger is done, because TapAt clears whatever is
        // queued. An empty choice presses nothing, and the screen is asked again on the next
        // update.
        if (const BotPress press = screen->choose(view, m_Dice))
        {
            // The milestones as the player sees them, settled, before the first press there.
            if (name == "lobby" || name == "level_end" || name == "day_complete")
                Shot(name);
            ++m_PressesOnScreen;
            if (press.button)
                Tap(*press.button);
            else
                TapAt(*press.point);
        }
    }
    // The one place where queued touches move on, once per update, whoever queued them.
    m_Finger.Feed();

    // Read after the touch was fed in, so the checks use the latest stored values.
    const BotWatchdog::Stored stored = ReadStored();
    if (auto fault = m_Dog.CheckAlways(stored))
        return Finish(ExitBroken, *fault);
    // These comparisons wait for the lobby because during a level the stored values may still be
    // on their way.
    if (atRest)
    {
        if (auto fault = m_Dog.CheckAtRest(stored))
            return Finish(ExitBroken, *fault);
        if (auto fault = m_Dog.CheckGallery(GalleryFiles()))
            return Finish(ExitBroken, *fault);
    }
    // A progress of -1 stands for no tool, which sets it apart from a tool still at 0.
    if (!m_Dog.Observe(now, name, LevelState(), m_ToolOn ? m_Progress : -1.f))
        return Finish(ExitStuck, "nothing moved for " + std::to_string(int(BotWatchdog::StuckSeconds)) + " s");
    // Comes last, so a fault found in the final update wins over success.
    if (done)
        Finish(0, "done");
}

// Called on each update once enough customers are done, and takes at most one step at a time: open
// the gallery, wait for its pictures, take one, close it. True means the run may end.
bool AutoplayBot::WrapUp(const BotView& view, const std::string& screen, bool atRest)
{
    // A headless run may stop on the last day complete; a window run goes on to the lobby for
    // its day-complete and gallery pictures.
    if (screen == "day_complete" && m_Options.shotsFolder.empty())
        return true;
    const double now = engine::Time::SecondsAsDouble();
    if (!m_Finger.Done() || now - m_LastTap < RetapSeconds)
        return false;
    if (screen == "gallery")
    {
        // The wait starts over whenever the gallery is loading, so the settling time counts from
        // the end of the latest load.
        const GalleryController* feed = view.manager->m_GalleryView->m_Refs.Get();
        if (!feed || feed->IsLoading() || (feed->m_Loading && feed->m_Loading->ActiveInHierarchy()))
        {
            m_GalleryLoadedAt.reset();
            return false;
        }
        // The picture is of the frame drawn last: a moment after the pictures have come in.
        if (!m_GalleryLoadedAt)
            m_GalleryLoadedAt = now;
        // Two waits have to pass: a full second on the screen and the settling time since the
        // pictures came in.
        if (view.screenSeconds < 1.0 || now - *m_GalleryLoadedAt < SettleSeconds)
            return false;
        Shot("gallery");
        // Marked before the close button is tried. If that cannot be pressed yet, the next updates
        // come back here, and Shot ignores the repeated name.
        m_GalleryVisited = true;
        if (const engine::Button* close = feed->m_Close.Get(); BotView::Pressable(close))
            Tap(*close);
        return false;
    }
    if (!atRest)
        return false;
    const MainMenuRefs* lobby = view.manager->m_MainMenuView ? view.manager->m_MainMenuView->Refs.Get() : nullptr;
    const engine::Button* gallery = lobby ? lobby->m_GalleryButton.Get() : nullptr;
    // A gallery button that is missing or cannot be pressed ends the run as done; waiting for it
    // could last until the watchdog calls it stuck.
    if (m_GalleryVisited || !BotView::Pressable(gallery))
        return true;
    Tap(*gallery);
    return false;
}
