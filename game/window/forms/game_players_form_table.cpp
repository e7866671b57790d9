/*
 * Lays out the player form: a top line of name boxes and the Return button, two rows of positions
 * and ratings, one wide box, a left half of statistic groups and a right half of field goals by
 * distance followed by kicks and fumbles. A Builder gathers the ControlSpecs, numbers group and
 * caption labels from 1 in the order they are added, and records shaded boxes by control name.
 * Table() builds it once in a static, and PlayersFormControls and PlayersFormShadedBoxes return
 * parts of that one build. ApplyPlayersFormDesign walks the table to set fonts and shading, so it
 * runs after the form is built.
 */
#include "game/window/forms/game_players_form_table.h"

#include "common/player_record.h"

#include "platform/fonts.h"
#include "platform/widgets.h"

#include <QLabel>
#include <QLineEdit>

namespace game_forms {

using platform::ControlKind;
using platform::ControlName;
using platform::ControlSpec;
using platform::FindControl;
using platform::NoIndex;
using K = ControlKind;

namespace {

constexpr int BoxHeight = 285;
constexpr int CaptionHeight = 195;
constexpr int BoxWidth = 480;
// A box advances by its width plus BoxStep - BoxWidth = 30, so standard boxes sit 510 apart.
constexpr int BoxStep = 510;
// 195 for the caption plus 285 for the box plus 60 of gap makes 540.
constexpr int RowStep = 540; // a caption line and a box line

// A box of a row: its column caption, the control (a numeric field, a text field or a named
// display box), its width and whether it is shaded.
struct Box {
    const char* caption;
    const char* name; // "txtRecords", "txtNames" or a display box
    // A record field number for txtRecords, a name slot for txtNames, or NoIndex for a display
    // box.
    int index;
    bool shaded = false;
    int width = BoxWidth;
};
// A record box of the standard width, unshaded unless asked.
Box R(const char* caption, int field, bool shaded = false) {
    return {caption, "txtRecords", field, shaded};
}
// Display boxes are always shaded and carry no index.
Box Avg(const char* caption, const char* name) {
    return {caption, name, NoIndex, true};
}

struct Builder {
    std::vector<ControlSpec> table;
    std::vector<std::string> shaded;
    // The counters are incremented before each push, so the first group and the first caption get
    // index 1.
    int groups = 0, captions = 0;

