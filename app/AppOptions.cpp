/*
 * Turns the program's arguments into a filled AppOptions, or into one error text, and builds the
 * help page. Parse walks the arguments once from left to right and hands values to small parsers
 * that check them and write straight into the options. Rules that join several options wait until
 * the walk is over, so options may come in any order. Parsers return false with the error set, and
 * the first failure ends the parse. By then some fields may already hold new values, so the
 * options are only fit for use after a true result; main prints the error with the usage text and
 * exits.
 */
#include "app/AppOptions.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <limits>
#include <string_view>

namespace
{
// Succeeds only when the whole text is one number. std::from_chars skips no blanks and takes no
// leading plus, so " 5" and "+5" fail, and so do an empty text and a number too large for T. "12x"
// fails as well, but only at the end check: value already holds 12 by then, so callers must not
// use it after false.
template <class T> bool ParseNumber(std::string_view text, T& value)
{
    // end is where the number stopped; the test below compares it with the end of the text to
    // catch trailing characters.
    const auto [end, result] = std::from_chars(text.data(), text.data() + text.size(), value);
    return result == std::errc() && end == text.data() + text.size();
}

// An exact, case-sensitive match: the string_view on the left makes the comparison go by
// characters, not by pointer. The array's size is deduced, so a longer list of names needs no
// change here.
template <size_t N> bool OneOf(std::string_view value, const char* const (&names)[N])
{
    return std::find(std::begin(names), std::end(names), value) != std::end(names);
}

// KEY=VALUE with a key of printable characters and a whole-number value.
bool ParsePref(std::string_view text, std::vector<std::pair<std::string, int>>& prefs)
{
    // The first equals sign splits the text: "A=B=3" gives the key "A" and the value "B=3", which
    // then fails as a number.
    const size_t equals = text.find('=');
    // An empty key has to be refused here, because all_of below is true for an empty range.
    if (equals == 0 || equals == std::string_view::npos)
        return false;
    const std::string_view key = text.substr(0, equals);
    // Space, control characters, DEL and bytes from 128 up are refused. The unsigned char
    // parameter matters: with a signed char, bytes from 128 up would compare as negative numbers.
    if (!std::all_of(key.begin(), key.end(), [](unsigned char c) { return c > ' ' && c < 127; }))
        return false;
    int value = 0;
    if (!ParseNumber(text.substr(equals + 1), value))
        return false;
    // Appended, not merged: a key given twice stays in the list twice, in command-line order, and
    // main stores them in that order, so the later value is written last.
    prefs.emplace_back(std::string(key), value);
    return true;
}

// The options that shape the review aid's scene; each takes a value.
constexpr const char* kReviewOptions[] = {"--customer", "--level", "--face", "--guide", "--sheet", "--camera", "--tier",
                                          "--cut", "--wrong-move"};
// The review options that take no value.
constexpr const char* kReviewFlags[] = {"--start-transition", "--teeth", "--walker", "--eyebrows", "--beard"};

// The options that shape the word game's review aid; all but --word-hold take a value.
constexpr const char* kWordOptions[] = {"--word-level", "--word-play", "--word-until", "--word-hint", "--word-shots"};

// Expects arg to be one of kWordOptions, which Parse checks first. The last branch takes whatever
// the others did not match, so a new name in that list needs its own branch here or it is read as
// --word-hint.
bool ParseWordOption(std::string_view arg, std::string_view value, WordReviewOptions& word, std::string& error)
{
    // An owned copy, used for the error texts and for the fields that keep the value as text.
    const std::string given(value);
    if (arg == "--word-level")
    {
        // The number goes straight into the options, so the lower bound is tested after the write;
        // "0" is stored and then refused.
        if (!ParseNumber(value, word.level) || word.level < 1)
        {
            error = "--word-level needs a level number from 1, not " + given;
            return false;
        }
    }
    else if (arg == "--word-shots")
    {
        if (given.empty())
        {
            error = "--word-shots needs a folder";
            return false;
        }
        word.shotsDir = given;
    }
    else if (arg == "--word-play")
    {
        int count = 0;
        // Known words are tried first, then a count from 0. The count itself is thrown away: "3"
        // passes and is kept as the text "3", so whoever reads word.play has to tell words from
        // numbers again.
        if (!OneOf(value, WordReviewOptions::kPlays) && (!ParseNumber(value, count) || count < 0))
        {
            error = "--word-play needs a count of words, level, all, tutorial or decline, not " + given;
            return false;
        }
        word.play = given;
    }
    else if (arg == "--word-until")
    {
        if (!OneOf(value, WordReviewOptions::kUntils))
        {
            error = "--word-until does not know " + given;
            return false;
        }
        word.until = given;
    }
    else
    {
        // Reached for --word-hint, the one name left over.
        if (!OneOf(value, WordReviewOptions::kHints))
        {
            error = "--word-hint needs letter, multi, target, free or ad, not " + given;
            return false;
        }
        word.hint = given;
    }
    return true;
}

// Works like ParseWordOption, for the names in kReviewOptions: the last branch stands for --sheet,
// so a new option needs a branch before it. Parse also calls this after its loop, for a --customer
// value it held back.
bool ParseReviewOption(std::string_view arg, std::string_view value, ReviewOptions& review, std::string& error)
{
    const std::string given(value);
    if (arg == "--customer")
    {
        // For "vip:3" the colon is at 3, the kind is "vip" and the customer becomes 3. Without a
        // colon, substr takes the whole text as the kind, and the npos test, which comes first in
        // the condition, refuses it before colon + 1 is used.
        const size_t colon = value.find(':');
        const std::string_view kind = value.substr(0, colon);
        if (colon == std::string_view::npos || (kind != "normal" && kind != "vip") ||
            !ParseNumber(value.substr(colon + 1), review.customer) || review.customer < 0)
        {
            error = "--customer needs normal:K or vip:K, not " + given;
            return false;
        }
        review.vipCustomer = kind == "vip";
    }
    else if (arg == "--level")
    {
        if (!ParseNumber(value, review.level) || review.level < 1)
        {
            error = "--level needs a level number from 1, not " + given;
            return false;
        }
    }
    else if (arg == "--face")
    {
        if (!OneOf(value, ReviewOptions::kFaces))
        {
            error = "--face does not know " + given;
            return false;
        }
        review.face = given;
    }
    else if (arg == "--guide")
    {
        const size_t colon = value.find(':');
        const std::string_view guide = value.substr(0, colon);
        // Only eyemakeup carries a shape number, and it must have one. Comparing shaped with the
        // presence of a colon refuses both mismatches: "eyemakeup" without a number and
        // "eyeliner:1" with one. "eyemakeup:2" passes, with guide "eyemakeup" and guideShape 2.
        const bool shaped = guide == "eyemakeup";
        if (!OneOf(guide, ReviewOptions::kGuides) || (shaped != (colon != std::string_view::npos)) ||
            (shaped && (!ParseNumber(value.substr(colon + 1), review.guideShape) || review.guideShape < 0)))
        {
            error = "--guide needs eyemakeup:I, eyeliner, waxstrip, nosestrip or lipbotox, not " + given;
            return false;
        }
        // Only the part before the colon is kept; the number is already in guideShape.
        review.guide = std::string(guide);
    }
    else if (arg == "--camera")
    {
        // The camera states 0 to 4 are matched as text, like the named views, so "02" is refused.
        if (!OneOf(value, ReviewOptions::kCameras))
        {
            error = "--camera is one of " + std::string("salon, 0 to 4, cabinet or lipstick") + ", not " + given;
            return false;
        }
        review.camera = given;
    }
    else if (arg == "--tier")
    {
        if (!OneOf(value, ReviewOptions::kTiers))
        {
            error = "--tier is High, Medium or LowEnd, not " + given;
            return false;
        }
        review.tier = given;
    }
    else if (arg == "--cut")
    {
        if (!ParseNumber(value, review.cut) || review.cut < 0)
        {
            error = "--cut needs a count of strands, not " + given;
            return false;
        }
    }
    else if (arg == "--wrong-move")
    {
        // No range test, since the sign is part of the meaning.
        if (!ParseNumber(value, review.wrongMoveY))
        {
            error = "--wrong-move needs a signed amount, not " + given;
            return false;
        }
        // A flag of its own records that the option was given, because no value of wrongMoveY, 0
        // included, is refused and could serve as the mark for "not given".
        review.wrongMove = true;
    }
    else
    {
        // Reached for --sheet, the one name left over.
        if (!OneOf(value, ReviewOptions::kSheets))
        {
            error = "--sheet does not know " + given;
            return false;
        }
        review.sheet = given;
    }
    return true;
}
// Puts the separator before each name except the first, which it knows by joined still being
// empty: two names a and b give "a, b". Help uses it so that the listed faces come from the same
// array that --face is checked against.
template <size_t N> std::string Join(const char* const (&names)[N])
{
    std::string joined;
    for (const char* name : names)
        joined += (joined.empty() ? "" : ", ") + std::string(name);
    return joined;
}
// "Tool6,Tool5": tool kind names separated by commas.
bool ParseTools(std::string_view value, std::vector<ToolType>& tools, std::string& error)
{
    // Each round cuts one name off the front. "Tool6,Tool5" yields Tool6 and leaves "Tool5"; that
    // has no comma, so the rest becomes an empty view and the loop ends. Tools are appended in the
    // order given, repeats included.
    while (!value.empty())
    {
        const size_t comma = value.find(',');
        const std::string_view name = value.substr(0, comma);
        bool found = false;
        // Names are compared with ToolTypeName's text for each kind, so the option follows that
        // function's spelling; found ends the search at the first match.
        for (int i = 0; i < ToolTypeCount && !found; ++i)
            if (ToolTypeName(ToolType(i)) == name)
            {
                tools.push_back(ToolType(i));
                found = true;
            }
        if (!found)
        {
            error = "--stage does not know the tool " + std::string(name) + " (Tool1 to Tool11)";
            return false;
        }
        value = comma == std::string_view::npos ? std::string_view() : value.substr(comma + 1);
    }
    return true;
}
} // namespace

