/*
 * Writes, reads and checks one team's season statistics file, written one item per line with each
 * line ended by CR LF. The items are the player count, twenty team totals and five reserved lines,
 * then three texts and seventy whole numbers for each player. SeasonStatsText lays the items out
 * in the order ReadStats takes them back. ZeroSeasonStatsText builds an all-zero file from a
 * roster after refusing any text that would split an item. Both readers fill a copy and replace
 * stats only when every item was read; a failure comes back as one sentence that names the file.
 */
#include "common/season_stats_file.h"

#include "common/file_set_write.h"
#include "common/numbers.h"
#include "common/text_file.h"

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

std::string SeasonStatsText(const SeasonStats& stats, ReservedLines reserved) {
    std::vector<std::string> lines;
    // Reserves the exact line count: 26 header lines plus 73 per player, so a team of 2 gives 26 +
    // 146 = 172 lines.
    lines.reserve(SeasonStatsHeaderLines + SeasonStatsEntryLines * stats.NumPlayers);
    // Whole numbers print exactly: a 32-bit season sum must not pass through a single.
    auto number = [](int value) { return PrintNumber(value); };
    lines.push_back(number(stats.NumPlayers));
    for (int v = 1; v <= SeasonTotalsCount; ++v) lines.push_back(number(stats.Totals[v]));
    for (int i = 0; i < SeasonReservedLines; ++i)
        lines.push_back(reserved == ReservedLines::Zero ? number(0) : std::string());
    // Entries start at row 1; rows above NumPlayers are never written, whatever they hold.
    for (int p = 1; p <= stats.NumPlayers; ++p) {
        for (int t = 1; t <= 3; ++t) lines.push_back(stats.Names[p][t]);
        for (int c = 1; c <= SeasonStatsColumns; ++c) lines.push_back(number(stats.Stats[p][c]));
    }
    return LinesEndedByCrLf(lines);
}

std::optional<std::string> ZeroSeasonStatsText(const std::string& path, const Team& team,
                                               std::string* error) {
    // Checked before any entry is touched, since the loop below indexes arrays of MaxPlayers + 1
    // rows; this message does not name the file.
    if (team.NumPlayers < 0 || team.NumPlayers > MaxPlayers) {
        if (error)
            *error =
                "A team of " + std::to_string(team.NumPlayers) + " players has no statistics file.";
        return std::nullopt;
    }
    // SeasonStats holds 73 rows of 71 ints and 73 rows of four strings, so it is built on the
    // heap; every total and column stays 0 from its initializers.
    auto zero = std::make_unique<SeasonStats>();
    zero->NumPlayers = team.NumPlayers;
    for (int p = 1; p <= team.NumPlayers; ++p) {
        zero->Names[p][1] = team.Players[p].text(PT::FirstName);
        zero->Names[p][2] = team.Players[p].text(PT::LastName);
        zero->Names[p][3] = team.Players[p].text(PT::PlayerId);
        // A comma or a line break would split the entry and shift every line after it.
        for (int t = 1; t <= 3; ++t) {
            // Stops at the first offending text and reports the player's row and the text itself;
            // no file text is built.
            if (!SplitsItems(zero->Names[p][t])) continue;
            if (error)
                *error = "The season statistics file \"" + path +
                         "\" cannot be written: the name or ID of player " + std::to_string(p) +
                         " (\"" + zero->Names[p][t] + "\") holds a comma or a line break.";
            return std::nullopt;
        }
    }
    return SeasonStatsText(*zero, ReservedLines::Zero);
}

bool WriteZeroSeasonStatsFile(const std::string& path, const Team& team, std::string* error) {
    const auto text = ZeroSeasonStatsText(path, team, error);
    // Short-circuits: with no text nothing is written, and error already holds the reason.
    return text && WriteSharedFile(path, *text, error);
}

