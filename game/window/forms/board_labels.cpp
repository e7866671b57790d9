/*
 * Shows the scoreboard strip and the formation diagram from their view structs. The constructor
 * finds every label once and records how each scoreboard label was built. ShowScoreboard compares
 * each view with what that label was last given and touches only the labels that changed.
 * ShowAsDesigned puts back the built texts, palettes and fills and forgets what was shown, so the
 * next refresh redraws every label. ShowFormation places, captions, colours and shows or hides the
 * 12 labels of each side.
 */
#include "game/window/forms/board_labels.h"

#include "game/window/core/formation_view.h"
#include "game/window/core/scoreboard_view.h"
#include "platform/form_builder.h"
#include "platform/palette.h"
#include "platform/widgets.h"

#include <QLabel>

namespace game_forms {

using platform::FindControl;

namespace {

// Sets what changed only: the scoreboard is refreshed after nearly every event of a game.
// True when the text changed.
bool SetText(QLabel* label, const std::string& text) {
    // Comparing against the label's own text also catches a caption that something other than this
    // class changed.
    const QString shown = QString::fromStdString(text);
    if (label->text() == shown) return false;
    platform::SetLabelText(label, text);
    return true;
}
// An empty optional leaves that colour untouched. A colour is set only when it differs from the
// palette's, which avoids a repaint on every refresh.
void SetColors(QLabel* label, std::optional<int> fore, std::optional<int> back) {
    if (fore) {
        const QColor color = platform::PaletteColor(*fore);
        if (label->palette().color(QPalette::WindowText) != color)
            platform::SetForeColor(label, color);
    }
    if (back) {
        const QColor color = platform::PaletteColor(*back);
        // A label that does not fill its background shows no Window colour even if its palette
        // holds the right one, so such a label is set again.
        if (!label->autoFillBackground() || label->palette().color(QPalette::Window) != color)
            platform::SetBackColor(label, color);
    }
}

// Same order as the views array in ShowScoreboard: home name first, clock last. ShowScoreboard
// relies on the clock being the last entry.
const char* const ScoreboardNames[] = {"lblHomeName",     "lblVisitorName",  "VPtsLabel",
                                       "HPtsLabel",       "lblVisRating",    "lblHomeRating",
                                       "DownValLabel",    "YdsToFDValLabel", "BallOnValLabel",
                                       "QuarterValLabel", "TimeValLabel"};

bool Show(QLabel* label, const LabelView& view) {
    SetColors(label, view.foreColor, view.backColor);
    return SetText(label, view.text);
}

} // namespace

// Index 0 of visitors_ and home_ stays null; the formation labels are numbered 1 to 12.
BoardLabels::BoardLabels(QWidget* form) {
    for (std::size_t i = 0; i < scoreboard_.size(); ++i) {
        QLabel* label = FindControl<QLabel>(form, ScoreboardNames[i]);
        scoreboard_[i] = label;
        design_[i] = {label->text(), label->palette(), label->autoFillBackground()};
    }
    for (int i = 1; i <= 12; ++i) {
        visitors_[i] = FindControl<QLabel>(form, "lblVisButton", i);
        home_[i] = FindControl<QLabel>(form, "lblHomeButton", i);
    }
}

// In the order of the names: colours first, then the names, then the points.
void BoardLabels::ShowScoreboard(const ScoreboardView& v) {
    const LabelView* views[] = {&v.homeName,      &v.visitorName, &v.visitorPoints, &v.homePoints,
                                &v.visitorRating, &v.homeRating,  &v.down,          &v.yardsToGo,
                                &v.ballOn,        &v.quarter,     &v.clock};
    bool clockChanged = false;
    for (std::size_t i = 0; i < scoreboard_.size(); ++i) {
        // A label whose view has empty text is always shown again. After ShowAsDesigned clears
        // shown_, every label therefore redraws.
        if (*views[i] == shown_[i] && !shown_[i].text.empty()) continue; // nothing to change
        shown_[i] = *views[i];
        const bool changed = Show(scoreboard_[i], *views[i]);
        // Only the last label, the clock, needs to know whether its text changed.
        if (i + 1 == scoreboard_.size()) clockChanged = changed;
    }
    if (clockChanged) scoreboard_.back()->adjustSize(); // the clock sizes itself
}

void BoardLabels::ShowAsDesigned() {
    for (std::size_t i = 0; i < scoreboard_.size(); ++i) {
        QLabel* label = scoreboard_[i];
        label->setPalette(design_[i].palette);
        label->setAutoFillBackground(design_[i].filled);
        label->setText(design_[i].text);
        shown_[i] = {}; // the next game's scoreboard draws every label again
    }
    scoreboard_.back()->adjustSize(); // the clock sizes itself
}

void BoardLabels::ShowFormation(const FormationView& view) {
    if (!view.drawn) return;
    // A label without a place keeps its position and caption; it still gets its colours and
    // visibility.
    for (int i = 1; i <= 12; ++i) {
        for (auto [widget, label] :
             {std::pair{visitors_[i], &view.visitors[i]}, std::pair{home_[i], &view.home[i]}}) {
            SetColors(widget, label->foreColor, label->backColor);
            if (label->place) {
                platform::PlaceAtCell(widget, label->place->left, label->place->top);
                SetText(widget, label->caption);
            }
            widget->setVisible(label->visible);
        }
    }
}

} // namespace game_forms
