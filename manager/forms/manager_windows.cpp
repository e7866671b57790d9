/*
 * Moves the program between its four forms: each move hides one form, brings the model it needs up
 * to date and shows another, and Exit hides them all before calling quit. The forms are created in
 * the constructor, each holding this object as its session, and reach the Manager and the two
 * screen models only through it.
 */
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

// The Manager is declared before the forms, so it exists when their constructors run (the player
// form binds its boxes to manager().Player there); being declared first, it is also destroyed
// after them.
ManagerWindows::ManagerWindows()
    : m_(std::make_unique<Manager>()), leagues_(std::make_unique<LeaguesForm>(*this)),
      roster_(std::make_unique<RosterForm>(*this)),
      playerEditor_(std::make_unique<PlayerEditorForm>(*this)),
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
    // The roster model is filled from the Manager before ShowModel draws it, so the screen shows
    // the team just opened and not the one shown before.
    ShowOpenedTeam(*m_, rosterScreen_);
    roster_->ShowModel();
    roster_->showMaximized();
}

void ManagerWindows::ReturnToLeagueScreen() {
    roster_->hide();
    transfer_->hide();
    leagues_->show();
}

void ManagerWindows::OpenPlayerForm() {
    playerEditor_->ShowModel();
    roster_->hide();
    // A transfer moves rows under the player being edited: the transfer screen goes with the
    // roster screen.
    transfer_->hide();
    // The centring happens only on the first opening; on later openings the form keeps whatever
    // place it had.
    if (!editorPlaced_) {
        // Centred on the screen when it first opens.
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            QRect place = playerEditor_->frameGeometry();
            place.moveCenter(screen->availableGeometry().center());
            playerEditor_->move(place.topLeft());
        }
        editorPlaced_ = true;
    }
    playerEditor_->show();
    // FindControl's result is checked, so a form without its first name box just shows without
    // moving the focus.
    if (auto* first = platform::FindControl<QLineEdit>(playerEditor_.get(), "txtNames", 1))
        first->setFocus();
}

void ManagerWindows::ReturnToRosterScreen() {
    playerEditor_->hide();
    roster_->Refresh();
    roster_->showMaximized();
}

void ManagerWindows::OpenTransferScreen() {
    transfer_->OpenList();
}

void ManagerWindows::ShowRosterScreen() {
    roster_->ShowModel();
}

void ManagerWindows::Exit() {
    // The forms are hidden in the reverse order of their creation, the transfer screen first and
    // the league screen last.
    for (QWidget* form :
         {static_cast<QWidget*>(transfer_.get()), static_cast<QWidget*>(playerEditor_.get()),
          static_cast<QWidget*>(roster_.get()), static_cast<QWidget*>(leagues_.get())})
        form->hide();
    // quit may have been emptied by a caller, and calling an empty std::function would throw
    // std::bad_function_call.
    if (quit) quit();
}

} // namespace manager_forms
