#pragma once
// The league screen as a plain model: the texts of its boxes, the colours of the colour boxes,
// the division button shown selected, and the rules by which every box stores its text into
// the league the moment it changes. The Qt form mirrors this model: a box's change calls the
// matching Set...Text, and after an operation the form shows the model's texts and colours.

#include "manager/core/manager.h"

#include <array>
#include <string>

enum class HeaderBox {
    LeagueFilename, // League.FileName, the text
    LeagueName,     // the text
    NoOfDivisions,  // whole numbers ...
    NoOfTeams,
    MaxDressed,
    MaxImports,
    DivisionName, // of CurrentDivision, the text
    TeamInDiv,    // of CurrentDivision, whole number
};
inline constexpr int HeaderBoxCount = 8;

// The grid's columns, numbered as the fields of a league row.
enum class GridColumn {
    City = 1,
    Nickname,
    Filename,
    StatFilename,
    LogoFilename,
    Color1,
    Color2,
    Games,
};

// A colour box's palette colours (0..15); -1 while it has never been painted. A painted box
// shows its text in Arial, bold.
struct BoxPaint {
    int Back = -1;
    int Text = -1;
    bool operator==(const BoxPaint&) const = default;
};

struct LeagueScreen {
    std::array<std::string, HeaderBoxCount> Header{};
    std::array<std::array<std::string, MaxTeamsPerDivision + 1>, 9> Grid{}; // [column][row 1..8]
    std::array<std::array<BoxPaint, MaxTeamsPerDivision + 1>, 3> Paint{};   // [colour 1, 2][row]
    int SelectedDivision = 0; // the division button shown selected, 0 none

    const std::string& header(HeaderBox box) const { return Header[static_cast<int>(box)]; }
    const std::string& grid(GridColumn column, int row) const {
        return Grid.at(static_cast<int>(column)).at(row);
    }
};

// A box's text changes (typed or placed by code): the box shows it and its change rule stores
// it. A text equal to what the box shows is no change. A number box whose whole number does
// not fit 16 bits keeps the value stored before.
void SetHeaderText(Manager& m, LeagueScreen& s, HeaderBox box, const std::string& text);
// Grid row 1..8 of CurrentDivision. A colour box stores its code and is painted with it on the
// colour of the row's other box, which is left as it is.
void SetGridText(Manager& m, LeagueScreen& s, GridColumn column, int row, const std::string& text);

// Shows CurrentDivision. The current layout fills all 8 rows whatever the division's count and
// paints both colour boxes of each row; the older layout fills only rows 1..TeamsInDivision and
// of them only City, Nickname, Filename and Stat Filename, leaving every other box as it was.
void ShowLeagueNew(Manager& m, LeagueScreen& s);
void ShowLeagueOld(Manager& m, LeagueScreen& s);

// A division button: shows division d (1..4) in the layout of the last league read.
void ClickDivision(Manager& m, LeagueScreen& s, int d);

// The row buttons of row r (1..8) of CurrentDivision. After a true result the form refreshes the
// roster screen (RefreshLineupScreen) and shows it; after false it stays on the league screen
// and shows error, which names the file.
// Create: a new team from a clean record, with the games of the row's field.
void ClickCreateTeam(Manager& m, LeagueScreen& s, int r);
// What Create asks first when row r's team file already holds something: the new team, once
// saved, replaces it. Empty when the row names no existing file.
std::string CreateTeamQuestion(const Manager& m, int r);
// Both loads first finish what a program stopped part-way left over the row's team file
// (FinishBeforeWriting), as every reader of a league's file does: told gets what was finished
// (empty when nothing), to be told over the roster screen; when it cannot be finished now the
// team is not loaded and error says why and what to do. The version read is kept
// (CurrentTeam.Read) for the saves to check.
// Load under "Old": the row's team file in the older layout, then the default lineups; the
// games from the text the row's Games box shows.
bool ClickEditTeam(Manager& m, LeagueScreen& s, int r, std::string* error,
                   std::string* told = nullptr);
// Load under "New": the row's team file; the games from the row's field.
bool ClickLoadNewTeam(Manager& m, LeagueScreen& s, int r, std::string* error,
                      std::string* told = nullptr);
