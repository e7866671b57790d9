/*
 * Builds the player form's control table in code and gives the created controls their look.
 * BuildTable lays out, in twips, the top block of name, position and rating boxes, the ten type
 * options in Frame1, thirteen rows of captioned sections and the field-goal grid. Each numeric box
 * is a txtRecords control whose index is its field number, while the display boxes are named text
 * boxes with no index. The table is built once and cached by PlayerEditorFormControls.
 * ApplyPlayerEditorFormDesign must run after the form was built from that table, since it finds
 * the controls by name and index to colour, condense and link them.
 */
#include "manager/forms/player_editor_form_table.h"

#include "platform/widgets.h"

#include <QCheckBox>
#include <QColor>
#include <QFont>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <set>

namespace manager_forms {

using platform::ControlKind;
using platform::ControlSpec;
using platform::FindControl;
using platform::NoIndex;
using K = ControlKind;

namespace {

// Default sizes in twips: a box 400 wide and 285 high, a caption 240 high.
constexpr int BoxWidth = 400;
constexpr int BoxHeight = 285;
constexpr int CaptionHeight = 240;

// One box of a section: the caption over it, and either a numeric field (txtRecords) or a
// display box.
struct Column {
    const char* caption;
    int field; // 1..108, or 0 for a display box
    // The box's own name when field is 0; empty for a numeric box.
    const char* display;
    // The left edge of the box in twips; its column caption is placed from it.
    int x;
    // Most boxes take the default width; wider ones give theirs, such as 505 for the passing Yds
    // box.
    int width = BoxWidth;
};

// The section caption is drawn on the box row at captionX; captionY is the row of column captions,
// 240 above boxY in every section here, which is exactly one caption height.
struct Section {
    const char* caption;
    int captionX;
    int captionY;
    int boxY;
    std::vector<Column> columns;
};

// Indexed by type 0..9, the same index as the optType controls.
const char* const TypeCaptions[] = {"Lineman",   "FB/Blocker", "Possession", "Tailback", "Spedster",
                                    "Pocket QB", "Big TE",     "Mobile QB",  "DB",       "Kicker"};
// The place of each type button in its frame: column 0 left, 1 right; row 0..4.
const int TypeColumn[] = {1, 0, 1, 0, 0, 0, 1, 0, 1, 1};
// Each of the ten cells of the 2 by 5 grid holds one type: type 5, "Pocket QB", is column 0 row 0,
// the top left, and type 0, "Lineman", is column 1 row 2.
const int TypeRow[] = {2, 2, 1, 3, 4, 0, 0, 1, 3, 4};

// Built anew on each call; BuildTable calls it once.
std::vector<Section> Sections() {
    return {
        {"&Passing",
         120,
         1800,
         2040,
         {{"PA", 44, "", 1200},
          {"PC", 45, "", 1680},
          {"%", 3, "", 2160, 505},
          {"Yds", 49, "", 2760, 505},
          {"TD", 46, "", 3360},
          {"Int", 47, "", 3840},
          {"Int%", 4, "", 4320},
          {"Sacked", 48, "", 4920},
          {"Col", 5, "", 5400},
          {"Freq", 38, "", 5880}}},
        {"R&ushing",
         120,
         2400,
         2640,
         {{"Carries", 50, "", 1200},
          {"Yds", 51, "", 1680, 645},
          {"Avg.", 0, "txtRushAvg", 2400},
          {"Long", 8, "", 2880},
          {"TD", 52, "", 3360},
          {"Freq", 98, "", 3840},
          {"In", 6, "", 4320},
          {"Out", 7, "", 4800},
          {"Block", 39, "", 5280}}},
        {"R&eceiving",
         120,
         3000,
         3240,
         {{"Catches", 53, "", 1200},
          {"Yds", 54, "", 1680, 645},
          {"Avg", 0, "txtRecAvg", 2520},
          {"Long", 16, "", 3000},
          {"TD", 55, "", 3480},
          {"Freq", 40, "", 4080},
          {"", 0, "txtSR", 4680, 495}}},
        {"",
         120,
         3600,
         3840,
         {{"Screen", 12, "", 1200},
          {"Dump", 11, "", 1680},
          {"Hook", 9, "", 2160},
          {"Out", 10, "", 2640},
          {"Flag", 13, "", 3120},
          {"Post", 14, "", 3600},
          {"Streak", 15, "", 4080}}},
        {"KO Returns",
         120,
         4200,
         4440,
         {{"No.", 61, "", 1200},
          {"Yds", 62, "", 1680},
          {"Avg.", 0, "txtAvgKOReturn", 2160},
          {"Long", 21, "", 2640},
          {"TD", 63, "", 3120},
          {"Column", 20, "", 3600}}},
        {"Punt Returns",
         0,
         4800,
         5040,
         {{"No.", 64, "", 1200},
          {"Yds", 65, "", 1680},
          {"Avg.", 0, "txtPuntRetAvg", 2160},
          {"Long", 23, "", 2640},
          {"TD", 66, "", 3120},
          {"Column", 22, "", 3600}}},
        {"&Interceptions",
         120,
         5400,
         5640,
         {{"No.", 67, "", 1080},
          {"Yds", 68, "", 1560},
          {"Avg.", 0, "txtIntAvg", 2040},
          {"Long", 26, "", 2520},
          {"TD", 69, "", 3000},
          {"Rating", 24, "", 3480},
          {"Column", 25, "", 3960}}},
        {"F&umble Ret",
         0,
         6000,
         6240,
         {{"No.", 58, "", 960},
          {"Yds", 59, "", 1440},
          {"Avg.", 0, "txtFumAvg", 1920},
          {"Long", 19, "", 2400},
          {"TD", 60, "", 2880},
          {"Column", 18, "", 3360}}},
        {"&Defense",
         0,
         6600,
         6840,
         {{"Sacks", 95, "", 1080},
          {"Yds", 96, "", 1560},
          {"Rating", 35, "", 2040},
          {"Tackles", 99, "", 2760},
          {"ST", 100, "", 3360}}},
        {"Kickoffs",
         6720,
         4800,
         5040,
         {{"No.", 91, "", 7680},
          {"Yds", 92, "", 8160, 645},
          {"Avg.", 0, "txtKOAvg", 9000},
          {"Long", 93, "", 9480},
          {"S", 94, "", 9960},
          {"Column", 34, "", 10440}}},
        {"Punts",
         6840,
         5400,
         5640,
         {{"No.", 84, "", 7680},
          {"Yds", 85, "", 8160, 645},
          {"Avg.", 0, "txtPuntAvg", 9000},
          {"Long.", 86, "", 9480},
          {"S", 87, "", 9960},
          {"Column", 33, "", 10440}}},
        {"Missed FG",
         6840,
         6000,
         6240,
         {{"No.", 88, "", 7680},
          {"Yds", 89, "", 8160},
          {"Avg.", 0, "txtAvgMissedFG", 8640},
          {"Long", 90, "", 9120}}},
        {"&Fumbles",
         6840,
         6840,
         7080,
         {{"No.", 56, "", 7680},
          {"Lost", 57, "", 8280},
          {"Handled", 0, "txtHandled", 8880},
          {"%", 17, "", 9600, 1125}}},
    };
}

// Label indices count up from 1 over the plain captions in the order they are made, and lblCaption
// indices count the column captions separately, so moving a call renumbers the labels after it.
std::vector<ControlSpec> BuildTable() {
    std::vector<ControlSpec> t;
    int label = 0, column = 0;
    auto caption = [&](int x, int y, int width, const std::string& text) {
        // Every caption is the next Label, CaptionHeight high; the text keeps any '&' that marks
        // an access key.
        t.push_back({K::Label, "Label", ++label, "", {x, y, width, CaptionHeight}, text});
    };
    auto record = [&](int field, int x, int y, int width = BoxWidth) {
        t.push_back({K::TextBox, "txtRecords", field, "", {x, y, width, BoxHeight}, ""});
    };
    auto names = [&](int field, int x, int y, int width) {
        t.push_back({K::TextBox, "txtNames", field, "", {x, y, width, BoxHeight}, ""});
    };

    // The top block: captions left of their boxes.
    caption(120, 120, 840, "First Name");
    // The ten txtNames fields are all placed: 1, 2, 9 and 10 for the names and ID here, 3, 4, 6, 7
    // and 8 for the positions, and 5 for the long box below.
    names(1, 960, 120, 1215);
    caption(2400, 120, 840, "Last Name");
    names(2, 3240, 120, 1215);
    caption(4680, 120, 960, "Nick Name");
    names(9, 5640, 120, 1215);
    caption(6960, 120, 240, "ID");
    names(10, 7200, 120, 1215);

    caption(120, 600, 840, "Positions");
    const int fiveX[] = {960, 1440, 1920, 2400, 2880};
    const int positionFields[] = {3, 4, 6, 7, 8};
    // Five narrow boxes 450 wide, set 480 apart; the ratings below use the same x places, so the
    // two rows line up.
    for (int k = 0; k < 5; ++k) names(positionFields[k], fiveX[k], 600, 450);
    caption(3480, 600, 720, "&Games");
    record(97, 4200, 600);
    caption(4680, 600, 960, "Import Status");
    record(37, 5640, 600);
    caption(6120, 600, 600, "All Star");
    record(105, 6720, 600);
    caption(7440, 600, 600, "Type");
    record(107, 8040, 600);

    caption(120, 960, 840, "Ratings");
    const int ratingFields[] = {1, 2, 41, 42, 43};
    for (int k = 0; k < 5; ++k) record(ratingFields[k], fiveX[k], 960, 450);
    caption(3480, 960, 720, "Injury");
    record(36, 4200, 960);
    caption(4680, 960, 960, "Dressed");
    record(101, 5640, 960);
    caption(6120, 960, 600, "&Years");
    record(106, 6720, 960);
    caption(7320, 960, 720, "Platoon");
    record(108, 8040, 960);

    // Below the third row's boxes, above the summary line.
    t.push_back({K::CheckBox, "chkRatings", NoIndex, "", {360, 1245, 255, 195}, ""});
    t.push_back({K::CheckBox, "chkInjury", NoIndex, "", {3600, 1245, 990, 195}, "Check1"});
    // txtNames 5 runs across nearly the whole form, 10215 twips from x 240.
    names(5, 240, 1440, 10215);

    // The type buttons in their frame.
    t.push_back({K::Frame, "Frame1", NoIndex, "", {8520, 0, 2415, 1335}, ""});
    // Places are inside Frame1: column 1 starts at 1320 and is 1080 wide, column 0 at 120 and 1200
    // wide; row r is at 120 + 240 * r, so row 4 sits at 1080 and ends at 1320, within the frame's
    // height of 1335.
    for (int k = 0; k <= 9; ++k)
        t.push_back(
            {K::OptionButton,
             "optType",
             k,
             "Frame1",
             {TypeColumn[k] ? 1320 : 120, 120 + 240 * TypeRow[k], TypeColumn[k] ? 1080 : 1200, 240},
             TypeCaptions[k]});

    // The sections: a caption on the box row, column captions over the boxes.
    for (const Section& s : Sections()) {
        // An empty caption, as in the route row, makes no section label.
        if (*s.caption) caption(s.captionX, s.boxY, 1080, s.caption);
        // For example the passing "%" box at x 2160, 505 wide, gets a caption from 2040 that is
        // 745 wide.
        for (const Column& c : s.columns) {
            // Centred over its box and a little wider: neighbouring captions stand close.
            if (*c.caption)
                t.push_back({K::Label,
                             "lblCaption",
                             ++column,
                             "",
                             {c.x - 120, s.captionY, c.width + 240, CaptionHeight},
                             c.caption});
            // A field of 0 marks a display box, created under its own name with no index, so it is
            // found by name alone.
            if (c.field)
                record(c.field, c.x, s.boxY, c.width);
            else
                t.push_back(
                    {K::TextBox, c.display, NoIndex, "", {c.x, s.boxY, c.width, BoxHeight}, ""});
        }
    }

    // Field goals: a row per distance, the total, the longest and the singles.
    caption(6720, 1800, 960, "Field Goals");
    caption(7800, 1800, 360, "Att");
    caption(8160, 1800, 480, "Good");
    caption(8880, 1800, 240, "%");
    const char* const distances[] = {"<20", "20-29", "30-39", "40-49", "50+", "Total"};
    // Each row holds attempts, made and percent fields; the percent fields 28..32 and 102 are
    // among the derived fields and are coloured pale red.
    const int distanceFields[6][3] = {{72, 73, 28}, {74, 75, 29}, {76, 77, 30},
                                      {78, 79, 31}, {80, 81, 32}, {103, 104, 102}};
    for (int d = 0; d < 6; ++d) {
        // Rows are 360 apart: "<20" at 2040 and "Total" at 2040 + 5 * 360 = 3840, the same row as
        // the Long and S boxes.
        const int y = 2040 + 360 * d;
        caption(6720, y, 960, distances[d]);
        record(distanceFields[d][0], 7680, y);
        record(distanceFields[d][1], 8160, y);
        record(distanceFields[d][2], 8640, y);
    }
    caption(9120, 3600, 480, "Long");
    caption(9720, 3600, 240, "S");
    record(82, 9120, 3840);
    record(83, 9600, 3840);
    t.push_back({K::CheckBox, "chkFG", NoIndex, "", {9360, 2040, 1335, 375}, "Use Subtotals"});

    caption(6720, 4320, 960, "Converts");
    record(70, 7680, 4320);
    record(71, 8160, 4320);
    record(27, 8640, 4320);

    t.push_back(
        {K::Button, "cmdReturn", NoIndex, "", {8520, 7560, 975, 495}, "&Return to Lineups"});
    t.push_back({K::Button, "cmdCalculate", NoIndex, "", {9720, 7560, 975, 495}, "&Calculate"});
    return t;
}

// The fields whose boxes are pale red: the values the calculation derives.
bool IsDerived(int field) {
    // Built on the first call from the listed fields plus the ranges 9..15 and 27..35: field 3,
    // the passing "%", is derived, while field 44, PA, is not and stays white.
    static const std::set<int> derived = [] {
        std::set<int> d = {3, 4, 5, 6, 7, 17, 18, 20, 22, 24, 25, 38, 40, 98, 102};
        for (int f = 9; f <= 15; ++f) d.insert(f);
        for (int f = 27; f <= 35; ++f) d.insert(f);
        return d;
    }();
    return derived.count(field) > 0;
}

// The Base role, the background of the text area, is changed on a copy of the box's palette, and
// the copy is then set back on the box.
void SetBoxColor(QLineEdit* box, const QColor& color) {
    QPalette p = box->palette();
    p.setColor(QPalette::Base, color);
    box->setPalette(p);
}

} // namespace

const std::vector<ControlSpec>& PlayerEditorFormControls() {
    // Built on the first call and kept; every later call returns the same table.
    static const std::vector<ControlSpec> table = BuildTable();
    return table;
}

const std::vector<std::string>& PlayerDisplayBoxNames() {
    static const std::vector<std::string> names = {
        "txtRushAvg", "txtRecAvg",  "txtAvgKOReturn", "txtPuntRetAvg", "txtIntAvg", "txtFumAvg",
        "txtKOAvg",   "txtPuntAvg", "txtAvgMissedFG", "txtHandled",    "txtSR"};
    return names;
}

void ApplyPlayerEditorFormDesign(QWidget* form) {
    const QColor paleRed(255, 192, 192), paleGreen(192, 255, 192);
    // Each of the fields 1..108 is expected to have a txtRecords box in the table, since the
    // result of FindControl is used without a check.
    for (int field = 1; field <= 108; ++field)
        SetBoxColor(FindControl<QLineEdit>(form, "txtRecords", field),
                    IsDerived(field) ? paleRed : QColor(Qt::white));
    for (int i = 1; i <= 10; ++i)
        SetBoxColor(FindControl<QLineEdit>(form, "txtNames", i), Qt::white);
    // txtSR alone is pale green; the other display boxes are pale red.
    for (const std::string& name : PlayerDisplayBoxNames())
        SetBoxColor(FindControl<QLineEdit>(form, name), name == "txtSR" ? paleGreen : paleRed);

    for (QLabel* label : form->findChildren<QLabel*>()) {
        // Only the column captions are centred and condensed here; section and row captions are
        // condensed below only if their text does not fit.
        if (!label->objectName().startsWith("lblCaption")) continue;
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        QFont font = label->font();
        font.setStretch(QFont::SemiCondensed);
        label->setFont(font);
    }
    // A style sheet set on the form reaches every radio button inside it, that is, the ten type
    // options.
    form->setStyleSheet("QRadioButton { spacing: 2px; }");
    // The longest type caption ("Possession") fills its column up to the frame's border, and
    // a caption wider than its place ("Import Status") runs under the box beside it: these
    // are set semi-condensed, as the column captions are.
    auto condense = [](QWidget* control) {
        QFont font = control->font();
        font.setStretch(QFont::SemiCondensed);
        control->setFont(font);
    };
    for (int k = 0; k <= 9; ++k) condense(FindControl(form, "optType", k));
    // The text is measured without '&', which only marks the access key; a label whose text is
    // wider than its own width is condensed, while labels that wrap are left as they are.
    for (QLabel* label : form->findChildren<QLabel*>())
        if (!label->wordWrap() &&
            label->fontMetrics().horizontalAdvance(label->text().remove('&')) > label->width())
            condense(label);

    // A section caption's access key moves the focus to the section's first box.
    const std::pair<const char*, std::pair<const char*, int>> buddies[] = {
        {"&Games", {"txtRecords", 97}},      {"&Years", {"txtRecords", 106}},
        {"&Passing", {"txtRecords", 44}},    {"R&ushing", {"txtRecords", 50}},
        {"R&eceiving", {"txtRecords", 53}},  {"&Interceptions", {"txtRecords", 67}},
        {"F&umble Ret", {"txtRecords", 58}}, {"&Defense", {"txtRecords", 95}},
        {"&Fumbles", {"txtRecords", 56}}};
    // Labels are matched by their exact text, ampersand included, and set to plain text before the
    // buddy is given.
    for (QLabel* label : form->findChildren<QLabel*>()) {
        for (const auto& [caption, box] : buddies) {
            if (label->text() != caption) continue;
            label->setTextFormat(Qt::PlainText);
            // For example "&Passing" is linked to txtRecords 44, the PA box, first in the passing
            // row, and "&Games" to the box beside it, field 97.
            label->setBuddy(FindControl(form, box.first, box.second));
        }
    }
}

} // namespace manager_forms
