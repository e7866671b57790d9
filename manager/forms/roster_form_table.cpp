/*
 * Builds, on first use, the roster screen's control table in twips, which RosterForm passes to
 * BuildForm and then searches by name and index. BuildTable appends to one vector in order: the
 * section captions, the two option frames with four options each, twelve rows of lineup and
 * special-team places, the totals, the specialists, the penalty and rushing boxes, 72 roster
 * buttons and nine command buttons. The two lambdas share the vector and the caption counter by
 * reference.
 */
#include "manager/forms/roster_form_table.h"

namespace manager_forms {

using platform::ControlKind;
using platform::ControlSpec;
using platform::NoIndex;
using K = ControlKind;

namespace {

// Place row i stands at 1200 + 360 × (i − 1): row 1 at 1200, row 12 at 5160, and the totals at
// 5520 sit one step below row 12.
constexpr int PlaceTop = 1200;
constexpr int PlaceStep = 360;

std::vector<ControlSpec> BuildTable() {
    std::vector<ControlSpec> t;
    // Captions are named Label1, Label2, ... in the order they are added, so a caption inserted
    // earlier renumbers every later one.
    int label = 0;
    auto caption = [&](int x, int y, int width, const char* text) {
        t.push_back({K::Label, "Label", ++label, "", {x, y, width, 240}, text});
    };
    auto place = [&](const char* name, int index, int x, int y, int width) {
        t.push_back({K::Label, name, index, "", {x, y, width, 240}, ""});
    };

    caption(360, 120, 1215, "Offense");
    caption(3120, 120, 1215, "Defense");
    t.push_back({K::Frame, "fraReceivers", NoIndex, "", {240, 360, 2175, 615}, "Receivers"});
    const char* const receivers[] = {"3", "4", "5", "6"};
    // Option positions are relative to the frame: k = 4 gives x = 120 + 510 × 3 = 1650, and with
    // its width of 480 it ends at 2130, inside the frame's 2175.
    for (int k = 1; k <= 4; ++k)
        t.push_back({K::OptionButton,
                     "optOffense",
                     k,
                     "fraReceivers",
                     {120 + 510 * (k - 1), 270, 480, 240},
                     receivers[k - 1]});
    t.push_back({K::Frame, "fraAlignment", NoIndex, "", {2520, 360, 2655, 615}, "Alignment"});
    const char* const alignments[] = {"435", "426", "345", "336"};
    // k = 4 gives x = 120 + 630 × 3 = 2010, ending at 2610, inside the frame's 2655.
    for (int k = 1; k <= 4; ++k)
        t.push_back({K::OptionButton,
                     "optDefense",
                     k,
                     "fraAlignment",
                     {120 + 630 * (k - 1), 270, 600, 240},
                     alignments[k - 1]});

    // The offensive and defensive places and the punt / field-goal and kickoff units.
    // Two lines each: the captions are wider than their columns.
    t.push_back({K::Label, "Label", ++label, "", {5520, 480, 1080, 480}, "Special Teams (P / FG)"});
    t.push_back({K::Label, "Label", ++label, "", {6720, 480, 1320, 480}, "Special Teams (KO)"});
    for (int i = 1; i <= 12; ++i) {
        const int y = PlaceTop + PlaceStep * (i - 1);
        place("lblOffensePos", i, 240, y, 360);
        place("lblOffenseRating", i, 720, y, 240);
        place("lblOffense", i, 1080, y, 1320);
        place("lblDefensePos", i, 2880, y, 360);
        place("lblDefenseRating", i, 3360, y, 240);
        place("lblDefense", i, 3720, y, 1320);
        place("lblST2", i, 5280, y, 1320);
        place("lblST3", i, 6720, y, 1320);
    }
    place("lblOffenseTotal", NoIndex, 600, 5520, 600);
    place("lblDefenseTotal", NoIndex, 3240, 5520, 600);

    // The specialists.
    const int specialistY[] = {6000, 6360, 6720, 7080};
    const char* const leftCaptions[] = {"Kickoffs", "Punts", "Fieldgoals"};
    for (int i = 1; i <= 3; ++i) {
        caption(120, specialistY[i - 1], 1035, leftCaptions[i - 1]);
        place("lblST1", i, 1200, specialistY[i - 1], 1320);
    }
    const char* const rightCaptions[] = {"KO Returns", "KO Returns", "Punt Returns",
                                         "Punt Returns"};
    // Places 4 to 7 take rows 0 to 3 of specialistY in the right-hand column.
    for (int i = 4; i <= 7; ++i) {
        caption(2760, specialistY[i - 4], 1035, rightCaptions[i - 4]);
        place("lblST1", i, 3840, specialistY[i - 4], 1320);
    }
    caption(120, 7080, 1035, "Converts");
    place("lblST1", 8, 1200, 7080, 1320);

    // Penalties and rushing.
    caption(5400, 6000, 795, "Penalties");
    t.push_back({K::TextBox, "txtPenTotal", NoIndex, "", {6240, 6000, 615, 285}, ""});
    t.push_back({K::TextBox, "txtPenAverage", NoIndex, "", {6960, 6000, 855, 285}, ""});
    caption(5400, 6480, 795, "Rushing");
    t.push_back({K::TextBox, "txtRushingPercent", NoIndex, "", {6240, 6480, 615, 285}, ""});

    // The roster buttons, three columns of 24.
    for (int row = 1; row <= 72; ++row) {
        const int column = (row - 1) / 24;
        const int k = (row - 1) % 24 + 1;
        t.push_back({K::FlatButton,
                     "cmdNames",
                     row,
                     "",
                     {8160 + 1200 * column, 120 + 240 * (k - 1), 1200, 240},
                     ""});
    }

    // The buttons, three rows of three.
    const char* const names[3][3] = {{"cmdAddPlayer", "cmdDeletePlayer", "cmdTransferPlayer"},
                                     {"cmdSwapPlayers", "cmdCopyLineups", "cmdStatFile"},
                                     {"cmdSaveTeam", "cmdConvertDos", "cmdExit"}};
    // '&' marks each access key; Delete Player, Swap Players and Create Stat File have none.
    const char* const captions[3][3] = {{"&Add Player", "Delete Player", "&Transfer Player"},
                                        {"Swap Players", "Copy &Lineups", "Create Stat File"},
                                        {"&Save Team (New Format)", "Convert to &DOS", "E&xit"}};
    // Button (r, c) stands at x = 7920 + 1320c and y = 6120 + 600r; Exit at (2, 2) is at 10560,
    // 7320 and ends at 7815, inside the form's height of 8355.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            t.push_back({K::Button,
                         names[r][c],
                         NoIndex,
                         "",
                         {7920 + 1320 * c, 6120 + 600 * r, 1215, 495},
                         captions[r][c]});
    return t;
}

} // namespace

const std::vector<ControlSpec>& RosterFormControls() {
    // The static local is built on the first call only, and the returned reference stays valid for
    // the program's life.
    static const std::vector<ControlSpec> table = BuildTable();
    return table;
}

} // namespace manager_forms
