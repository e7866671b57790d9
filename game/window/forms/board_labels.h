#pragma once
// The scoreboard strip and the formation diagram of the main window shown from their views:
// captions, palette colours, places and visibility of the labels. The labels are looked up
// once: the scoreboard is refreshed after nearly every event of a game, Auto Season included.

#include "game/window/core/scoreboard_view.h"

#include <QPalette>
#include <QString>

#include <array>

class QLabel;
class QWidget;
struct FormationView;

namespace game_forms {

class BoardLabels {
  public:
    // form is the main window's client area, where the labels stand.
    explicit BoardLabels(QWidget* form);

    void ShowScoreboard(const ScoreboardView& view);
    // The scoreboard as the window is designed (the start-up shows it): no game's names, score
    // or clock.
    void ShowAsDesigned();
    // A view that was not drawn changes nothing.
    void ShowFormation(const FormationView& view);

  private:
    std::array<QLabel*, 11> scoreboard_{};
    std::array<LabelView, 11> shown_{}; // what each scoreboard label was last given
    struct Design {
        QString text;
        QPalette palette;
        bool filled = false;
    };
    std::array<Design, 11> design_{};    // each scoreboard label as built
    std::array<QLabel*, 13> visitors_{}; // 1..12
    std::array<QLabel*, 13> home_{};
};

} // namespace game_forms
