/*
 * Builds, once, the table of controls of the lineup form and then dresses them. The table holds,
 * in order: two frames of option buttons (receivers and alignment), four headings, twelve rows of
 * unit places, the totals, eight specialist places, 72 roster buttons, a help label and the Save
 * and Exit buttons. Each entry gives the kind, name, index, parent and a {left, top, width,
 * height} box in the units of LineupsFormWidth and LineupsFormHeight. LineupsFormControls keeps
 * the table in a function-local static, so every caller shares one vector. ApplyLineupsFormDesign
 * finds controls by name and index, so it runs only after a form has been built from that table.
 */
#include "game/window/forms/game_lineups_form_table.h"

#include "platform/fonts.h"
#include "platform/widgets.h"

#include <QFrame>
#include <QLabel>

#include <string>

namespace game_forms {

using platform::ControlKind;
using platform::ControlSpec;
using platform::FindControl;
using platform::NoIndex;
using K = ControlKind;

namespace {

constexpr int PlaceTop = 1200; // top of place 1 of the units
constexpr int PlaceStep = 360; // from one place to the next
// The height of each place label: 120 less than PlaceStep, which leaves a gap between rows.
constexpr int RowHeight = 240;

// Controls inside a frame name Frame1 or Frame2 as their parent, and their small offsets place
// them within that frame.
std::vector<ControlSpec> BuildTable() {
    std::vector<ControlSpec> t;
    // The receivers set and the alignment.
    t.push_back({K::Frame, "Frame1", NoIndex, "", {240, 360, 2160, 720}, "Receivers"});
    t.push_back({K::Label, "lblFrame1", NoIndex, "Frame1", {120, 60, 1200, 210}, "Receivers"});
    const char* receivers[] = {"3", "4", "5", "6"};
    // Button i sits at 120 + 480 * (i - 1); button 3 is at 1080. A width of 420 leaves 60 between
    // buttons.
    for (int i = 1; i <= 4; ++i)
        t.push_back({K::OptionButton,
                     "optOffense",
                     i,
                     "Frame1",
                     {120 + 480 * (i - 1), 360, 420, 240},
                     receivers[i - 1]});
    t.push_back({K::Frame, "Frame2", NoIndex, "", {2520, 360, 2940, 720}, "Alignment"});
    t.push_back({K::Label, "lblFrame2", NoIndex, "Frame2", {120, 60, 1200, 210}, "Alignment"});
    const char* alignments[] = {"435", "426", "345", "336"};
    // These buttons step by 600 and are 540 wide. Button 4 starts at 1920 and ends at 2460, inside
    // the frame's 2940.
    for (int i = 1; i <= 4; ++i)
        t.push_back({K::OptionButton,
                     "optDefense",
                     i,
                     "Frame2",
                     {120 + 600 * (i - 1), 360, 540, 240},
                     alignments[i - 1]});

    // Headings.
    t.push_back({K::Label, "lblHeading", 1, "", {360, 120, 1200, 240}, "Offense"});
    t.push_back({K::Label, "lblHeading", 2, "", {3120, 120, 1200, 240}, "Defense"});
    t.push_back({K::Label, "lblHeading", 3, "", {5520, 480, 1140, 480}, "Special Teams (P / FG)"});
    t.push_back({K::Label, "lblHeading", 4, "", {6720, 480, 1140, 480}, "Special Teams (KO)"});

    // The places of the units.
    for (int i = 1; i <= 12; ++i) {
        // Place 12's top is 1200 + 360 * 11 = 5160, and it ends at 5400, above the totals line at
        // 5520.
        const int top = PlaceTop + PlaceStep * (i - 1);
        // All eight labels of one place share index i across the offense, defense and two
        // special-teams columns, so one index addresses a whole row.
        t.push_back({K::Label, "lblOffensePos", i, "", {240, top, 480, RowHeight}, ""});
        t.push_back({K::Label, "lblOffenseRating", i, "", {720, top, 360, RowHeight}, ""});
        t.push_back({K::Label, "lblOffense", i, "", {1080, top, 1680, RowHeight}, ""});
        t.push_back({K::Label, "lblDefensePos", i, "", {2880, top, 480, RowHeight}, ""});
        t.push_back({K::Label, "lblDefenseRating", i, "", {3360, top, 360, RowHeight}, ""});
        t.push_back({K::Label, "lblDefense", i, "", {3720, top, 1440, RowHeight}, ""});
        t.push_back({K::Label, "lblST2", i, "", {5280, top, 1320, RowHeight}, ""});
        t.push_back({K::Label, "lblST3", i, "", {6720, top, 1320, RowHeight}, ""});
    }

    // The totals.
    t.push_back(
        {K::Label, "lblTotalCaption", 1, "", {720, 5520, 1320, RowHeight}, "Offense Total"});
    t.push_back({K::Label, "lblOffenseTotal", NoIndex, "", {2040, 5520, 600, RowHeight}, ""});
    t.push_back(
        {K::Label, "lblTotalCaption", 2, "", {2760, 5520, 1440, RowHeight}, "DB/Defense Total"});
    t.push_back({K::Label, "lblDBTotal", NoIndex, "", {4200, 5520, 480, RowHeight}, ""});
    t.push_back({K::Label, "lblDefenseTotal", NoIndex, "", {4680, 5520, 480, RowHeight}, ""});

    // The specialists: places 1, 2, 3 and 8 in the left column, 4..7 in the right.
    const char* specialists[] = {"",           "Kickoffs",   "Punts",        "Fieldgoals",
                                 "KO Returns", "KO Returns", "Punt Returns", "Punt Returns",
                                 "Converts"};
    // The arrays are indexed by place, so index 0 is filler. Left places 1 to 3 take 6000, 6360
    // and 6720, and place 8 (Converts) takes 7080 below them. Places 4 to 7 fill 6000 to 7080 in
    // the right column.
    const int tops[] = {0, 6000, 6360, 6720, 6000, 6360, 6720, 7080, 7080};
    for (int i = 1; i <= 8; ++i) {
        // A left place puts its caption at 120 and its value at 1200. A right place uses 2760 and
        // 3840.
        const bool left = i <= 3 || i == 8;
        t.push_back({K::Label,
                     "lblST1Caption",
                     i,
                     "",
                     {left ? 120 : 2760, tops[i], 1080, RowHeight},
                     specialists[i]});
        t.push_back(
            {K::Label, "lblST1", i, "", {left ? 1200 : 3840, tops[i], 1440, RowHeight}, ""});
    }

    // The roster: three columns of 24 buttons.
    for (int i = 1; i <= 72; ++i) {
        // Button 25 gives column 1 and k 0, so it sits at left 9360 and top 120. Button 72 gives
        // column 2 and k 23, so it sits at 10560 and 5640.
        const int column = (i - 1) / 24, k = (i - 1) % 24;
        t.push_back({K::FlatButton,
                     "cmdNames",
                     i,
                     "",
                     {8160 + 1200 * column, 120 + 240 * k, 1200, 240},
                     ""});
    }

    t.push_back({K::Label, "lblHelp", NoIndex, "", {8400, 6000, 3135, 735}, LineupsHelpText});
    t.push_back({K::Button, "cmdSaveNew", NoIndex, "", {8880, 6960, 1215, 375}, "Save Team"});
    t.push_back({K::Button, "cmdExit", NoIndex, "", {10440, 6960, 1215, 375}, "E&xit"});
    return t;
}

} // namespace

// The static is built on the first call, and C++ makes that start-up run once even across threads.
// The returned reference lives as long as the program.
const std::vector<ControlSpec>& LineupsFormControls() {
    static const std::vector<ControlSpec> table = BuildTable();
    return table;
}

void ApplyLineupsFormDesign(QWidget* form) {
    using namespace platform;
    form->setFont(DesignFont("MS Sans Serif", 8.25, false));
    // Both frames get a sunken box, and the style sheet narrows the gap between each radio
    // indicator and its caption.
    for (const char* name : {"Frame1", "Frame2"}) {
        auto* frame = FindControl<QFrame>(form, name);
        frame->setFrameShape(QFrame::Box);
        frame->setFrameShadow(QFrame::Sunken);
        frame->setStyleSheet("QRadioButton { spacing: 2px; }");
    }
    for (int i = 1; i <= 4; ++i) {
        auto* heading = FindControl<QLabel>(form, "lblHeading", i);
        heading->setFont(DesignFont("MS Sans Serif", 8.25, true));
        heading->setWordWrap(true);
    }
    // The rating labels of all twelve places are centred both ways.
    for (int i = 1; i <= 12; ++i)
        for (const char* name : {"lblOffenseRating", "lblDefenseRating"})
            FindControl<QLabel>(form, name, i)->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    // The three totals are bold and right-aligned against the captions to their left.
    for (const char* name : {"lblOffenseTotal", "lblDBTotal", "lblDefenseTotal"}) {
        auto* total = FindControl<QLabel>(form, name);
        total->setFont(DesignFont("MS Sans Serif", 8.25, true));
        total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    // The help label is dark grey text on light green in a bold, wrapping, boxed label with a
    // 2-pixel margin.
    auto* help = FindControl<QLabel>(form, "lblHelp");
    SetBackColor(help, QColor(192, 255, 192));
    SetForeColor(help, QColor(64, 64, 64));
    help->setFont(DesignFont("MS Sans Serif", 8.25, true));
    help->setWordWrap(true);
    help->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    help->setFrameShape(QFrame::Box);
    help->setMargin(2);
}

} // namespace game_forms
