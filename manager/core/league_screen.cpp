#include "manager/core/league_screen.h"

#include "common/file_as_read.h"
#include "common/file_set_recovery.h"
#include "common/numbers.h"
#include "common/team_file.h"
#include "common/word_lists.h"
#include "manager/core/old_team_format.h"
#include "manager/core/team_buffers.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <system_error>

namespace {

std::string& HeaderSlot(LeagueScreen& s, HeaderBox box) {
    return s.Header[static_cast<int>(box)];
}

// The field of a league row that grid column c edits.
std::string& RowField(LeagueTeam& row, GridColumn column) {
    switch (column) {
    case GridColumn::City:
        return row.City;
    case GridColumn::Nickname:
        return row.Nickname;
    case GridColumn::Filename:
        return row.TeamFile;
    case GridColumn::StatFilename:
        return row.StatFile;
    case GridColumn::LogoFilename:
        return row.LogoFile;
    case GridColumn::Color1:
        return row.Color1;
    case GridColumn::Color2:
        return row.Color2;
    case GridColumn::Games:
        break;
    }
    return row.Games;
}

// Stores the whole number of text into field; a number beyond 16 bits leaves it as it was.
void StoreWhole(int& field, const std::string& text) {
    if (const auto value = WholeNumberOfText(text)) field = *value;
}

void ApplyHeaderRule(Manager& m, HeaderBox box, const std::string& text) {
    ManagerLeague& league = m.League;
    switch (box) {
    case HeaderBox::LeagueFilename:
        league.FileName = text;
        return;
    case HeaderBox::LeagueName:
        league.LeagueName = text;
        return;
    case HeaderBox::NoOfDivisions:
        StoreWhole(league.NumDivisions, text);
        return;
    case HeaderBox::NoOfTeams:
        StoreWhole(league.NumTeams, text);
        return;
    case HeaderBox::MaxDressed:
        StoreWhole(league.MaxDressed, text);
        return;
    case HeaderBox::MaxImports:
        StoreWhole(league.MaxImports, text);
        return;
    case HeaderBox::DivisionName:
        league.DivisionName[m.CurrentDivision] = text;
        return;
    case HeaderBox::TeamInDiv:
        StoreWhole(league.TeamsInDivision[m.CurrentDivision], text);
        return;
    }
}

bool IsColor(GridColumn column) {
    return column == GridColumn::Color1 || column == GridColumn::Color2;
}

// The grid's row r in CurrentDivision; every row button and box works on one of 1..8.
bool IsGridRow(int row) {
    return row >= 1 && row <= MaxTeamsPerDivision;
}

// Both colour boxes of row r painted from the row's two fields.
void PaintRow(Manager& m, LeagueScreen& s, int r) {
    const LeagueTeam& row = *LeagueRow(m, m.CurrentDivision, r);
    const int one = ColorCode(row.Color1);
    const int two = ColorCode(row.Color2);
    s.Paint[1][r] = {one, two};
    s.Paint[2][r] = {two, one};
}

void ShowHeader(Manager& m, LeagueScreen& s) {
    const ManagerLeague& league = m.League;
    // Each placed text passes through its box's rule; a copy keeps the source steady.
    SetHeaderText(m, s, HeaderBox::LeagueFilename, std::string(league.FileName));
    SetHeaderText(m, s, HeaderBox::LeagueName, std::string(league.LeagueName));
    SetHeaderText(m, s, HeaderBox::NoOfTeams, PlainNumber(league.NumTeams));
    SetHeaderText(m, s, HeaderBox::NoOfDivisions, PlainNumber(league.NumDivisions));
    SetHeaderText(m, s, HeaderBox::MaxDressed, PlainNumber(league.MaxDressed));
    SetHeaderText(m, s, HeaderBox::MaxImports, PlainNumber(league.MaxImports));
    SetHeaderText(m, s, HeaderBox::DivisionName,
                  std::string(league.DivisionName[m.CurrentDivision]));
    SetHeaderText(m, s, HeaderBox::TeamInDiv,
                  PlainNumber(league.TeamsInDivision[m.CurrentDivision]));
    s.SelectedDivision = m.CurrentDivision;
}

void ShowRow(Manager& m, LeagueScreen& s, int r, int lastColumn) {
    for (int c = 1; c <= lastColumn; ++c) {
        const auto column = static_cast<GridColumn>(c);
        SetGridText(m, s, column, r,
                    std::string(RowField(*LeagueRow(m, m.CurrentDivision, r), column)));
    }
}

} // namespace

void SetHeaderText(Manager& m, LeagueScreen& s, HeaderBox box, const std::string& text) {
    std::string& shown = HeaderSlot(s, box);
    if (shown == text) return;
    shown = text;
    ApplyHeaderRule(m, box, text);
}

void SetGridText(Manager& m, LeagueScreen& s, GridColumn column, int row, const std::string& text) {
    if (!IsGridRow(row)) return;
    std::string& shown = s.Grid[static_cast<int>(column)][row];
    if (shown == text) return;
    shown = text;
    LeagueTeam& leagueRow = *LeagueRow(m, m.CurrentDivision, row);
    if (!IsColor(column)) {
        RowField(leagueRow, column) = text;
        return;
    }
    // The colour rule: the box shows its code on the colour of the other box's code.
    const int k = column == GridColumn::Color1 ? 1 : 2;
    const GridColumn other = k == 1 ? GridColumn::Color2 : GridColumn::Color1;
    const int v = ColorCode(text);
    RowField(leagueRow, column) = PlainNumber(v);
    s.Paint[k][row] = {v, ColorCode(s.Grid[static_cast<int>(other)][row])};
}

