/*
 * Lays out the design table of the league screen as BuildForm takes it. BuildTable places, in
 * order, the header captions and boxes, the Division frame with its four option buttons, the grid
 * headings, eight rows of eight boxes and three buttons each, and the bottom buttons.
 * LeaguesFormControls builds the table once and keeps it in a static. The two name lists give the
 * header boxes in the order of the form's header indices, and the grid boxes by column number,
 * which the form uses to find and connect its controls.
 */
#include "manager/forms/leagues_form_table.h"

#include "manager/core/league_files.h"

namespace manager_forms {

using platform::ControlKind;
using platform::ControlSpec;
using platform::NoIndex;
using K = ControlKind;

namespace {

// Every grid box and row button shares this height, so a row's controls line up.
constexpr int BoxHeight = 285;
constexpr int GridTop = 2160;
// Row r sits at GridTop + GridStep*(r-1): row 1 is at 2160 and row 8 at 2160+360*7 = 4680, ending
// at 4965, above the bottom buttons at 5280.
constexpr int GridStep = 360;

// headingX places the heading caption, while x and width place the row boxes; a heading may start
// to the right of its column, as City does at 720 over boxes at 240.
struct GridColumnDesign {
    const char* name;
    const char* heading;
    int headingX;
    int x;
    int width;
};

// The team grid's columns, left to right.
const GridColumnDesign GridColumns[] = {
    {"txtCity", "City", 720, 240, 1215},
    {"txtNickname", "Nickname", 1800, 1560, 1215},
    {"txtFilename", "Filename", 3000, 2880, 1215},
    {"txtStatFilename", "Stat Filename", 4440, 4320, 1215},
    {"txtLogoFilename", "Logo Filename", 5880, 5760, 1215},
    {"txtColor1", "Color 1", 7200, 7200, 495},
    {"txtColor2", "Color 2", 7800, 7800, 495},
    {"txtGames", "Games", 8400, 8400, 495},
};

std::vector<ControlSpec> BuildTable() {
    // Labels are numbered in the order they are pushed, starting at 1, as the index of each
    // "Label" control.
    int label = 0;
    std::vector<ControlSpec> t;
    auto caption = [&](int x, int y, int width, const char* text) {
        t.push_back({K::Label, "Label", ++label, "", {x, y, width, 240}, text});
    };
    auto box = [&](const char* name, int index, int x, int y, int width) {
        t.push_back({K::TextBox, name, index, "", {x, y, width, BoxHeight}, ""});
    };

    // The header.
    caption(120, 120, 1215, "Filename");
    box("txtLeagueFilename", NoIndex, 1440, 120, 3615);
    caption(120, 480, 1215, "Display Name");
    box("txtLeagueName", NoIndex, 1440, 480, 1215);
    caption(5640, 120, 1515, "Number of Divisions");
    box("txtNoOfDivisions", NoIndex, 7200, 120, 615);
    caption(5640, 480, 1515, "Number of Teams");
    box("txtNoOfTeams", NoIndex, 7200, 480, 615);
    caption(8040, 120, 1095, "Max Dressed");
    box("txtMaxDressed", NoIndex, 9240, 120, 615);
    caption(8040, 480, 1095, "Max Imports");
    box("txtMaxImports", NoIndex, 9240, 480, 615);
    caption(3240, 840, 1215, "Division Name");
    box("txtDivisionName", NoIndex, 3240, 1080, 1215);
    caption(4680, 840, 855, "# of Teams");
    box("txtTeamInDiv", NoIndex, 4800, 1080, 400);

    // The division buttons in their frame.
    t.push_back({K::Frame, "Frame1", NoIndex, "", {360, 960, 2655, 495}, "Division"});
    const int optionX[] = {120, 600, 1320, 1920};
    // The options name Frame1 as their container, so their y of 240 falls within the frame's
    // height of 495.
    for (int d = 1; d <= 4; ++d)
        t.push_back({K::OptionButton,
                     "optDivision",
                     d,
                     "Frame1",
                     {optionX[d - 1], 240, 600, 240},
                     std::to_string(d)});

    // The team grid: headings, then the boxes and buttons of each row.
    for (const GridColumnDesign& c : GridColumns) caption(c.headingX, 1800, 1095, c.heading);
    caption(9360, 1800, 480, "Old");
    caption(9960, 1800, 480, "New");
    // The form connects rows 1..MaxTeamsPerDivision, so this count of 8 must match it for
    // FindControl to find every box and button.
    for (int r = 1; r <= 8; ++r) {
        const int y = GridTop + GridStep * (r - 1);
        for (const GridColumnDesign& c : GridColumns) box(c.name, r, c.x, y, c.width);
        // cmdEditTeam sits under the "Old" heading at 9360 and cmdLoadNewTeam under "New" at 9960,
        // both captioned Load.
        t.push_back({K::Button, "cmdEditTeam", r, "", {9120, y, 600, BoxHeight}, "Load"});
        t.push_back({K::Button, "cmdLoadNewTeam", r, "", {9840, y, 600, BoxHeight}, "Load"});
        t.push_back({K::Button, "cmdCreateTeam", r, "", {10560, y, 600, BoxHeight}, "Create"});
    }

    // The bottom row.
    auto bottom = [&](const char* name, int x, const char* text) {
        t.push_back({K::Button, name, NoIndex, "", {x, 5280, 1215, 495}, text});
    };
    bottom("cmdLoadOld", 240, LoadOldCaption);
    bottom("cmdLoadNew", 1560, LoadNewCaption);
    bottom("cmdSaveNew", 2880, "SaveLeague (New Format)");
    bottom("cmdZeroStats", 8160, "Zero Stats Files");
    bottom("cmdExit", 9600, "Exit");
    return t;
}

} // namespace

const std::vector<ControlSpec>& LeaguesFormControls() {
    // The static is built on the first call and reused after that, so the returned reference stays
    // valid.
    static const std::vector<ControlSpec> table = BuildTable();
    return table;
}

const std::vector<std::string>& LeagueHeaderBoxNames() {
    static const std::vector<std::string> names = {
        "txtLeagueFilename", "txtLeagueName", "txtNoOfDivisions", "txtNoOfTeams",
        "txtMaxDressed",     "txtMaxImports", "txtDivisionName",  "txtTeamInDiv"};
    return names;
}

const std::vector<std::string>& LeagueGridBoxNames() {
    static const std::vector<std::string> names = [] {
        // Index 0 holds an empty name so that column numbers 1..8 index the list directly, as the
        // form's loops do.
        std::vector<std::string> n = {""};
        for (const GridColumnDesign& c : GridColumns) n.push_back(c.name);
        return n;
    }();
    return names;
}

} // namespace manager_forms
