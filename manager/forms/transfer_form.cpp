#include "manager/forms/transfer_form.h"

#include "manager/forms/form_support.h"
#include "manager/forms/manager_session.h"
#include "manager/forms/transfer_form_table.h"
#include "platform/form_builder.h"
#include "platform/widgets.h"

#include <QCloseEvent>
#include <QColor>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace manager_forms {

using platform::FindControl;

namespace {

// The screen's light yellow: a pale yellow, not code 14 of the team colours' palette, which is
// pure yellow.
const QColor LightYellow(255, 255, 192);

} // namespace

TransferForm::TransferForm(ManagerSession& w) : w_(w) {
    setObjectName("frmTransfer");
    setWindowTitle(TransferFormCaption);
    ApplyFormFont(this);
    platform::BuildForm(this, TransferFormControls());
    resize(platform::TwipsToPixels(TransferFormWidth), platform::TwipsToPixels(TransferFormHeight));
    platform::SetBackColor(this, LightYellow);
    auto* box = FindControl<QLineEdit>(this, "txtTransfer");
    QPalette white = box->palette();
    white.setColor(QPalette::Base, Qt::white);
    box->setPalette(white); // the box keeps its own white
    auto* list = FindControl<QLabel>(this, "lblTeamList");
    list->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    connect(FindControl<QPushButton>(this, "cmdOKTransfer"), &QPushButton::clicked, this,
            [this] { Guarded(this, [&] { OkClick(); }); });
    connect(FindControl<QPushButton>(this, "cmdExitTransfer"), &QPushButton::clicked, this,
            [this] { hide(); });
}

void TransferForm::OpenList() {
    heading_ = TransferHeading(w_.manager());
    platform::SetLabelText(FindControl<QLabel>(this, "lblTransferPlayer"), heading_);
    list_ = BuildTransferList(w_.manager());
    std::string text;
    for (const std::string& line : TransferListLines(list_)) text += line + "\n";
    platform::SetLabelText(FindControl<QLabel>(this, "lblTeamList"), text);
    FitList();
    show();
    if (QGuiApplication::platformName() != "offscreen") {
        raise(); // over the roster screen, with the keyboard: the number is typed at once
        activateWindow();
    }
    // The number typed last time is replaced by the first key, not added to.
    auto* box = FindControl<QLineEdit>(this, "txtTransfer");
    box->selectAll();
    box->setFocus();
}

void TransferForm::FitList() {
    auto* list = FindControl<QLabel>(this, "lblTeamList");
    const auto& table = TransferFormControls();
    const auto listSpec = std::find_if(table.begin(), table.end(), [](const auto& control) {
        return control.name == "lblTeamList";
    });
    const int designed = platform::TwipsToPixels(listSpec->place.height);
    const int needed = list->sizeHint().height(); // the text as the label lays it out
    const int extra = std::max(0, needed - designed);
    list->resize(list->width(), designed + extra);
    // The controls under the list keep their designed places, moved down by what it gained.
    for (const platform::ControlSpec& spec : table) {
        if (spec.place.top <= listSpec->place.top) continue; // the list and what stands above
        QWidget* control = FindControl(this, spec.name);
        control->move(control->x(), platform::TwipsToPixels(spec.place.top) + extra);
    }
    resize(width(), platform::TwipsToPixels(TransferFormHeight) + extra);
}

void TransferForm::OkClick() {
    // The roster screen stays usable while this one is open: a change there (Delete Player,
    // Swap Players) may have put another player in the row to move. He is named before
    // anything moves.
    if (const std::string now = TransferHeading(w_.manager()); now != heading_) {
        heading_ = now;
        platform::SetLabelText(FindControl<QLabel>(this, "lblTransferPlayer"), heading_);
        ShowFailure(this, "The roster has changed: the player to move is the one named now.");
        return;
    }
    const std::string box = FindControl<QLineEdit>(this, "txtTransfer")->text().toStdString();
    const TransferResult result =
        TransferPlayer(w_.manager(), w_.rosterScreen(), list_, box, AskerOver(this));
    switch (result.Outcome) {
    case TransferOutcome::Nothing:
        return;
    case TransferOutcome::Declined:
        // What was finished before the question is told all the same.
        if (!result.Message.empty()) ShowFailure(this, result.Message);
        return;
    case TransferOutcome::Refused:
    case TransferOutcome::Failed:
        ShowFailure(this, result.Message);
        return;
    case TransferOutcome::Moved:
        w_.ShowRosterScreen();
        if (!result.Message.empty()) ShowFailure(this, result.Message);
        hide();
        return;
    }
}

void TransferForm::closeEvent(QCloseEvent* event) {
    // The close box does what Exit does: the screen hides, nothing changes.
    event->accept();
}

} // namespace manager_forms
