#include "common/league_file.h"

#include "common/file_set_write.h"
#include "common/numbers.h"
#include "common/team.h"
#include "common/text_file.h"

#include <memory>
#include <optional>
#include <string_view>

namespace {

std::string Named(const std::string& path) {
    return "The league file \"" + path + "\"";
}

// Reads the items of a league file into scratch in file order; false with why on a failure.
bool ReadLeagueItems(ItemReader& in, League& scratch, LeagueRows rows, int textsPerRow,
                     std::string& why) {
    auto failed = [&] {
        why = in.describeFailure();
        return false;
    };
    const auto name = in.nextText();
    if (!name) return failed();
    scratch.LeagueName = *name;
    const auto teams = in.nextInt();
    if (!teams) return failed();
    if (rows == LeagueRows::List && (*teams < 0 || *teams > MaxGameTeams)) {
        why = "holds " + std::to_string(*teams) + " teams; a season holds 0 to " +
              std::to_string(MaxGameTeams);
        return false;
    }
    scratch.NumTeams = *teams;
    const auto divisions = in.nextInt();
    if (!divisions) return failed();
    if (*divisions < 0 || *divisions > MaxDivisions) {
        why = "holds " + std::to_string(*divisions) + " divisions; a league holds 0 to " +
              std::to_string(MaxDivisions);
        return false;
    }
    scratch.NumDivisions = *divisions;
    for (int d = 1; d <= *divisions; ++d) {
        const auto divisionName = in.nextText();
        if (!divisionName) return failed();
        scratch.DivisionName[d] = *divisionName;
        const auto count = in.nextInt();
        if (!count) return failed();
        if (*count < 0 || *count > MaxTeamsPerDivision) {
            why = "holds " + std::to_string(*count) + " teams in division " + std::to_string(d) +
                  "; a division holds 0 to " + std::to_string(MaxTeamsPerDivision);
            return false;
        }
        scratch.TeamsInDivision[d] = *count;
    }
    const auto dressed = in.nextInt();
    if (!dressed) return failed();
    // Roster places 1..MaxDressed are dressed: a roster holds no more than MaxPlayers.
    if (rows == LeagueRows::List && *dressed > MaxPlayers) {
        why = "dresses " + std::to_string(*dressed) + " players; a roster holds at most " +
              std::to_string(MaxPlayers);
        return false;
    }
    scratch.MaxDressed = *dressed;
    const auto imports = in.nextInt();
    if (!imports) return failed();
    scratch.MaxImports = *imports;

    auto readRow = [&](LeagueTeam& row) {
        std::string* fields[] = {&row.City,     &row.Nickname, &row.TeamFile, &row.StatFile,
                                 &row.LogoFile, &row.Color1,   &row.Color2,   &row.Games};
        for (int f = 0; f < textsPerRow; ++f) {
            const auto text = in.nextText();
            if (!text) return false;
            *fields[f] = *text;
        }
        return true;
    };
    if (rows == LeagueRows::List) {
        for (int t = 1; t <= *teams; ++t)
            if (!readRow(scratch.Teams[t])) return failed();
    } else {
        for (int d = 1; d <= *divisions; ++d)
            for (int r = 1; r <= scratch.TeamsInDivision[d]; ++r)
                if (!readRow(scratch.Teams[DivisionRow(d, r)])) return failed();
    }
    return true;
}

} // namespace

bool ReadLeagueFile(const std::string& path, League& league, std::string* error,
                    std::string* detail) {
    ItemReader in;
    std::string why;
    auto scratch = std::make_unique<League>(league);
    if (!in.open(path)) {
        why = in.describeFailure();
    } else if (ReadLeagueItems(in, *scratch, LeagueRows::List, 8, why)) {
        league = *scratch;
        return true;
    }
    if (error) *error = SeasonReadFailure;
    if (detail) *detail = Named(path) + " " + why + ".";
    return false;
}

bool ReadLeagueFileByDivision(const std::string& path, League& league, std::string* error,
                              int textsPerRow, FileVersion* version) {
    ItemReader in;
    std::string why;
    auto scratch = std::make_unique<League>(league);
    if (!in.open(path)) {
        why = in.describeFailure();
    } else if (ReadLeagueItems(in, *scratch, LeagueRows::ByDivision, textsPerRow == 4 ? 4 : 8,
                               why)) {
        league = *scratch;
        if (version) *version = in.version();
        return true;
    }
    if (error) *error = Named(path) + " " + why + ".";
    return false;
}

