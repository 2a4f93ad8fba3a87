#pragma once
#include "game/content/review/ReviewOptions.h"
#include "game/content/review/WordReviewOptions.h"
#include "game/content/stage/ToolStageOptions.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// What the command line asked of the salon app.
struct AppOptions
{
    bool help = false; // -h, --help: the help is printed and nothing runs
    bool headless = false;
    bool developer = false; // --dev: the developer panels are shown
    bool nullRenderer = false; // --renderer null: no GPU; cameras clear to their colour, headless
    bool rendererChosen = false; // --renderer was given
    int frames = -1; // -1: until the window closes (headless: kDefaultHeadlessFrames)
    std::optional<std::uint32_t> seed;
    std::string dataDir;
    std::string eventsFile;
    std::string captureFile;
    // --pref KEY=VALUE, repeatable: whole numbers written to the preference store before the
    // game scene loads (a review aid: start the salon at any stored progress).
    std::vector<std::pair<std::string, int>> prefs;
    // --autoplay N: the bot plays N customers; --shots DIR: its milestone pictures.
    int autoplay = 0;
    std::string shotsDir;
    // --review: the review aid's chair scene instead of the game, shaped by the options below.
    bool review = false;
    ReviewOptions reviewOptions;
    // --stage Tool6[,Tool5...]: the tool stage with those tools, shaped by --vip, --customer N
    // and --play (its players play; without --frames the run ends when they are done).
    bool stage = false;
    ToolStageOptions stageOptions;
    // --wordgame: the word game's review aid, shaped by the --word-* options (without --frames
    // the run ends when its play is over).
    bool wordgame = false;
    // --word-help: the game's scenes, with the help request shown over the seated customer and
    // answered (--word-play tutorial or decline), shaped by the same --word-* options.
    bool wordHelp = false;
    WordReviewOptions wordOptions;

    static constexpr int kDefaultHeadlessFrames = 300;
    // Four minutes of play at 30 frames a second.
    static constexpr int kStagePlayFrames = 7200;
    // The word game's aid stops by itself when its play is over; this only bounds a stuck one.
    static constexpr int kWordGameHeadlessFrames = 30 * 60 * 10;
    static constexpr const char* kUsage =
        "usage: salon [-h] [--headless] [--dev] [--renderer gl|null] [--frames N] [--seed N] [--data-dir DIR] [--events FILE] [--capture FILE.png]\n"
        "             [--pref KEY=VALUE ...]\n"
        "             [--autoplay N [--shots DIR]]\n"
        "             [--review [--customer normal:K|vip:K] [--level N] [--guide eyemakeup:I|eyeliner|waxstrip|nosestrip|lipbotox]\n"
        "                       [--face neutral|smile|sad|shut|wink|gasp|botox|facefix|look-left|look-right] [--sheet looks|cameras|targets]\n"
        "                       [--camera salon|0|1|2|3|4|cabinet|lipstick] [--tier High|Medium|LowEnd] [--start-transition]\n"
        "                       [--teeth] [--walker] [--eyebrows] [--beard [--cut N]] [--wrong-move Y]]\n"
        "             [--stage Tool6[,Tool5...] [--vip] [--customer N] [--play]]\n"
        "             [--wordgame [--word-level N] [--word-play K|level|all] [--word-until pack]\n"
        "                         [--word-hint letter|multi|target|free|ad] [--word-hold] [--word-shots DIR]]\n"
        "             [--word-help [--word-play tutorial|decline] [--word-shots DIR]]";

    // What the app exits with.
    static constexpr int kExitOk = 0;
    static constexpr int kExitFailed = 1; // no display, data folder in use, an output not written
    static constexpr int kExitUsage = 2;  // a bad command line
    // --autoplay's watchdog: AutoplayBot::ExitStuck and ExitBroken.
    static constexpr int kExitStuck = 3;
    static constexpr int kExitBroken = 4;

    // False with `error` set for an unknown option or a missing or malformed value.
    static bool Parse(int argc, char** argv, AppOptions& options, std::string& error);
    // Every option, the default folders given and what is kept in them, and the exit codes.
    static std::string Help(const std::string& dataFolder, const std::string& cacheFolder);
};
