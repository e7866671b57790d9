#include "game/window/forms/stats_window_table.h"

#include "game/stats/leaders.h"
#include "platform/fonts.h"
#include "platform/widgets.h"

#include <algorithm>

namespace game_forms {

using platform::ControlKind;
using platform::ControlSpec;
using platform::NoIndex;
using K = ControlKind;

namespace {

// The category buttons' widths in twips, by index; their captions are the categories'.
constexpr int CategoryWidths[StatsCategoryButtons] = {
    1335, 1575, 1455, 1455, 1455, 1455, 1095, 1335, 1455, 1455, 1215, 1575, 1215, 1575, 1335};

std::vector<ControlSpec> BuildTable() {
    std::vector<ControlSpec> t = {
        {K::ComboBox, "comTeamList", NoIndex, "", {0, 0, 1935, 315}, ""},
        {K::Button, "cmdOffense", NoIndex, "", {2160, 0, 1215, 360}, "Offense"},
        {K::Button, "cmdDefense", NoIndex, "", {3600, 0, 1215, 360}, "Defense"},
        {K::Button, "cmdKicking", NoIndex, "", {5040, 0, 1215, 375}, "Kicking"},
        {K::Button, "cmdSummary", NoIndex, "", {6480, 0, 1215, 375}, "Summary"},
        {K::Button, "cmdPrint", NoIndex, "", {8040, 0, 1215, 375}, "&Print"},
        {K::Button, "cmdExit", NoIndex, "", {9600, 0, 1215, 375}, "E&xit"},
        {K::GroupFrame, "fraLeaders", NoIndex, "", {240, 480, 1815, 5775}, "Choose Catagory"},
    };
    for (int i = 0; i < StatsCategoryButtons; ++i)
        t.push_back({K::OptionButton,
                     "optCatagory",
                     i,
                     "fraLeaders",
                     {120, 240 + 360 * i, CategoryWidths[i], 255},
                     LeaderCategoryOf(i).caption});
    return t;
}

} // namespace

const std::vector<ControlSpec>& StatsWindowControls() {
    static const std::vector<ControlSpec> table = BuildTable();
    return table;
}

void ApplyStatsWindowDesign(QWidget* form) {
    using namespace platform;
    SetBackColor(form, Qt::white);
    form->setFont(DesignFont("MS Sans Serif", 8.25, false));
    for (const ControlSpec& spec : StatsWindowControls()) {
        QWidget* w = FindControl(form, spec.name, spec.index);
        w->setFont(DesignFont("MS Sans Serif", 8.25, spec.kind == K::Button));
    }
    // The frame and its buttons stand on the window's white; its caption sits on its top
    // border, above the first button.
    QWidget* frame = FindControl(form, "fraLeaders");
    SetBackColor(frame, Qt::white);
    frame->setStyleSheet(
        "QGroupBox { border: 1px solid #a0a0a0; margin-top: 6px; }"
        "QGroupBox::title { subcontrol-origin: margin; left: 6px; padding: 0 2px; }");
    // A caption wider in this font than its designed button keeps its whole text.
    for (int i = 0; i < StatsCategoryButtons; ++i) {
        QWidget* b = FindControl(form, "optCatagory", i);
        b->resize(std::max(b->width(), b->sizeHint().width()), b->height());
    }
}

} // namespace game_forms
