/*
 * Builds the main window's design as data and then styles the built form. BuildTable lists every
 * control with its kind, name, index, container, rectangle and caption, and MainWindowMenus lists
 * the menu items with their parents; both are built once on first call and then returned as the
 * same static object. The two name lists give, in ControlName form, the controls and menu items
 * that the window operations change during play. ApplyMainWindowDesign looks each control up by
 * the table's names, so it must run after the form has been built from MainWindowControls, as the
 * MainWindow constructor does.
 */
#include "game/window/forms/main_window_table.h"

#include "platform/fonts.h"
#include "platform/widgets.h"

#include <QAbstractButton>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

#include <algorithm>

namespace game_forms {

using platform::ControlKind;
using platform::ControlSpec;
using platform::FindControl;
using platform::NoIndex;
using K = ControlKind;

namespace {

// Indexed by the rushing button's index minus one, so the 8 captions match buttons 1..8; button 7
// shows "Sweep" again.
const char* const RunCaptions[] = {"Sweep", "LT", "LG", "Middle", "RG", "RT", "Sweep", "Draw"};
// Indexed directly by the pass button's index, which starts at 0, so the 14 captions match buttons
// 0..13.
const char* const PassCaptions[] = {"Screen", "Screen", "Dump",   "Dump",  "Hook",
                                    "Out",    "Out",    "Post",   "Post",  "Flag",
                                    "Flag",   "Streak", "Streak", "Option"};

// Rectangles are {left, top, width, height} in twips; the bar's 15000 width matches the minimum
// resizeEvent gives it.
std::vector<ControlSpec> BuildTable() {
    // An index names a control, not its place: cmdOPlay 4 "&Kick" stands third and 3 "K&neel"
    // fourth, and optDPlay 7 and 8 sit in the left column under 1 and 2.
    std::vector<ControlSpec> t = {
        // The scoreboard bar.
        {K::Frame, "Frame1", NoIndex, "", {0, 0, 15000, 1335}, ""},
        {K::Label,
         "lblVisitorName",
         NoIndex,
         "Frame1",
         {120, 120, 1800, 240},
         "Visiing Teamr Name"},
        {K::Label, "lblHomeName", NoIndex, "Frame1", {120, 320, 1800, 240}, "Home Team Name"},
        {K::Label, "VPtsLabel", NoIndex, "Frame1", {1680, 120, 285, 240}, "0"},
        {K::Label, "HPtsLabel", NoIndex, "Frame1", {1680, 320, 285, 240}, "0"},
        {K::Label, "QuarterLabel", NoIndex, "Frame1", {2160, 120, 735, 240}, "Quarter"},
        {K::Label, "QuarterValLabel", NoIndex, "Frame1", {2400, 360, 210, 240}, "1"},
        {K::Label, "TimeValLabel", NoIndex, "Frame1", {2040, 720, 600, 330}, "0:00"},
        {K::Label, "DownLabel", NoIndex, "Frame1", {120, 660, 465, 240}, "Down"},
        {K::Label, "DownValLabel", NoIndex, "Frame1", {1320, 660, 120, 240}, "1"},
        {K::Label, "FDLabel", NoIndex, "Frame1", {120, 870, 930, 240}, "Yds To FD"},
        {K::Label, "YdsToFDValLabel", NoIndex, "Frame1", {1200, 870, 180, 240}, "10"},
        {K::Label, "BallOnLabel", NoIndex, "Frame1", {120, 1080, 750, 240}, "Ball On:"},
        {K::Label, "BallOnValLabel", NoIndex, "Frame1", {1200, 1080, 180, 225}, "55"},
        {K::Label, "lblPlayResult", NoIndex, "Frame1", {2880, 120, 6735, 1140}, ""},
        {K::Image, "Image1", NoIndex, "Frame1", {9720, 0, 1260, 1140}, ""},
        {K::Label, "Label2", NoIndex, "Frame1", {10920, 120, 480, 195}, "Comp"},
        {K::Label, "Label3", NoIndex, "Frame1", {10920, 360, 480, 195}, "Int"},
        {K::Label, "Label4", NoIndex, "Frame1", {10920, 600, 480, 195}, "Sack"},
        {K::Label, "Label5", NoIndex, "Frame1", {10920, 840, 480, 195}, "Col"},
        {K::Label, "lblComp", NoIndex, "Frame1", {11520, 120, 345, 195}, ""},
        {K::Label, "lblInt", NoIndex, "Frame1", {11520, 360, 345, 195}, ""},
        {K::Label, "lblSack", NoIndex, "Frame1", {11520, 600, 345, 195}, ""},
        {K::Label, "lblColumn", NoIndex, "Frame1", {11520, 840, 345, 195}, ""},
        // The field and the teams.
        {K::PictureBox, "Field", NoIndex, "", {1560, 1440, 9000, 720}, ""},
        {K::Image, "VisImage", NoIndex, "", {0, 1560, 1200, 840}, ""},
        {K::Image, "HomeImage", NoIndex, "", {10920, 1560, 1080, 840}, ""},
        {K::Label, "lblVisRating", NoIndex, "", {1320, 1680, 345, 240}, ""},
        {K::Label, "lblHomeRating", NoIndex, "", {10680, 1680, 345, 240}, ""},
        // The offence panel. Option buttons and check boxes are 240 high (the design's 200 would
        // cut the bottom of their marks); each row is 240 apart, so none overlaps another.
        {K::Frame, "fraOffense1", NoIndex, "", {960, 2520, 5520, 1080}, ""},
        {K::Label, "Label1", NoIndex, "fraOffense1", {0, 120, 975, 255}, "Receivers"},
        {K::OptionButton, "optReceivers", 1, "fraOffense1", {960, 120, 400, 240}, "3"},
        {K::OptionButton, "optReceivers", 2, "fraOffense1", {1440, 120, 375, 240}, "4"},
        {K::OptionButton, "optReceivers", 3, "fraOffense1", {1920, 120, 400, 240}, "5"},
        {K::OptionButton, "optReceivers", 4, "fraOffense1", {2400, 120, 400, 240}, "6"},
        {K::CheckBox, "chkShotgun", NoIndex, "fraOffense1", {3120, 120, 1215, 240}, "Shotgun"},
        {K::CheckBox, "chkHurryUp", NoIndex, "fraOffense1", {4320, 120, 1200, 240}, "Hurry Up"},
        {K::Button, "cmdOPlay", 1, "fraOffense1", {240, 600, 960, 400}, "&Run"},
        {K::Button, "cmdOPlay", 2, "fraOffense1", {1680, 600, 960, 400}, "&Pass"},
        {K::Button, "cmdOPlay", 4, "fraOffense1", {3000, 600, 960, 400}, "&Kick"},
        {K::Button, "cmdOPlay", 3, "fraOffense1", {4320, 600, 960, 400}, "K&neel"},
        // The "Choose Option" frame. The option buttons are 240 high (the design's 250 would
        // reach 10 twips below the frame).
        {K::Frame, "fraOptions", NoIndex, "", {6120, 2400, 3015, 1080}, "Choose Option"},
        {K::OptionButton, "optOffense", 1, "fraOptions", {120, 120, 1800, 240}, "Option 1"},
        {K::OptionButton, "optOffense", 2, "fraOptions", {120, 480, 1800, 240}, "Option 2"},
        {K::OptionButton, "optOffense", 3, "fraOptions", {120, 840, 1800, 240}, "Option 3"},
        {K::Button, "cmdOK", NoIndex, "fraOptions", {1920, 240, 960, 400}, "OK"},
        // The defence panels.
        {K::Frame, "fraDefense1", NoIndex, "", {7800, 3840, 2880, 1200}, "Frame2"},
        {K::OptionButton, "optDPlay", 1, "fraDefense1", {120, 0, 1545, 240}, "Run"},
        {K::OptionButton, "optDPlay", 2, "fraDefense1", {120, 240, 1545, 240}, "Pass/No Blitz"},
        {K::OptionButton, "optDPlay", 7, "fraDefense1", {120, 480, 1545, 240}, "Prevent"},
        {K::OptionButton, "optDPlay", 8, "fraDefense1", {120, 720, 1545, 240}, "Kick"},
        {K::OptionButton, "optDPlay", 3, "fraDefense1", {1680, 0, 1080, 240}, "Blitz 1"},
        {K::OptionButton, "optDPlay", 4, "fraDefense1", {1680, 240, 1080, 240}, "Blitz 2"},
        {K::OptionButton, "optDPlay", 5, "fraDefense1", {1680, 480, 1080, 240}, "Blitz 3"},
        {K::OptionButton, "optDPlay", 6, "fraDefense1", {1680, 720, 1080, 240}, "Blitz 4"},
        {K::Frame, "fraDefense2", NoIndex, "", {10680, 2640, 960, 480}, "Formation"},
        {K::OptionButton, "optZone", 1, "fraDefense2", {120, 0, 840, 240}, "Man"},
        {K::OptionButton, "optZone", 2, "fraDefense2", {120, 240, 840, 240}, "Zone"},
        {K::Frame, "fraDefense3", NoIndex, "", {9720, 2640, 960, 1080}, "Allignment"},
        {K::OptionButton, "optFormation", 1, "fraDefense3", {0, 0, 960, 240}, "4-3-5"},
        {K::OptionButton, "optFormation", 2, "fraDefense3", {0, 240, 960, 240}, "4-2-6"},
        {K::OptionButton, "optFormation", 3, "fraDefense3", {0, 480, 960, 240}, "3-4-5"},
        {K::OptionButton, "optFormation", 4, "fraDefense3", {0, 720, 960, 240}, "3-3-6"},
        {K::Button, "cmdDefense", NoIndex, "", {9360, 5640, 855, 480}, "O&K"},
    };
    // The play buttons, placed by the player labels' clicks; the pass buttons' design column
    // stands beside the run buttons.
    for (int i = 1; i <= 8; ++i)
        t.push_back({K::FlatButton,
                     "RushingPlayButton",
                     i,
                     "",
                     {3120, 4080 + 240 * (i - 1), 720, 240},
                     RunCaptions[i - 1]});
    // The only 0-based group. Button i's top is 4080 + 240*i: button 0 at 4080, button 13 at 7200.
    // The rushing column above puts button 8 at 4080 + 240*7 = 5760.
    for (int i = 0; i <= 13; ++i)
        t.push_back({K::FlatButton,
                     "PassPlayButton",
                     i,
                     "",
                     {3960, 4080 + 240 * i, 600, 240},
                     PassCaptions[i]});
    // The player labels of the formation diagram.
    for (int i = 1; i <= 12; ++i)
        t.push_back(
            {K::Label, "lblVisButton", i, "", {1680, 4080 + 240 * (i - 1), 1200, 240}, "Visitors"});
    // Same rows as the visitors' labels (tops 4080 to 6720) but in the column at 6240 instead of
    // 1680; HidePlayerLabels hides indexes 1..12 of both groups.
    for (int i = 1; i <= 12; ++i)
        t.push_back({K::Label,
                     "lblHomeButton",
                     i,
                     "",
                     {6240, 4080 + 240 * (i - 1), 1200, 240},
                     "Home Team"});
    return t;
}

} // namespace

// Built once, on first use; every later call, including each lookup that ApplyMainWindowDesign
// makes, reads the same vector.
const std::vector<ControlSpec>& MainWindowControls() {
    static const std::vector<ControlSpec> table = BuildTable();
    return table;
}

// Each entry is {parent, name, caption}, with "" as the parent of a top-level menu, and each
// parent is listed before its items. The '&' marks the Alt letter, so "&Options" takes Alt+O, and
// S&elect Season and E&xit take Alt+E and Alt+X.
const std::vector<platform::MenuSpec>& MainWindowMenus() {
    static const std::vector<platform::MenuSpec> menus = {
        {"", "mnuGame", "&Game"},
        {"mnuGame", "mnuSelectSeason", "S&elect Season"},
        {"mnuGame", "mnuNewGame", "&New Game"},
        {"mnuGame", "mnuOpenGame", "&Open Game"},
        {"mnuGame", "mnuSaveGame", "&Save Game"},
        {"mnuGame", "sep4", "-"},
        {"mnuGame", "mnuAutoSeason", "&Auto Season"},
        {"mnuGame", "sep5", "-"},
        {"mnuGame", "mnuExit", "E&xit"},
        {"", "Lineups", "&Lineups"},
        {"Lineups", "VisLineup", "&Visitors Lineup"},
        {"Lineups", "HomeLineup", "&Home Lineup"},
        {"", "Statistics", "&Statistics"},
        {"Statistics", "VisStats", "&Visitor Statistics"},
        {"Statistics", "HomeStats", "&Home Statistics"},
        {"Statistics", "mnuSummary", "G&ame Summary"},
        {"Statistics", "sep6", "-"},
        {"Statistics", "mnuPrint", "Print Game Stats / Summary"},
        {"Statistics", "sep1", "-"},
        {"Statistics", "mnuUpdateStats", "&Update Statistics"},
        {"Statistics", "sep2", "-"},
        {"Statistics", "mnuStandings", "&Standings"},
        {"Statistics", "mnuLeaders", "&Leaders"},
        {"Statistics", "mnuCummStats", "Team &Cumulative Statistics"},
        {"", "mnuOptions", "&Options"},
        {"mnuOptions", "mnuGameOptions", "&Game Options"},
        {"mnuOptions", "mnuTest", "&Test / Setup"},
    };
    return menus;
}

// Indexed controls appear as ControlName gives them, for example "optOffense(1)"; the loop adds
// lblVisButton and lblHomeButton 1..12, for 15 + 24 = 39 names in all.
const std::vector<std::string>& ControlsTheEngineSets() {
    // The lambda runs once, so the names added by the loop are built only on the first call.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n = {
            "optOffense(1)", "optOffense(2)", "optOffense(3)", "fraOptions",    "cmdOK",
            "lblComp",       "lblInt",        "lblSack",       "lblColumn",     "chkHurryUp",
            "Image1",        "VisImage",      "HomeImage",     "lblPlayResult", "Field"};
        for (int i = 1; i <= 12; ++i) {
            n.push_back(platform::ControlName("lblVisButton", i));
            n.push_back(platform::ControlName("lblHomeButton", i));
        }
        return n;
    }();
    return names;
}

