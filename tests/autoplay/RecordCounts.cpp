/*
 * Reads an autoplay record, one JSON event per line, and checks whether its events agree with the
 * progress stored at its start and end. ReadRecord tallies the lines in one pass and runs its
 * checks only after the last one, since they compare totals. A broken rule becomes a text in the
 * faults list instead of an exception, so one reading can report several. PrintCounts then writes
 * the tallies, followed by the faults or a line saying that there are none.
 */
#include "RecordCounts.h"

#include "game/core/ToolType.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace
{
// A missing key and a value that is not an integer both give 0: "Cash": 12.5 reads as 0, the same
// as no Cash at all.
int IntField(const nlohmann::json& line, const char* key)
{
    const auto found = line.find(key);
    return found != line.end() && found->is_number_integer() ? found->get<int>() : 0;
}

// The stored values copied from both the "autoplay" and the "end" line; the checks on stored
// progress compare the two sets.
const char* const kStoredKeys[] = {"GameLevelNumber", "GameVIPLevelNumber", "Cash", "Diamonds", "gallery_files"};
} // namespace

RecordCounts ReadRecord(const std::filesystem::path& file, double cooldownSeconds)
{
    RecordCounts counts;
    // Each tool starts with an entry of 0, so PrintCounts can look it up with at() without
    // throwing, and a tool that never appeared prints as x0.
    for (int tool = 0; tool < ToolTypeCount; ++tool)
        counts.toolShown[std::string(ToolTypeName(static_cast<ToolType>(tool)))] = 0;
    std::ifstream in(file);
    if (!in)
    {
        // Returns with this one fault, as the checks further down would only add misleading ones
        // about missing lines.
        counts.faults.push_back("cannot read " + file.string());
        return counts;
    }
    int savedPictures = 0;
    // The cash of payout and spend lines is added alike, so a spend has to carry a negative
    // amount: from 100, a payout of 50 and a spend of -20 give 130.
    int cashChanges = 0;
    // Negative means that no interstitial has closed yet; 0.0 would be a valid time.
    double lastInterstitialClose = -1.0;
    // Each level's start and end is followed by the analytics call that names it.
    int awaitingStartCall = 0, awaitingCompleteCall = 0;
    int lineNumber = 0;
    for (std::string text; std::getline(in, text);)
    {
        ++lineNumber;
        const nlohmann::json line = nlohmann::json::parse(text, nullptr, false);
        if (!line.is_object() || !line.contains("event"))
        {
            // A blank or cut-off line counts as a fault too, but reading goes on so that the later
            // lines are still tallied.
            counts.faults.push_back("line " + std::to_string(lineNumber) + " is not an event");
            continue;
        }
        const std::string kind = line.value("event", "");
        // Counted before the branches below, so kinds without a branch are tallied as well; that
        // is how "stuck" and "invariant" reach the checks.
        ++counts.kinds[kind];
        if (kind == "autoplay")
        {
            counts.hasStart = true;
            for (const char* key : kStoredKeys)
                counts.start[key] = IntField(line, key);
        }
        else if (kind == "level_start")
        {
            ++counts.levelStarts;
            ++awaitingStartCall;
        }
        else if (kind == "level_end")
        {
            // Customers are counted when a level ends, not when it starts. The VIP flag is tested
            // first, so a line marked both VIP and replay counts as a VIP.
            ++counts.customers;
            ++awaitingCompleteCall;
            if (line.value("vip", false))
                ++counts.vipServed;
            else if (line.value("replay", false))
                ++counts.replays;
            else
                ++counts.normalLevels;
        }
        else if (kind == "vip_offer" && line.value("choice", "") == "skipped")
        {
            // A VIP turned away is counted here, from the offer. The final check expects it to
            // advance the stored VIP number just as one who was served does.
            ++counts.customers;
            ++counts.vipSkipped;
        }
        else if (kind == "tool_shown")
        {
            ++counts.toolsShown;
            ++counts.toolShown[line.value("tool", "?")];
        }
        else if (kind == "tool_done")
        {
            ++counts.toolsDone;
            counts.toolsByNext += line.value("by", "") == "next" ? 1 : 0;
        }
        else if (kind == "payout" || kind == "spend")
            cashChanges += IntField(line, "cash");
        else if (kind == "gallery_saved")
            ++savedPictures;
        else if (kind == "screen")
            ++counts.screens[line.value("name", "?")];
        else if (kind == "advert" && line.value("kind", "") == "interstitial")
        {
            const std::string result = line.value("result", "");
            const double time = line.value("time", 0.0);
            if (result == "displayed")
            {
                ++counts.interstitials;
                if (lastInterstitialClose >= 0.0)
                {
                    // Measured from the last close to the next display: closed at 100 and
                    // displayed at 190 gives 90. The first display has no earlier close and so no
                    // gap.
                    const double gap = time - lastInterstitialClose;
                    if (counts.shortestInterstitialGap < 0.0 || gap < counts.shortestInterstitialGap)
                        counts.shortestInterstitialGap = gap;
                }
            }
            else if (result == "closed")
                lastInterstitialClose = time;
        }
        else if (kind == "analytics")
        {
            const std::string name = line.value("name", "");
            // A call must carry an integer level and an attempt of at least 1. One that doesn't is
            // left uncounted, and the totals compared at the end then differ.
            const bool named = line.contains("level") && line["level"].is_number_integer() &&
                               line.contains("attempt") && line["attempt"].is_number_integer() &&
                               line["attempt"].get<int>() >= 1;
            // A call counts only while a start is waiting for it. Two starts followed by three
            // calls count 2, and a call that comes before its start is not credited to it.
            if (name == "level_start" && named && awaitingStartCall > 0)
            {
                --awaitingStartCall;
                ++counts.analyticsLevelStarts;
            }
            else if (name == "level_complete" && named && awaitingCompleteCall > 0)
            {
                --awaitingCompleteCall;
                ++counts.analyticsLevelCompletes;
            }
        }
        else if (kind == "end")
        {
            counts.hasEnd = true;
            for (const char* key : kStoredKeys)
                counts.end[key] = IntField(line, key);
            counts.endExit = IntField(line, "exit");
            counts.galleryFiles = counts.end["gallery_files"];
        }
    }

    // The first argument is the rule that should hold; the text is recorded only when it does not.
    auto fault = [&](bool holds, const std::string& what) {
        if (!holds)
            counts.faults.push_back(what);
    };
    fault(counts.hasStart, "no autoplay line (the bot's start)");
    fault(counts.hasEnd, "no end line");
    fault(counts.Count("stuck") == 0, "a stuck line");
    fault(counts.Count("invariant") == 0, "an invariant line");
    fault(counts.levelStarts == counts.Count("level_end"), "level starts and ends differ");
    fault(counts.toolsShown == counts.toolsDone, "tools shown and done differ");
    fault(counts.analyticsLevelStarts == counts.levelStarts, "a level start without its analytics call");
    fault(counts.analyticsLevelCompletes == counts.Count("level_end"), "a level end without its analytics call");
    // A negative gap means that no interstitial followed the close of another, which satisfies the
    // rule.
    fault(counts.shortestInterstitialGap < 0.0 || counts.shortestInterstitialGap >= cooldownSeconds,
          "two interstitials closer than their cool-down");
    counts.cashFromRecord = counts.start["Cash"] + cashChanges;
    // Needs both ends of the record. With one missing, its values would read as 0 and add false
    // differences to the fault already noted above.
    if (counts.hasStart && counts.hasEnd)
    {
        // Replays and VIPs are left out: going from 4 to 7 requires exactly three normal levels.
        fault(counts.end["GameLevelNumber"] - counts.start["GameLevelNumber"] == counts.normalLevels,
              "the stored level is not the start's plus the levels completed");
        fault(counts.end["GameVIPLevelNumber"] - counts.start["GameVIPLevelNumber"] == counts.vipServed + counts.vipSkipped,
              "the stored VIP number is not the start's plus the VIPs served and turned away");
        fault(counts.end["Cash"] == counts.cashFromRecord, "the stored cash is not the start's plus the payouts less the spending");
        // The expected number stops at 16: 14 files at the start and 5 pictures saved give 16, not
        // 19.
        fault(counts.end["gallery_files"] == std::min(counts.start["gallery_files"] + savedPictures, 16),
              "the gallery files are not min(pictures saved, 16)");
    }
    // Equals the tally from the loop; writing it makes sure that the entry exists even when no
    // picture was saved.
    counts.kinds["gallery_saved"] = savedPictures;
    return counts;
}