namespace {

// Reads the file's items into stats; on a fault stats stays as it was and fault says what is
// wrong, in words that follow the file's name ("cannot be read: line 3 does not hold ...").
bool ReadStats(ItemReader& reader, SeasonStats& stats, std::string* fault,
               const std::string& name) {
    // Every item goes into a copy of stats, so rows above the file's count keep what stats held
    // and a failure part-way leaves stats untouched.
    SeasonStats scratch = stats;
    // Counts the items taken so far; in a file laid out by SeasonStatsText each item is one line,
    // so the count names the line.
    int line = 0;
    auto fail = [&](const std::string& why) {
        if (fault) *fault = "cannot be read: line " + std::to_string(line) + " " + why;
        return false;
    };
    // A whole number within [lo, hi]; seasons' sums may pass the 16-bit range.
    auto whole = [&](long long lo, long long hi, int& out) {
        ++line;
        if (reader.atEnd()) return fail("is missing; the file ends early.");
        auto value = reader.nextNumber();
        // Refuses an item that did not parse, a fraction such as 2.5 (nearbyint gives 2, which
        // differs) and a value outside [lo, hi]; a NaN would fail too, since it equals nothing.
        if (!value || std::nearbyint(*value) != *value || *value < lo || *value > hi)
            return fail("does not hold a whole number from " + std::to_string(lo) + " to " +
                        std::to_string(hi) + ".");
        out = static_cast<int>(*value);
        return true;
    };
    auto text = [&](std::string& out) {
        ++line;
        auto value = reader.nextText();
        if (!value) return fail("is missing; the file ends early.");
        out = *value;
        return true;
    };
    // The count comes first and bounds the entry loop, so a count above 72 is refused before any
    // row is indexed.
    if (!whole(0, MaxPlayers, scratch.NumPlayers)) return false;
    for (int v = 1; v <= SeasonTotalsCount; ++v) {
        const SeasonValueRange range = SeasonTotalRange(v);
        if (!whole(range.lowest, range.highest, scratch.Totals[v])) return false;
    }
    std::string dropped;
    // The reserved lines are read as text, so both the empty and the 0 forms pass.
    for (int i = 0; i < SeasonReservedLines; ++i)
        if (!text(dropped)) return false;
    for (int p = 1; p <= scratch.NumPlayers; ++p) {
        for (int t = 1; t <= 3; ++t)
            if (!text(scratch.Names[p][t])) return false;
        for (int c = 1; c <= SeasonStatsColumns; ++c)
            if (!whole(SeasonColumnRange().lowest, SeasonColumnRange().highest,
                       scratch.Stats[p][c]))
                return false;
    }
    // FileName is set only on success, from the name given; ReadSeasonStatsFile passes the path.
    scratch.FileName = name;
    stats = std::move(scratch);
    return true;
}

// The file opened and read into stats; fault as ReadStats gives it.
bool ReadFileInto(ItemReader& reader, const std::string& path, SeasonStats& stats,
                  std::string* fault) {
    if (!reader.open(path)) {
        // describeFailure gives, for example, "cannot be opened" or the too-large text; the full
        // stop makes it a sentence after NamedFault's prefix.
        if (fault) *fault = reader.describeFailure() + ".";
        return false;
    }
    return ReadStats(reader, stats, fault, path);
}

std::string NamedFault(const std::string& name, const std::string& fault) {
    return "The season statistics file \"" + name + "\" " + fault;
}

} // namespace

bool ReadSeasonStatsFile(const std::string& path, SeasonStats& stats, std::string* error) {
    ItemReader reader;
    std::string fault;
    if (ReadFileInto(reader, path, stats, &fault)) return true;
    if (error) *error = NamedFault(path, fault);
    return false;
}

int SeasonGames(const SeasonTotals& totals) {
    // Example: 10 wins, 5 losses and 1 tie give 16 games.
    return totals[SeasonTotal::Wins] + totals[SeasonTotal::Losses] + totals[SeasonTotal::Ties];
}

int SeasonGames(const SeasonStats& stats) {
    return SeasonGames(stats.Totals);
}

bool GrowsWithEveryGame(int total) {
    // True for totals 1..20 except 16 and 17; 0 or 21 give false.
    return total >= 1 && total <= SeasonTotalsCount && total != SeasonTotal::OppRushingYards &&
           total != SeasonTotal::OppPassingYards;
}

std::string GamesText(int n) {
    // Only exactly 1 is singular: 0 gives "0 games".
    return std::to_string(n) + (n == 1 ? " game" : " games");
}

SeasonFileGames GamesInSeasonFile(const std::string& path) {
    SeasonFileGames found;
    ItemReader reader;
    // Built on the heap for its size; the reader stays alive after the read so that its version
    // can be taken.
    const auto stats = std::make_unique<SeasonStats>();
    // On failure games stays empty, and fault holds the reader's words without the file's name.
    if (!ReadFileInto(reader, path, *stats, &found.fault)) return found;
    found.games = SeasonGames(*stats);
    found.version = reader.version();
    found.totals = stats->Totals;
    return found;
}

SeasonValueRange SeasonTotalRange(int total) {
    // Totals 19 and above take the full int range; 1..18 take 16 bits, so a points total of 40000
    // fails the read.
    if (total >= SeasonTotal::PossessionSeconds) return SeasonColumnRange();
    return {-32768, 32767};
}

SeasonValueRange SeasonColumnRange() {
    // The bounds are long long, so whole() compares them with the parsed double without any int
    // overflow.
    return {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
}

bool ParseSeasonStats(std::string content, SeasonStats& stats, std::string* error,
                      const std::string& name) {
    ItemReader reader;
    // openText cannot fail; a leading byte-order mark is skipped before the first item.
    reader.openText(std::move(content));
    std::string fault;
    if (ReadStats(reader, stats, &fault, name)) return true;
    if (error) *error = NamedFault(name, fault);
    return false;
}