// The six menu items in the list; EndGameOnScreen disables these plus mnuTest and mnuGameOptions.
const std::vector<std::string>& MenuItemsTheEngineSets() {
    static const std::vector<std::string> names = {"mnuSaveGame",    "VisStats",  "HomeStats",
                                                   "mnuUpdateStats", "VisLineup", "HomeLineup"};
    return names;
}

namespace {

// RGB colours of the design: the form's background, the scoreboard bar, the ball-on box, the play
// buttons and the field.
const QColor FormGreen(192, 255, 192);
const QColor BarGrey(128, 128, 128);
const QColor DarkGrey(64, 64, 64);
const QColor Pink(255, 192, 255);
const QColor FieldGreen(0, 192, 0);

// Short lookup for the styling below; without an index it finds the control that has no index.
template <typename T = QWidget> T* C(QWidget* form, const char* name, int index = NoIndex) {
    return FindControl<T>(form, name, index);
}

// A null widget is skipped, so a name missing from the form gets no font instead of a crash here.
void Font(QWidget* w, const char* family, double points, bool bold) {
    if (w) w->setFont(platform::DesignFont(family, points, bold));
}

// The coin the picture box holds until a picture is loaded into it.
QPixmap CoinPicture(const QSize& size) {
    // The coin is drawn in pixels at the box's size. For an 84x76 box, d = 76 - 8 = 68, the outer
    // circle is 68 across at (8, 4), and the inner one is inset by 6 on each side, 56 across.
    QPixmap coin(size);
    coin.fill(BarGrey);
    QPainter p(&coin);
    p.setRenderHint(QPainter::Antialiasing);
    const int d = std::min(size.width(), size.height()) - 8;
    const QRectF round((size.width() - d) / 2.0, (size.height() - d) / 2.0, d, d);
    p.setPen(QPen(QColor(140, 100, 10), 2));
    p.setBrush(QColor(230, 190, 60));
    p.drawEllipse(round);
    p.drawEllipse(round.adjusted(6, 6, -6, -6));
    return coin;
}

} // namespace