namespace {

// Whether what is left after a league's last row is no more than what a league file may end
// with: blank lines, the Ctrl-Z (0x1A) and NUL bytes that DOS editors and copies leave at the
// end of a file, and one line of anything else (a note, a stray line), which the loads pass over.
// More than that is another file whose first items happen to read as a league: a saved game, a
// schedule, a statistics file.
bool OnlyAnEndFollows(ItemReader& in) {
    static constexpr std::string_view nothing("\0\x1a \t", 4);
    int other = 0; // the line that holds something else
    while (!in.atEnd()) {
        const auto item = in.nextText();
        if (!item) break;
        if (item->find_first_not_of(nothing) == std::string::npos) continue;
        if (other != 0 && in.line() != other) return false;
        other = in.line();
    }
    return true;
}

// How a file reads as a league in either layout: whether its items read in the new layout with
// at least one row (and whether no more than a file's end follows them, OnlyAnEndFollows),
// whether they read in the older layout with no more than that after them, and with no row, and
// the league's name. Nothing when it cannot be opened.
struct LeagueReadings {
    bool readsNew = false, newWhole = false, readsOld = false, noRows = false;
    std::string name;
};

std::optional<LeagueReadings> ReadBothLayouts(const std::string& path) {
    ItemReader file;
    if (!file.open(path)) return std::nullopt;
    LeagueReadings found;
    std::string why;
    ItemReader asNew = file;
    auto scratch = std::make_unique<League>();
    found.readsNew = ReadLeagueItems(asNew, *scratch, LeagueRows::ByDivision, 8, why) &&
                     RowsInLeagueFile(*scratch).Total() > 0;
    found.newWhole = found.readsNew && OnlyAnEndFollows(asNew);
    if (found.readsNew) found.name = scratch->LeagueName;
    // An older-layout file ends with its rows: a file in the new layout cut short still reads
    // with 4 texts a row, but leaves lines of items after them.
    ItemReader asOld = file;
    *scratch = League{};
    found.readsOld =
        ReadLeagueItems(asOld, *scratch, LeagueRows::ByDivision, 4, why) && OnlyAnEndFollows(asOld);
    found.noRows = found.readsOld && RowsInLeagueFile(*scratch).Total() == 0;
    if (found.readsOld && !found.readsNew) found.name = scratch->LeagueName;
    return found;
}

} // namespace

LeagueLayout LeagueFileLayout(const std::string& path) {
    const auto found = ReadBothLayouts(path);
    if (!found) return LeagueLayout::Neither;
    if (found->noRows) return LeagueLayout::Both;
    if (found->readsNew) return LeagueLayout::New;
    return found->readsOld ? LeagueLayout::Older : LeagueLayout::Neither;
}

LeagueInFile WholeLeagueFile(const std::string& path) {
    const auto found = ReadBothLayouts(path);
    if (!found) return {};
    if (found->noRows) return {LeagueLayout::Both, found->name};
    if (found->newWhole) return {LeagueLayout::New, found->name};
    if (found->readsOld && !found->readsNew) return {LeagueLayout::Older, found->name};
    return {};
}

namespace {

// The rows the writer takes, in file order; empty with why when the league cannot be written.
std::vector<const LeagueTeam*> RowsToWrite(const League& league, LeagueRows rows,
                                           std::string& why) {
    std::vector<const LeagueTeam*> out;
    if (league.NumDivisions < 0 || league.NumDivisions > MaxDivisions) {
        why = "the league holds " + std::to_string(league.NumDivisions) + " divisions";
        return {};
    }
    int next = 1; // the list's next row
    for (int d = 1; d <= league.NumDivisions; ++d) {
        const int count = league.TeamsInDivision[d];
        if (count < 0 || count > MaxTeamsPerDivision) {
            why = "division " + std::to_string(d) + " holds " + std::to_string(count) + " teams";
            return {};
        }
        for (int r = 1; r <= count; ++r)
            out.push_back(&league.Teams[rows == LeagueRows::List ? next++ : DivisionRow(d, r)]);
    }
    return out;
}

} // namespace

std::string FormatLeagueFile(const League& league, LeagueRows rows) {
    std::string why;
    std::vector<std::string> lines;
    lines.push_back(league.LeagueName);
    lines.push_back(PrintNumber(league.NumTeams));
    lines.push_back(PrintNumber(league.NumDivisions));
    for (int d = 1; d <= league.NumDivisions && d <= MaxDivisions; ++d) {
        lines.push_back(league.DivisionName[d]);
        lines.push_back(PrintNumber(league.TeamsInDivision[d]));
    }
    lines.push_back(PrintNumber(league.MaxDressed));
    lines.push_back(PrintNumber(league.MaxImports));
    for (const LeagueTeam* row : RowsToWrite(league, rows, why)) {
        for (const std::string* f : {&row->City, &row->Nickname, &row->TeamFile, &row->StatFile,
                                     &row->LogoFile, &row->Color1, &row->Color2, &row->Games})
            lines.push_back(*f);
    }
    return LinesEndedByCrLf(lines);
}

bool LeagueFileWritable(const std::string& path, const League& league, LeagueRows rows,
                        std::string* error) {
    std::string why;
    const auto written = RowsToWrite(league, rows, why);
    if (!why.empty()) {
        if (error) *error = Named(path) + " cannot be written: " + why + ".";
        return false;
    }
    std::vector<const std::string*> texts = {&league.LeagueName};
    for (int d = 1; d <= league.NumDivisions; ++d) texts.push_back(&league.DivisionName[d]);
    for (const LeagueTeam* row : written)
        for (const std::string* f : {&row->City, &row->Nickname, &row->TeamFile, &row->StatFile,
                                     &row->LogoFile, &row->Color1, &row->Color2, &row->Games})
            texts.push_back(f);
    for (const std::string* text : texts) {
        if (SplitsItems(*text)) {
            if (error)
                *error = Named(path) + " cannot be written: \"" + *text +
                         "\" holds a comma or a line break.";
            return false;
        }
    }
    return true;
}

bool WriteLeagueFile(const std::string& path, const League& league, LeagueRows rows,
                     std::string* error) {
    return LeagueFileWritable(path, league, rows, error) &&
           WriteSharedFile(path, FormatLeagueFile(league, rows), error);
}
