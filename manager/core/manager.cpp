/*
 * Gathers the manager's shared helpers: change tracking, league row lookup, number and colour
 * parsing, the titles used in questions, and bookkeeping of league files read or written. Change
 * tracking compares a snapshot string of the league or team with one stored by MarkLeagueSaved or
 * MarkTeamSaved, so every read or save must call the matching Mark function for the Changed test
 * to reset. The saved league snapshot is taken from the league cut down to what its file holds,
 * while LeagueChanged snapshots every value. As a result, text typed beyond the counted rows still
 * reads as unsaved. NoteLeagueFile and ExpectedLeagueVersion share the Held list and match entries
 * through SamePath.
 */
#include "manager/core/manager.h"
#include "common/formations.h"
#include "common/palette_codes.h"

#include "common/league_file.h"
#include "common/league_folders.h"
#include "common/numbers.h"
#include "common/team_file.h"

#include <cmath>
#include <filesystem>
#include <memory>
#include <system_error>

// Player keeps a pointer to this object's CurrentTeam, which is why Manager cannot be copied: a
// copy's form would point at the source's team. Marking both saved here makes the empty start the
// baseline, so a fresh program asks nothing on Exit.
Manager::Manager() {
    Player.CurrentTeam = &CurrentTeam;
    MarkLeagueSaved(*this);
    MarkTeamSaved(*this);
}

namespace {

// Every value of the league, rows beyond the counts too (what is typed there is not lost
// unasked). A colour counts by its code: the division display rewrites "" as "0" and "20" as
// "15", which is no edit. The file name is not the league's: a name typed into the Filename box
// (the file a load is about to read, say) is nothing to save.
std::string LeagueSnapshot(const ManagerLeague& l) {
    std::string out;
    // Each value ends in a NUL so neighbouring values cannot merge: "ab","c" and "a","bc" give
    // different snapshots.
    auto add = [&out](const std::string& text) {
        out += text;
        out += '\0';
    };
    add(l.LeagueName);
    for (int value : {l.NumTeams, l.NumDivisions, l.MaxDressed, l.MaxImports})
        add(std::to_string(value));
    for (int d = 1; d <= MaxDivisions; ++d) {
        add(l.DivisionName[d]);
        add(std::to_string(l.TeamsInDivision[d]));
    }
    for (const LeagueTeam& row : l.Teams) {
        for (const std::string* text :
             {&row.City, &row.Nickname, &row.TeamFile, &row.StatFile, &row.LogoFile, &row.Games})
            add(*text);
        // Colours go in as codes, so "" and "0" snapshot alike.
        add(std::to_string(ColorCode(row.Color1)));
        add(std::to_string(ColorCode(row.Color2)));
    }
    return out;
}

// The league as its file holds it: no division beyond Number of Divisions, no row beyond its
// division's # of Teams.
std::unique_ptr<ManagerLeague> AsWritten(const ManagerLeague& league) {
    auto written = std::make_unique<ManagerLeague>(league);
    // Copies the whole league, then blanks every division past held.Divisions and every row past
    // held.Rows[d]. MarkLeagueSaved snapshots this copy, so anything typed in such a row differs
    // from the saved snapshot.
    const LeagueFileRows held = RowsInLeagueFile(league);
    for (int d = held.Divisions + 1; d <= MaxDivisions; ++d) {
        written->DivisionName[d].clear();
        written->TeamsInDivision[d] = 0;
    }
    for (int d = 1; d <= MaxDivisions; ++d)
        for (int r = held.Rows[d] + 1; r <= MaxTeamsPerDivision; ++r)
            written->Teams[DivisionRow(d, r)] = LeagueTeam{};
    return written;
}

std::string TeamSnapshot(const Manager& m) {
    // A count outside 0..MaxPlayers gives the empty snapshot instead of formatting the team with
    // it.
    if (m.CurrentTeam.NumPlayers < 0 || m.CurrentTeam.NumPlayers > MaxPlayers) return {};
    return FormatTeamFile(m.CurrentTeam);
}

} // namespace

bool LeagueChanged(const Manager& m) {
    return LeagueSnapshot(m.League) != m.LeagueAsSaved;
}

void MarkLeagueSaved(Manager& m) {
    m.LeagueAsSaved = LeagueSnapshot(*AsWritten(m.League));
}

bool TeamChanged(const Manager& m) {
    // A team not Loaded never counts as changed, whatever its snapshot.
    return m.CurrentTeam.Loaded && TeamSnapshot(m) != m.TeamAsSaved;
}

void MarkTeamSaved(Manager& m) {
    m.TeamAsSaved = TeamSnapshot(m);
}

int ColorCode(const std::string& text) {
    // Example: "7.5" reads 7.5 and rounds to 8; "-1" lies outside the palette and becomes
    // BrightWhite.
    const int code = NearestEven(LeadingNumber(text));
    return code < PaletteCode::Black || code > PaletteCode::BrightWhite ? PaletteCode::BrightWhite
                                                                        : code;
}

LeagueTeam* LeagueRow(Manager& m, int division, int row) {
    if (division < 1 || division > MaxDivisions || row < 1 || row > MaxTeamsPerDivision)
        return nullptr;
    return &m.League.Teams[DivisionRow(division, row)];
}

const LeagueTeam* LeagueRow(const Manager& m, int division, int row) {
    // Reuses the bounds check of the non-const overload, which only forms a pointer and writes
    // nothing.
    return LeagueRow(const_cast<Manager&>(m), division, row);
}

const LeagueTeam* CurrentLeagueRow(const Manager& m) {
    return LeagueRow(m, m.CurrentDivision, m.CurrentTeamRow);
}