void PrintCounts(std::ostream& out, const RecordCounts& counts)
{
    out << "customers " << counts.customers << " (normal levels " << counts.normalLevels << ", replays "
        << counts.replays << ", VIP served " << counts.vipServed << ", VIP turned away " << counts.vipSkipped << ")\n";
    out << "tools shown " << counts.toolsShown << ", done " << counts.toolsDone << " (by Next " << counts.toolsByNext
        << "):";
    // Goes through the tool types and not the map, so the order is fixed, and a name outside the
    // enum, such as the "?" fallback, is not listed.
    for (int tool = 0; tool < ToolTypeCount; ++tool)
    {
        const std::string name(ToolTypeName(static_cast<ToolType>(tool)));
        out << ' ' << name << 'x' << counts.toolShown.at(name);
    }
    out << '\n';
    for (const char* kind : {"stuck", "invariant", "day_complete", "unlock", "gift", "accessory", "replay", "upgrade",
                             "gallery_saved", "payout", "spend"})
        out << kind << ' ' << counts.Count(kind) << (std::string(kind) == "spend" ? "\n" : ", ");
    out << "screens seen:";
    for (const auto& [screen, times] : counts.screens)
        out << ' ' << screen << 'x' << times;
    out << '\n';
    out << "interstitials " << counts.interstitials << ", shortest gap " << counts.shortestInterstitialGap
        << " s; adverts " << counts.Count("advert") << " lines; analytics " << counts.Count("analytics")
        << " calls (level_start " << counts.analyticsLevelStarts << ", level_complete " << counts.analyticsLevelCompletes
        << ")\n";
    // Prints -1 where the record gave no value, which sets a missing entry apart from a stored 0.
    for (const char* key : kStoredKeys)
        out << key << ": start " << (counts.start.count(key) ? counts.start.at(key) : -1) << ", end "
            << (counts.end.count(key) ? counts.end.at(key) : -1) << '\n';
    out << "cash from the record " << counts.cashFromRecord << "; exit " << counts.endExit << '\n';
    if (counts.faults.empty())
        out << "the record agrees with the stored progress\n";
    for (const std::string& fault : counts.faults)
        out << "FAULT: " << fault << '\n';
}
