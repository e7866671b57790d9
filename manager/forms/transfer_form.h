#pragma once
// frmTransfer, the transfer screen: the league's teams numbered through the divisions, the Team
// box and the buttons that move the player (PlayerToMove of the roster screen) or close the
// screen. It does not block the roster screen.

#include "manager/core/transfers.h"

#include <QWidget>

#include <string>
#include <vector>

namespace manager_forms {

class ManagerSession;

inline constexpr const char* TransferFormCaption = "Transfer Player";

class TransferForm : public QWidget {
  public:
    explicit TransferForm(ManagerSession& w);

    // Shows the screen with the player it moves (PlayerToMove) and the list of the league's
    // teams, numbered from 1, the Team box's text selected, so that typing replaces it. A list
    // longer than the designed place holds (a league of more than 23 teams) lengthens the
    // screen, so that no team's line is cut and none runs under the Team box.
    void OpenList();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void OkClick();
    void FitList();

    ManagerSession& w_;
    std::vector<TransferRow> list_;
    std::string heading_; // the player named when the screen opened
};

} // namespace manager_forms