// Expects options to start from its defaults, because fields are changed only by options that are
// given and the checks at the end read the defaults as "not given". For single-valued options a
// later one overwrites an earlier one; --pref and the tools of --stage add up.
bool AppOptions::Parse(int argc, char** argv, AppOptions& options, std::string& error)
{
    std::string reviewShaped; // the last review option given
    std::string customer;     // --customer's value, read once the mode is known
    std::string wordShaped;   // the last word-game review option given
    // Starts at 1 because argv[0] is the program's name. An option with a value moves i on by one
    // more, so the value is not read as an option itself.
    for (int i = 1; i < argc; ++i)
    {
        const std::string_view arg = argv[i];
        if (arg == "-h" || arg == "--help")
        {
            // Parsing goes on after this, so a bad option beside --help still gives an error
            // instead of the help.
            options.help = true;
            continue;
        }
        if (arg == "--headless")
        {
            options.headless = true;
            continue;
        }
        if (arg == "--dev")
        {
            options.developer = true;
            continue;
        }
        if (arg == "--wordgame")
        {
            options.wordgame = true;
            continue;
        }
        if (arg == "--word-help")
        {
            options.wordHelp = true;
            continue;
        }
        if (arg == "--word-hold")
        {
            options.wordOptions.hold = true;
            // Remembered by name so the check after the loop can say which option lacks its scene.
            wordShaped = "--word-hold";
            continue;
        }
        // --word-hold takes no value and is handled above, which is why it is not in this list.
        if (OneOf(arg, kWordOptions))
        {
            if (i + 1 >= argc)
            {
                error = std::string(arg) + " needs a value";
                return false;
            }
            // The next argument is taken as the value whatever it looks like, even when it starts
            // with dashes; the option's own parser decides whether it fits.
            if (!ParseWordOption(arg, argv[++i], options.wordOptions, error))
                return false;
            wordShaped = std::string(arg);
            continue;
        }
        if (arg == "--review")
        {
            options.review = true;
            continue;
        }
        if (OneOf(arg, kReviewFlags))
        {
            // The chain below picks one field by reference and sets it. Its last arm is
            // --start-transition, so a new name in kReviewFlags needs an arm of its own or it
            // would switch that on.
            ReviewOptions& review = options.reviewOptions;
            (arg == "--teeth"      ? review.teeth
             : arg == "--walker"   ? review.walker
             : arg == "--eyebrows" ? review.eyebrows
             : arg == "--beard"    ? review.beard
                                   : review.startTransition) = true;
            reviewShaped = std::string(arg);
            continue;
        }
        // Accepted before --stage has been seen; whether they have a stage to shape is checked
        // after the loop.
        if (arg == "--vip" || arg == "--play")
        {
            (arg == "--vip" ? options.stageOptions.vip : options.stageOptions.play) = true;
            continue;
        }
        if (arg == "--stage")
        {
            if (i + 1 >= argc)
            {
                error = "--stage needs the tools, as Tool6,Tool5";
                return false;
            }
            options.stage = true;
            // Matched as the whole argument and kept out of ParseTools: the nail step is a flag,
            // not an entry in the tool list. "Nails,Tool6" would go to ParseTools and be looked up
            // there as tool names.
            if (std::string_view(argv[i + 1]) == "Nails")
            {
                options.stageOptions.nails = true;
                ++i;
                continue;
            }
            if (!ParseTools(argv[++i], options.stageOptions.tools, error))
                return false;
            continue;
        }
        // The value's form depends on the mode, normal:K or vip:K for the review and a plain
        // number for the stage, and --stage may still follow, so the text is only kept here. When
        // --customer is the last argument this test fails and the branch below reports the missing
        // value.
        if (arg == "--customer" && i + 1 < argc)
        {
            customer = argv[++i];
            continue;
        }
        if (OneOf(arg, kReviewOptions))
        {
            if (i + 1 >= argc)
            {
                error = std::string(arg) + " needs a value";
                return false;
            }
            if (!ParseReviewOption(arg, argv[++i], options.reviewOptions, error))
                return false;
            reviewShaped = std::string(arg);
            continue;
        }
        if (arg == "--pref")
        {
            // The count is tested first, so argv is not read past its last argument. A missing and
            // a malformed value share one message.
            if (i + 1 >= argc || !ParsePref(argv[++i], options.prefs))
            {
                error = "--pref needs KEY=VALUE with a whole number, as GameLevelNumber=14";
                return false;
            }
            continue;
        }
        // Known names are settled before looking for a value, so a mistyped last option is
        // reported as unknown and not as lacking a value. A name added here also needs a branch
        // below, or its value lands in captureFile.
        const bool takesValue = arg == "--renderer" || arg == "--frames" || arg == "--seed" || arg == "--data-dir" || arg == "--events" ||
                                arg == "--capture" || arg == "--autoplay" || arg == "--shots";
        if (!takesValue)
        {
            error = "unknown option " + std::string(arg);
            return false;
        }
        if (i + 1 >= argc)
        {
            error = std::string(arg) + " needs a value";
            return false;
        }
        const std::string_view value = argv[++i];
        if (arg == "--renderer")
        {
            if (value != "gl" && value != "null")
            {
                error = "--renderer is gl or null, not " + std::string(value);
                return false;
            }
            options.nullRenderer = value == "null";
            // Tells an explicit "--renderer gl" from the default. main switches a headless
            // autoplay run to the null renderer only when this is false.
            options.rendererChosen = true;
        }
        else if (arg == "--autoplay")
        {
            // 0 is refused because it stands for "no autoplay", both in the --shots check below
            // and in main.
            if (!ParseNumber(value, options.autoplay) || options.autoplay < 1)
            {
                error = "--autoplay needs a count of customers from 1, not " + std::string(value);
                return false;
            }
        }
        else if (arg == "--frames")
        {
            // 0 is a valid count and runs no frame at all. Negative numbers are refused because
            // main reads them as "no limit given".
            if (!ParseNumber(value, options.frames) || options.frames < 0)
            {
                error = "--frames needs a count of frames, not " + std::string(value);
                return false;
            }
        }
        else if (arg == "--seed")
        {
            // Parsed into an unsigned local, so "-1" and 4294967296 both fail instead of wrapping
            // round, and options.seed is set only by a good value. main fills in 0 for headless
            // runs when it is still unset.
            std::uint32_t seed = 0;
            if (!ParseNumber(value, seed))
            {
                error = "--seed needs a whole number from 0 to " +
                        std::to_string(std::numeric_limits<std::uint32_t>::max()) + ", not " + std::string(value);
                return false;
            }
            options.seed = seed;
        }
        else if (value.empty())
        {
            error = std::string(arg) + " needs a path";
            return false;
        }
        else if (arg == "--data-dir")
            options.dataDir = value;
        else if (arg == "--events")
            options.eventsFile = value;
        else if (arg == "--shots")
            options.shotsDir = value;
        else
            options.captureFile = value;
    }
    // From here on the checks look at options in combination, which is possible only now that all
    // arguments are read.
    if (!options.shotsDir.empty() && options.autoplay == 0)
    {
        error = "--shots goes with --autoplay";
        return false;
    }
    if (!customer.empty())
    {
        // With --stage the kind of customer comes from --vip, so the value is a bare number: "4"
        // passes and "vip:4" does not.
        if (options.stage)
        {
            if (!ParseNumber(std::string_view(customer), options.stageOptions.customer) || options.stageOptions.customer < 0)
            {
                error = "--customer with --stage needs a look number from 0, not " + customer;
                return false;
            }
        }
        else if (!ParseReviewOption("--customer", customer, options.reviewOptions, error))
            return false;
        else
            reviewShaped = "--customer";
    }
    // When both were given, the message names --vip.
    if ((options.stageOptions.vip || options.stageOptions.play) && !options.stage)
    {
        error = std::string(options.stageOptions.vip ? "--vip" : "--play") + " shapes the tool stage: it needs --stage";
        return false;
    }
    // This check, and the two for the word game further down, leave at most one of --stage,
    // --review, --wordgame and --word-help. main picks its scene with an if-else chain and would
    // otherwise silently drop the others.
    if (options.stage && options.review)
    {
        error = "--stage and --review are two scenes: give one";
        return false;
    }
    // Catches review options that would have no effect, such as --teeth alone. A --customer
    // without --stage counts too, since it was recorded just above.
    if (!reviewShaped.empty() && !options.review)
    {
        error = reviewShaped + " shapes the review aid: it needs --review";
        return false;
    }
    // Either word-game scene will do, as main hands the same wordOptions to both.
    if (!wordShaped.empty() && !options.wordgame && !options.wordHelp)
    {
        error = wordShaped + " shapes the word game's review aid: it needs --wordgame or --word-help";
        return false;
    }
    if (options.wordgame && (options.review || options.stage))
    {
        error = "--wordgame is a scene of its own: give it without --review or --stage";
        return false;
    }
    if (options.wordHelp && (options.wordgame || options.review || options.stage))
    {
        error = "--word-help plays the game's own scenes: give it without --wordgame, --review or --stage";
        return false;
    }
    return true;
}