void ShowLeagueNew(Manager& m, LeagueScreen& s) {
    ShowHeader(m, s);
    for (int r = 1; r <= MaxTeamsPerDivision; ++r) {
        ShowRow(m, s, r, static_cast<int>(GridColumn::Games));
        PaintRow(m, s, r);
    }
}

void ShowLeagueOld(Manager& m, LeagueScreen& s) {
    ShowHeader(m, s);
    const int count =
        std::clamp(m.League.TeamsInDivision[m.CurrentDivision], 0, MaxTeamsPerDivision);
    for (int r = 1; r <= count; ++r) ShowRow(m, s, r, static_cast<int>(GridColumn::StatFilename));
}

void ClickDivision(Manager& m, LeagueScreen& s, int d) {
    if (d < 1 || d > MaxDivisions) return;
    m.CurrentDivision = d;
    if (m.LeagueFormatInUse == LeagueFormat::Old)
        ShowLeagueOld(m, s);
    else
        ShowLeagueNew(m, s);
}

void ClickCreateTeam(Manager& m, LeagueScreen&, int r) {
    if (!IsGridRow(r)) return;
    CreateTeam(m, r);
}

std::string CreateTeamQuestion(const Manager& m, int r) {
    if (!IsGridRow(r)) return {};
    const LeagueTeam& row = *LeagueRow(m, m.CurrentDivision, r);
    std::error_code ec;
    if (row.TeamFile.empty() || !std::filesystem::exists(row.TeamFile, ec)) return {};
    return "The file \"" + FileInMessage(m, row.TeamFile) + "\" of row " + std::to_string(r) +
           " already holds a team. A new team made here replaces it when it is saved. Create a "
           "new team anyway?";
}

namespace {

// The team file of row r, or a message when the row names none.
const std::string* RowTeamFile(Manager& m, int r, std::string* error) {
    if (!IsGridRow(r)) return nullptr;
    const LeagueTeam& row = *LeagueRow(m, m.CurrentDivision, r);
    if (row.TeamFile.empty()) {
        if (error)
            *error = "Row " + std::to_string(r) + " of division " +
                     std::to_string(m.CurrentDivision) + " names no team file.";
        return nullptr;
    }
    return &row.TeamFile;
}

// A file that failed to read in one layout but reads whole in the other was given to the other
// layout's button: the message says so, and which button reads it.
void PointAtOtherLayout(const Manager& m, const std::string& path, int r, bool readsAsOld,
                        std::string* error) {
    if (!error) return;
    *error = NamingFolders(m, *error, {path});
    const std::string named = FileInMessage(m, path);
    if (readsAsOld) {
        auto scratch = std::make_unique<Manager>();
        if (LoadTeamOldFormat(*scratch, path, nullptr))
            *error = "The team file \"" + named +
                     "\" looks like the older layout. Read it with the \"Load\" button under "
                     "\"Old\" of row " +
                     std::to_string(r) + ".";
        return;
    }
    auto scratch = std::make_unique<Team>();
    if (ReadTeamFile(path, *scratch, nullptr))
        *error = "The team file \"" + named +
                 "\" looks like the new layout. Read it with the \"Load\" button under \"New\" "
                 "of row " +
                 std::to_string(r) + ".";
}

} // namespace

bool ClickEditTeam(Manager& m, LeagueScreen& s, int r, std::string* error, std::string* told) {
    if (told) told->clear();
    const std::string* path = RowTeamFile(m, r, error);
    if (!path) return false;
    // What a stopped program left over the file is finished before it is read, as every read
    // of a league's file does; the version read is what a save expects to find.
    std::string finished;
    if (!FinishBeforeWriting(m.League.FileName, {*path}, "The team was not loaded.", &finished,
                             error))
        return false;
    FoundVersion found;
    bool layout = true; // false when the file was read but not as the older layout
    if (!ReadAsFound(
            [&](FileVersion* read) { return layout = LoadTeamOldFormat(m, *path, error, read); },
            &found)) {
        if (!layout) PointAtOtherLayout(m, *path, r, false, error);
        m.CurrentTeam.Loaded = false;
        if (error) *error = ToldInTurn({finished, *error});
        return false;
    }
    if (told) *told = finished;
    m.CurrentTeam.Read = FileAsRead{*path, found};
    m.CurrentTeamRow = r;
    m.RosterMode = RosterMode::RosterShown;
    ApplyOldTeamDefaults(m);
    m.CurrentTeam.Games = WholeNumberOfText(s.grid(GridColumn::Games, r)).value_or(0);
    return true;
}

bool ClickLoadNewTeam(Manager& m, LeagueScreen&, int r, std::string* error, std::string* told) {
    if (told) told->clear();
    const std::string* path = RowTeamFile(m, r, error);
    if (!path) return false;
    // Finished first here, so that a failure of the read below is the file's own.
    std::string finished;
    if (!FinishBeforeWriting(m.League.FileName, {*path}, "The team was not loaded.", &finished,
                             error))
        return false;
    if (!LoadTeamNewFormat(m, *path, error)) {
        PointAtOtherLayout(m, *path, r, true, error);
        if (error) *error = ToldInTurn({finished, *error});
        return false;
    }
    if (told) *told = finished;
    m.CurrentTeamRow = r;
    m.RosterMode = RosterMode::RosterShown;
    m.CurrentTeam.Games = WholeNumberOfText(LeagueRow(m, m.CurrentDivision, r)->Games).value_or(0);
    return true;
}