std::optional<int> WholeNumberOfText(const std::string& text) {
    // In the default rounding mode nearbyint rounds ties to even: "2.5" gives 2 and "3.5" gives 4.
    // The negated test also rejects NaN; "40000" gives nullopt.
    const double whole = std::nearbyint(LeadingNumber(text));
    if (!(whole >= -32768 && whole <= 32767)) return std::nullopt;
    return static_cast<int>(whole);
}

void FillDefaultUnits(Team& team) {
    // Places whose row exceeds NumPlayers get 0. With 10 players, offence slots 11 and 12 and
    // every defence place (rows 13..24) are empty.
    const auto row = [&team](int r) { return r <= team.NumPlayers ? r : 0; };
    for (int formation = 1; formation <= FormationCount; ++formation)
        for (int slot = 1; slot <= LineupSlots; ++slot) {
            team.Lineup.at(slot, formation, Unit::Offense) = row(slot);
            team.Lineup.at(slot, formation, Unit::Defense) = row(slot + LineupSlots);
        }
}

const std::string& RowLastName(const Team& team, int row) {
    static const std::string none;
    // A row beyond the roster holds no player of this team, whatever the buffer keeps there.
    if (row != 0 && !IsPlayerRow(team, row)) return none;
    return team.Players[row].text(PT::LastName);
}

std::string LeagueShapeProblem(const League& league) {
    // The game reads no league without a division.
    if (league.NumDivisions < 1 || league.NumDivisions > MaxDivisions)
        return "A league has 1 to " + std::to_string(MaxDivisions) + " divisions; this one has " +
               std::to_string(league.NumDivisions) + ".";
    // Only divisions in use are checked; counts past NumDivisions are not looked at.
    for (int d = 1; d <= league.NumDivisions; ++d) {
        const int count = league.TeamsInDivision[d];
        if (count < 0 || count > MaxTeamsPerDivision)
            return "A division has 0 to " + std::to_string(MaxTeamsPerDivision) +
                   " teams; division " + std::to_string(d) + " has " + std::to_string(count) + ".";
    }
    return {};
}

bool RowHoldsSomething(const LeagueTeam& row) {
    for (const std::string* text :
         {&row.City, &row.Nickname, &row.TeamFile, &row.StatFile, &row.LogoFile, &row.Games})
        if (!text->empty()) return true;
    // Colours compare by code, so "" and "0" both count as empty, while "20" (code 15) counts as
    // something.
    return ColorCode(row.Color1) != 0 || ColorCode(row.Color2) != 0;
}

std::string LeagueTitle(const Manager& m) {
    if (!m.League.LeagueName.empty()) return "the league \"" + m.League.LeagueName + "\"";
    if (!m.League.FileName.empty()) return "the league \"" + m.League.FileName + "\"";
    return "the new league";
}

std::string TeamTitle(const Manager& m) {
    const LeagueTeam* row = CurrentLeagueRow(m);
    std::string name = row ? row->City : "";
    if (row && !row->Nickname.empty()) name += (name.empty() ? "" : " ") + row->Nickname;
    // Example: City "Prairie" with no Nickname gives "Prairie". With both empty, the row's
    // TeamFile is used, then the team's own FileName.
    if (name.empty()) name = row && !row->TeamFile.empty() ? row->TeamFile : m.CurrentTeam.FileName;
    return name.empty() ? "the new team" : "the team \"" + name + "\"";
}

std::string SaveChangesQuestion(const std::string& title) {
    return "Save changes to " + title + "?";
}

std::string FileInMessage(const Manager& m, const std::string& name) {
    return LeagueFileInMessage(m.League.FileName, name);
}

std::string NamingFolders(const Manager& m, std::string message,
                          const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        const std::string shown = FileInMessage(m, name);
        // An empty name, or one shown exactly as given, needs no rewrite.
        if (name.empty() || shown == name) continue;
        const std::string quoted = "\"" + name + "\"";
        // The search resumes past the replacement, which is shown.size() plus two quotes long, so
        // a shown name that contains the quoted one is not replaced again.
        for (auto at = message.find(quoted); at != std::string::npos;
             at = message.find(quoted, at + shown.size() + 2))
            message.replace(at, quoted.size(), "\"" + shown + "\"");
    }
    return message;
}

bool SamePath(const std::string& a, const std::string& b) {
    if (a == b) return true;
    if (a.empty() || b.empty()) return false;
    std::error_code ea, eb;
    // weakly_canonical resolves the existing part of each path through links and normalises the
    // rest; a failure on either side counts as different.
    const auto ra = std::filesystem::weakly_canonical(a, ea);
    const auto rb = std::filesystem::weakly_canonical(b, eb);
    return !ea && !eb && ra == rb;
}

void NoteLeagueFile(ManagerLeague& league, FileAsRead file) {
    std::vector<FileAsRead>& held = league.Held;
    // Any earlier entry for the same file, under any name, is dropped so each file appears once.
    // The newest goes first, and the oldest beyond MaxLeagueFilesHeld falls off.
    held.erase(std::remove_if(held.begin(), held.end(),
                              [&](const FileAsRead& h) { return SamePath(h.path, file.path); }),
               held.end());
    held.insert(held.begin(), file);
    if (held.size() > MaxLeagueFilesHeld) held.resize(MaxLeagueFilesHeld);
    // file was copied into Held above, so moving it into Read afterwards leaves Held intact.
    league.Read = std::move(file);
}

std::optional<FoundVersion> ExpectedLeagueVersion(const ManagerLeague& league,
                                                  const std::string& path) {
    if (path.empty()) return std::nullopt;
    // Held is newest first, so the first match is the latest version seen at that file.
    for (const FileAsRead& h : league.Held)
        if (SamePath(h.path, path)) return h.found;
    return std::nullopt;
}