// Only builds the text; main prints it and works out the two folder paths without creating them.
// The option list is written by hand, so a new or changed option has to be entered here as well as
// in Parse and kUsage.
std::string AppOptions::Help(const std::string& dataFolder, const std::string& cacheFolder)
{
    // The raw strings are printed as they stand, so their line breaks and indentation are the
    // page's layout. Figures in them repeat constants from the header: 300 is
    // kDefaultHeadlessFrames, and four minutes is kStagePlayFrames, 7200 frames at 30 a second.
    // The exit codes repeat the kExit values too, so a change to either needs the same change
    // here.
    return std::string(kUsage) + R"(

A beauty-salon game. Without --headless it opens a portrait window; with no display to open
it on, it says so and exits.

Options:
  -h, --help          show this help and exit
  --headless          run without a window (OpenGL through EGL where it can, else no drawing)
  --dev               show the developer panels
  --renderer gl|null  gl (the default) draws with OpenGL; null draws nothing and runs headless
  --frames N          stop after N frames (headless runs stop after 300 unless told)
  --seed N            seed the random source: a whole number from 0 to 4294967295
                      (headless runs start from 0 unless told)
  --data-dir DIR      keep the data folder in DIR, and the cache folder in DIR/cache
  --events FILE       write a record of the run to FILE, one JSON object a line
  --capture FILE.png  save the last frame as a PNG picture
  --pref KEY=VALUE    store the whole number VALUE under KEY before the game starts (repeatable),
                      as --pref GameLevelNumber=14 for a salon on day 4

Autoplay (a bot plays the game by touch from start-up, a line per customer and a summary):
  --autoplay N        play until N customers have been served or turned away (headless, the
                      null renderer unless --renderer gl is given)
  --shots DIR         with --autoplay: a PNG in DIR at each milestone (the lobby, each tool
                      once its panel is in, the level end, the day complete, the gallery at
                      the end)

Review aid (instead of the game; with --headless and --capture for pictures):
  --review            a customer on the salon chair
  --customer KIND:K   normal:K or vip:K, the K-th look of that kind (from 0)
  --level N           the level she is dressed for (1 to 5 have fixed looks)
  --face FACE         )" + Join(ReviewOptions::kFaces) + R"(
  --guide GUIDE       eyemakeup:I, eyeliner, waxstrip, nosestrip or lipbotox: a guide overlay
  --sheet looks       every look on one sheet instead of one customer
  --sheet cameras     the rig's framings on one sheet: states 0 to 4, cabinet, lipstick
  --camera VIEW       salon, 0 to 4, cabinet or lipstick: the salon room through the camera rig
  --tier TIER         High, Medium or LowEnd: the device tier's post-processing and anti-aliasing
  --start-transition  the level start from the salon, from the first frame
  --teeth             the teeth model with braces
  --walker            the customer walking in, turning and waving

Tool stage (a level of the given tools on a customer, as in the game):
  --stage TOOLS       Tool6[,Tool5...]: the tools of the level, played in the game's order
  --stage Nails       the nail step: the hand and the nail cutter (no level shows it)
  --vip               a VIP customer
  --customer N        the N-th look (from 0) of the normal or VIP customers
  --play              the scripted players play every tool by touch; without --frames the run
                      ends a second after the last tool (at most four minutes of play)

Word game (its game screen played by touch, as the salon will open it):
  --wordgame          the word game on the next level to play
  --word-level N      start level N instead
  --word-play PLAY    K: spell K words; level: finish the level; all: play on through the
                      popup's next button (without --frames the run ends when the play is over)
  --word-until pack   with all: stop once the level after the starting pack's last has started
  --word-hint KIND    letter, multi, target, free or ad: use that hint once after the words
  --word-hold         end by spelling the next word up to its last letter, the finger down

Folders (one game at a time on each data folder):
  data   )" + dataFolder + R"(
         prefs.sqlite     progress and settings
         save.json        the word game's progress (with save.json.bak)
         meta.key         the key of the downloaded table, when one is set up
         services.json    settings of the advert, analytics and attribution services, when given
         analytics.jsonl  what the services were told, one JSON object a line
         salon.lock       held while a game runs
  cache  )" + cacheFolder + R"(
         metaData.txt     the downloaded table of levels and prices, when there is one

Environment: XDG_DATA_HOME and XDG_CACHE_HOME move the default folders; SALON_META_KEY
holds the key of the downloaded table instead of meta.key; SALON_RESOURCES names the folder
of packed resources.

Exit codes:
  0  the run ended
  1  the run failed: no display, the data folder is in use by another game, or the events
     file or the capture could not be written
  2  the command line was not understood
  3  autoplay stuck: nothing moved for a minute of game time (a capture beside the events file)
  4  autoplay broke a rule of the stored progress (a number fell, money went negative, or the
     record and the stored progress disagree)
)";
}