    void Group(const char* caption, int left, int top, int width) {
        table.push_back(
            {K::Label, "lblGroup", ++groups, "", {left, top, width, BoxHeight}, caption});
    }
    void Caption(const char* caption, int left, int top, int width) {
        table.push_back(
            {K::Label, "lblCaption", ++captions, "", {left, top, width, CaptionHeight}, caption});
    }
    // Boxes from left, captions above them when withCaptions; returns the row's bottom.
    void Row(const std::vector<Box>& boxes, int left, int top, bool withCaptions = true) {
        // A row without captions puts its boxes at top itself.
        const int boxTop = withCaptions ? top + CaptionHeight : top;
        for (const Box& b : boxes) {
            // An empty caption adds no label, and the caption counter does not move.
            if (withCaptions && b.caption[0] != '\0')
                Caption(b.caption, left - 15, top, b.width + 30);
            table.push_back(
                {K::TextBox, b.name, b.index, "", {left, boxTop, b.width, BoxHeight}, ""});
            // The shaded list stores the same composed name that ApplyPlayersFormDesign later
            // looks up.
            if (b.shaded) shaded.push_back(ControlName(b.name, b.index));
            // A 480-wide box at 1200 moves the next one to 1710.
            left += b.width + (BoxStep - BoxWidth);
        }
    }
};

Builder BuildTable() {
    Builder t;
    constexpr int Left = 1200;     // the boxes of the left half and the top lines
    constexpr int GroupLeft = 100; // captions of the left groups
    constexpr int RightGroup = 6480;
    constexpr int Right = 7320;

    // The top line: the names and the way back.
    t.Row({{"First Name", "txtNames", 1, false, 1500},
           {"Last Name", "txtNames", 2, false, 1500},
           {"Nick Name", "txtNames", 9, false, 1500},
           {"ID", "txtNames", 10, false, 1200}},
          Left, 60);
    t.table.push_back(
        {K::Button, "cmdReturn", NoIndex, "", {8760, 150, 1935, 420}, "&Return to Lineups"});

    // The next row starts at 60 + 540 + 60 = 660.
    int top = 60 + RowStep + 60;
    // The group label sits at top + CaptionHeight, on the line of the boxes rather than the
    // captions.
    t.Group("Positions", GroupLeft, top + CaptionHeight, 1080);
    t.Row({{"", "txtNames", 3, false, 600},
           {"", "txtNames", 4, false, 600},
           {"", "txtNames", 6, false, 600},
           {"", "txtNames", 7, false, 600},
           {"", "txtNames", 8, false, 600},
           {"Games", "txtRecords", PF::Games, false, 510},
           {"Import Status", "txtRecords", PF::ImportStatus, false, 960},
           {"All Star", "txtRecords", PF::AllStar, false, 660},
           {"Type", "txtRecords", PF::PlayerType, false, 510}},
          Left, top);
    top += RowStep;
    t.Group("Ratings", GroupLeft, top + CaptionHeight, 1080);
    t.Row({{"", "txtRecords", 1, false, 600},
           {"", "txtRecords", 2, false, 600},
           {"", "txtRecords", 41, false, 600},
           {"", "txtRecords", 42, false, 600},
           {"", "txtRecords", 43, false, 600},
           {"Injury", "txtRecords", 36, false, 510},
           {"Dressed", "txtRecords", 101, false, 960},
           {"Years", "txtRecords", 106, false, 660},
           {"Platoon", "txtRecords", 108, false, 510}},
          Left, top);
    top += RowStep + 60;
    // A single 9420-wide name box with no caption. Only its box height and 120 of gap are added
    // below.
    t.Row({{"", "txtNames", 5, false, 9420}}, Left, top, false);
    top += BoxHeight + 120;

    // The left half.
    const int halves = top;
    // An empty group name adds only the row, as for the routes line under Receiving.
    auto left = [&](const char* group, const std::vector<Box>& boxes) {
        if (group[0] != '\0') t.Group(group, GroupLeft, top + CaptionHeight, 1080);
        t.Row(boxes, Left, top);
        top += RowStep;
    };
    left("Passing",
         {R("PA", 44), R("PC", 45), R("%", 3, true), R("Yds", 49), R("TD", 46), R("Int", 47),
          R("Int%", 4, true), R("Sacked", 48), R("Col", 5, true), R("Freq", 38, true)});
    left("Rushing",
         {R("Carries", 50), R("Yds", 51), Avg("Avg.", "txtRushAvg"), R("Long", 8), R("TD", 52),
          R("Freq", 98, true), R("In", 6, true), R("Out", 7, true), R("Block", 39)});
    left("Receiving", {R("Catches", 53), R("Yds", 54), Avg("Avg", "txtRecAvg"), R("Long", 16),
                       R("TD", 55), R("Freq", 40, true)});
    // Each route's caption stands over its own column: "Flag" over FlagColumn, "Post" over
    // PostColumn.
    left("", {R("Screen", 12, true), R("Dump", 11, true), R("Hook", 9, true), R("Out", 10, true),
              R("Flag", PF::FlagColumn, true), R("Post", PF::PostColumn, true),
              R("Streak", PF::StreakColumn, true)});
    left("KO Returns", {R("No.", 61), R("Yds", 62), Avg("Avg.", "txtAvgKOReturn"), R("Long", 21),
                        R("TD", 63), R("Column", 20, true)});
    left("Punt Returns", {R("No.", 64), R("Yds", 65), Avg("Avg.", "txtPuntRetAvg"), R("Long", 23),
                          R("TD", 66), R("Column", 22, true)});
    left("Interceptions", {R("No.", 67), R("Yds", 68), Avg("Avg.", "txtIntAvg"), R("Long", 26),
                           R("TD", 69), R("Rating", 24, true), R("Column", 25, true)});
    left("Fumble Ret", {R("No.", 58), R("Yds", 59), Avg("Avg.", "txtFumAvg"), R("Long", 19),
                        R("TD", 60), R("Column", 18, true)});
    left("Defense",
         {R("Sacks", 95), R("Yds", 96), R("Rating", 35, true), R("Tackles", 99), R("ST", 100)});

    // The right half: the field goals by distance, then the kicks and fumbles.
    top = halves;
    // This group label is placed on the caption line, not the box line, and labels the column
    // captions that follow.
    t.Group("Field Goals", RightGroup, top, 900); // reaches under the "Att" caption's margin
    const char* columns[] = {"Att", "Good", "%", "Long", "S"};
    // The five captions stand over the five possible columns of each band: attempts, good, rate
    // and, for Total only, Long and S.
    for (int c = 0; c < 5; ++c) t.Caption(columns[c], Right + BoxStep * c - 15, top, BoxWidth + 30);
    top += CaptionHeight + 60;
    struct Band {
        const char* caption;
        int att, good, rate;
    };
    // Each band gives its attempts, good and rate record fields. Only the rate box is shaded.
    const Band bands[] = {{"<20", 72, 73, 28},     {"20-29", 74, 75, 29}, {"30-39", 76, 77, 30},
                          {"40-49", 78, 79, 31},   {"50+", 80, 81, 32},   {"Total", 103, 104, 102},
                          {"Converts", 70, 71, 27}};
    for (const Band& b : bands) {
        t.Group(b.caption, RightGroup, top, 840);
        std::vector<Box> boxes = {R("", b.att), R("", b.good), R("", b.rate, true)};
        // Only the Total band (attempts field 103) fills the Long and S columns, with fields 82
        // and 83.
        if (b.att == 103) {
            boxes.push_back(R("", 82));
            boxes.push_back(R("", 83));
        }
        t.Row(boxes, Right, top, false);
        // Bands are captionless and stack 285 + 30 = 315 apart.
        top += BoxHeight + 30;
    }
    top += 30;
    auto right = [&](const char* group, const std::vector<Box>& boxes) {
        t.Group(group, RightGroup, top + CaptionHeight, 840);
        t.Row(boxes, Right, top);
        top += RowStep;
    };
    right("Kickoffs", {R("No.", 91), R("Yds", 92), Avg("Avg.", "txtKOAvg"), R("Long", 93),
                       R("S", 94), R("Column", 34, true)});
    right("Punts", {R("No.", 84), R("Yds", 85), Avg("Avg.", "txtPuntAvg"), R("Long.", 86),
                    R("S", 87), R("Column", 33, true)});
    right("Missed FG", {R("No.", 88), R("Yds", 89), Avg("Avg.", "txtAvgMissedFG"), R("Long", 90)});
    right("Fumbles", {R("No.", 56), R("Lost", 57), Avg("Handled", "txtHandled"), R("%", 17, true)});
    return t;
}

// Both accessors read this one static Builder, so the controls and the shaded names always come
// from the same build.
const Builder& Table() {
    static const Builder table = BuildTable();
    return table;
}

} // namespace

const std::vector<ControlSpec>& PlayersFormControls() {
    return Table().table;
}

const std::vector<std::string>& PlayersFormShadedBoxes() {
    return Table().shaded;
}

void ApplyPlayersFormDesign(QWidget* form) {
    using namespace platform;
    form->setFont(DesignFont("MS Sans Serif", 8.25, false));
    for (const ControlSpec& spec : PlayersFormControls()) {
        // Column captions are small and bottom-aligned so they sit just above their boxes.
        if (spec.name == "lblCaption") {
            auto* caption = FindControl<QLabel>(form, spec.name, spec.index);
            caption->setFont(DesignFont("MS Sans Serif", 6.75, false));
            caption->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        } else if (spec.name == "lblGroup") {
            FindControl<QLabel>(form, spec.name, spec.index)
                ->setFont(DesignFont("MS Sans Serif", 8.25, true));
        } else if (spec.kind == K::TextBox) {
            auto* box = FindControl<QLineEdit>(form, spec.name, spec.index);
            box->setFont(DesignFont("MS Sans Serif", 8.25, false));
            // Zero text margins leave the narrow boxes their whole width for digits.
            box->setTextMargins(0, 0, 0, 0);
        }
    }
    // Every shaded box gets a light red background.
    for (const std::string& name : PlayersFormShadedBoxes())
        SetBackColor(FindControl(form, name), QColor(255, 192, 192));
}

} // namespace game_forms