// Steps run in order because later font and colour calls override earlier ones on the same
// control.
void ApplyMainWindowDesign(QWidget* form) {
    using namespace platform;
    // Styles the whole client area; the controls below then get their own colours and fonts.
    SetBackColor(form, FormGreen);
    form->setFont(DesignFont("MS Sans Serif", 8.25, false));

    // Default fonts by kind first; the named exceptions after.
    for (const ControlSpec& spec : MainWindowControls()) {
        QWidget* w = FindControl(form, spec.name, spec.index);
        switch (spec.kind) {
        case K::Button:
        case K::FlatButton:
            Font(w, "Arial", 8.25, true);
            break;
        case K::OptionButton:
        case K::CheckBox:
            Font(w, "MS Sans Serif", 8.25, true);
            break;
        default:
            break;
        }
        // Every label on the scoreboard bar becomes Arial bold 8.25, including the time, which the
        // later call enlarges.
        if (spec.container == "Frame1" && spec.kind == K::Label) Font(w, "Arial", 8.25, true);
    }

    SetBackColor(C(form, "Frame1"), BarGrey);
    for (const char* name : {"lblVisitorName", "lblHomeName", "VPtsLabel", "HPtsLabel"}) {
        SetBackColor(C(form, name), BarGrey);
        SetForeColor(C(form, name), Qt::white);
    }
    for (const char* name :
         {"QuarterLabel", "QuarterValLabel", "TimeValLabel", "DownLabel", "DownValLabel", "FDLabel",
          "YdsToFDValLabel", "BallOnLabel", "Label2", "Label3", "Label4", "Label5"})
        SetForeColor(C(form, name), Qt::white);
    // Overrides the bar default set in the loop to 14.25 points, the largest font on the window.
    Font(C(form, "TimeValLabel"), "Arial", 14.25, true);
    // Must follow the font change so the label grows to fit the larger text instead of keeping its
    // designed 600x330.
    C<QLabel>(form, "TimeValLabel")->adjustSize(); // sizes itself
    C<QLabel>(form, "YdsToFDValLabel")->setAlignment(Qt::AlignRight | Qt::AlignTop);
    auto* ballOn = C<QLabel>(form, "BallOnValLabel");
    SetBackColor(ballOn, DarkGrey);
    SetForeColor(ballOn, Qt::white);
    // Right-aligned like the yards-to-go value above it, so the numbers line up on their right
    // edge.
    ballOn->setAlignment(Qt::AlignRight | Qt::AlignTop);
    ballOn->setWordWrap(true);

    auto* result = C<QLabel>(form, "lblPlayResult");
    SetBackColor(result, QColor(0, 0, 255));
    SetForeColor(result, Qt::white);
    result->setFrameShape(QFrame::Box);
    // Word wrap with top-left alignment keeps long play results inside the 6735-wide box, starting
    // from its top.
    result->setWordWrap(true);
    result->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    result->setFont(DesignFont("MS Sans Serif", 8.25, false));
    platform::MakeScrolling(result);

    auto* coin = C<QLabel>(form, "Image1");
    coin->setFrameShape(QFrame::Box);
    // Sized from the label's built size, so it has to come after BuildForm. The pictureFile
    // property is still unset here, so ShowPicture's first call loads a file instead of keeping
    // this drawing.
    coin->setPixmap(CoinPicture(coin->size()));
    for (const char* name : {"lblComp", "lblInt", "lblSack", "lblColumn"}) {
        SetBackColor(C(form, name), QColor(192, 192, 192));
        Font(C(form, name), "Arial", 8.25, false);
    }
    // Replaces the Arial that the loop just above gave lblColumn; the other three odds labels keep
    // Arial.
    Font(C(form, "lblColumn"), "MS Sans Serif", 8.25, false);

    auto* field = C<Canvas>(form, "Field");
    field->setBackColor(FieldGreen);
    field->Clear();
    // The rating labels beside the logos get bold Arial; they are left empty in the table.
    for (const char* name : {"lblVisRating", "lblHomeRating"})
        Font(C(form, name), "Arial", 8.25, true);
    Font(C(form, "Label1"), "MS Sans Serif", 8.25, true);

    for (int i = 1; i <= 8; ++i) {
        auto* b = C<QPushButton>(form, "RushingPlayButton", i);
        SetButtonColors(b, Pink, Qt::black);
        // Hidden at the start, like the pass buttons and player labels below; the game shows them
        // when it needs them.
        b->hide();
    }
    for (int i = 0; i <= 13; ++i) {
        auto* b = C<QPushButton>(form, "PassPlayButton", i);
        SetButtonColors(b, Pink, Qt::black);
        // Only buttons 0 and 1, the two "Screen" captions, get the smaller 6.75-point font.
        if (i <= 1) Font(b, "Arial", 6.75, true);
        b->hide();
    }
    for (int i = 1; i <= 12; ++i) {
        // Visitors' labels are red and the home team's labels blue, both with white centred text.
        for (auto [name, back] : {std::pair{"lblVisButton", QColor(255, 0, 0)},
                                  std::pair{"lblHomeButton", QColor(0, 0, 255)}}) {
            auto* label = C<QLabel>(form, name, i);
            SetBackColor(label, back);
            SetForeColor(label, Qt::white);
            label->setAlignment(Qt::AlignCenter);
            Font(label, "Arial", 8.25, true);
            label->hide();
        }
    }

    // Disables all four play buttons by index, 1..4, whatever their order in the table.
    for (int i = 1; i <= 4; ++i) C(form, "cmdOPlay", i)->setEnabled(false);
    // The coin, the logos, the offence and options frames, the two defence frames and the
    // defence's OK start hidden; ShowPregamePrompt, ShowCoinPicture and ShowTeamLogo show the coin
    // and the logos later.
    for (const char* name : {"Image1", "VisImage", "HomeImage", "fraOffense1", "fraOptions",
                             "fraDefense2", "fraDefense3", "cmdDefense"})
        C(form, name)->hide();
}

} // namespace game_forms
