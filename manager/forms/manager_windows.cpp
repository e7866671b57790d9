#include "manager/forms/manager_windows.h"

#include "manager/forms/leagues_form.h"
#include "manager/forms/player_editor_form.h"
#include "manager/forms/roster_form.h"
#include "manager/forms/transfer_form.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>

#include "platform/form_builder.h"

namespace manager_forms {

ManagerWindows::ManagerWindows()
    : m_(std::make_unique<Manager>()), leagues_(std::make_unique<LeaguesForm>(*this)),
      lineups_(std::make_unique<RosterForm>(*this)),
      players_(std::make_unique<PlayerEditorForm>(*this)),
      transfer_(std::make_unique<TransferForm>(*this)) {
    quit = [] { QApplication::quit(); };
}

ManagerWindows::~ManagerWindows() = default;

void ManagerWindows::StartUp(const std::string& tablesPath) {
    leagues_->show();
    leagues_->Load(tablesPath);
}

void ManagerWindows::OpenRosterScreen() {
    leagues_->hide();
    ShowOpenedTeam(*m_, rosterScreen_);
    lineups_->ShowModel();
    lineups_->showMaximized();
}

void ManagerWindows::ReturnToLeagueScreen() {
    lineups_->hide();
    transfer_->hide();
    leagues_->show();
}

void ManagerWindows::OpenPlayerForm() {
    players_->ShowModel();
    lineups_->hide();
    // A transfer moves rows under the player being edited: the transfer screen goes with the
    // roster screen.
    transfer_->hide();
    if (!playersPlaced_) {
        // Centred on the screen when it first opens.
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            QRect place = players_->frameGeometry();
            place.moveCenter(screen->availableGeometry().center());
            players_->move(place.topLeft());
        }
        playersPlaced_ = true;
    }
    players_->show();
    if (auto* first = platform::FindControl<QLineEdit>(players_.get(), "txtNames", 1))
        first->setFocus();
}

void ManagerWindows::ReturnToRosterScreen() {
    players_->hide();
    lineups_->Refresh();
    lineups_->showMaximized();
}

void ManagerWindows::OpenTransferScreen() {
    transfer_->OpenList();
}

void ManagerWindows::RefreshRosterScreen() {
    lineups_->Refresh();
}

void ManagerWindows::Exit() {
    for (QWidget* form :
         {static_cast<QWidget*>(transfer_.get()), static_cast<QWidget*>(players_.get()),
          static_cast<QWidget*>(lineups_.get()), static_cast<QWidget*>(leagues_.get())})
        form->hide();
    if (quit) quit();
}

} // namespace manager_forms
