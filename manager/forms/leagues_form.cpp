/*
 * Builds the league screen as a widget. The constructor lays out the controls from the design
 * table, sizes the form, and connects every header box, grid box, division button and row button
 * to a handler wrapped in Guarded. Each handler passes its event to the league model held by the
 * ManagerSession and then calls ShowModel, which copies the model back into the boxes through
 * MirrorText, so their change handlers do not fire again. The load buttons ask about unsaved
 * changes through MayDropLeague before reading. Exit and the close box share ExitClick, and
 * exiting_ lets a close that arrives while w_.Exit runs be accepted without asking again.
 */
#include "manager/forms/leagues_form.h"

#include "manager/core/league_files.h"
#include "manager/core/stat_files.h"
#include "manager/forms/form_support.h"
#include "manager/forms/leagues_form_table.h"
#include "manager/forms/manager_session.h"
#include "platform/dialogs.h"
#include "platform/fonts.h"
#include "platform/form_builder.h"
#include "platform/palette.h"
#include "platform/widgets.h"

#include <QCloseEvent>
#include <QFont>
#include <QFrame>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>

namespace manager_forms {

using platform::FindControl;

LeaguesForm::LeaguesForm(ManagerSession& w) : w_(w) {
    setObjectName("frmLeagues");
    setWindowTitle(LeaguesFormCaption);
    ApplyFormFont(this);
    platform::BuildForm(this, LeaguesFormControls());
    resize(platform::TwipsToPixels(LeaguesFormWidth), platform::TwipsToPixels(LeaguesFormHeight));
    ShowFrameCaption(FindControl<QFrame>(this, "Frame1"), "Division");
    // Captions are fitted only after BuildForm has given each button its size, since the test
    // compares against the button's width.
    for (QPushButton* b : findChildren<QPushButton*>()) FitButtonCaption(b);

    const auto& header = LeagueHeaderBoxNames();
    for (int box = 0; box < HeaderBoxCount; ++box)
        connect(FindControl<QLineEdit>(this, header[box]), &QLineEdit::textChanged, this,
                [this, box](const QString& text) {
                    // box is captured by value, so each lambda keeps its own header index; text is
                    // the new content of that box.
                    Guarded(this, [&] { HeaderChanged(box, text.toStdString()); });
                });
    const auto& grid = LeagueGridBoxNames();
    // Columns run from 1 to 8 because LeagueGridBoxNames keeps an empty name at index 0, and each
    // column has one box per row.
    for (int c = 1; c <= 8; ++c)
        for (int r = 1; r <= MaxTeamsPerDivision; ++r)
            connect(FindControl<QLineEdit>(this, grid[c], r), &QLineEdit::textChanged, this,
                    [this, c, r](const QString& text) {
                        Guarded(this, [&] { GridChanged(c, r, text.toStdString()); });
                    });
    for (int d = 1; d <= MaxDivisions; ++d)
        connect(FindControl<QRadioButton>(this, "optDivision", d), &QRadioButton::clicked, this,
                [this, d] { Guarded(this, [&] { DivisionClick(d); }); });
    for (int r = 1; r <= MaxTeamsPerDivision; ++r) {
        connect(FindControl<QPushButton>(this, "cmdCreateTeam", r), &QPushButton::clicked, this,
                [this, r] { Guarded(this, [&] { CreateTeamClick(r); }); });
        connect(FindControl<QPushButton>(this, "cmdEditTeam", r), &QPushButton::clicked, this,
                [this, r] { Guarded(this, [&] { EditTeamClick(r); }); });
        connect(FindControl<QPushButton>(this, "cmdLoadNewTeam", r), &QPushButton::clicked, this,
                [this, r] { Guarded(this, [&] { LoadNewTeamClick(r); }); });
    }
    // A handler's own result (whether it saved or left) is for the close box; a button drops it.
    auto button = [this](const char* name, auto handler) {
        // handler is a member-function pointer taken by the generic lambda, so one helper connects
        // handlers that return void or bool.
        connect(FindControl<QPushButton>(this, name), &QPushButton::clicked, this,
                [this, handler] { Guarded(this, [&] { (this->*handler)(); }); });
    };
    button("cmdLoadOld", &LeaguesForm::LoadOldClick);
    button("cmdLoadNew", &LeaguesForm::LoadNewClick);
    button("cmdSaveNew", &LeaguesForm::SaveNewClick);
    button("cmdZeroStats", &LeaguesForm::ZeroStatsClick);
    button("cmdExit", &LeaguesForm::ExitClick);
}

void LeaguesForm::Load(const std::string& tablesPath) {
    Manager& m = w_.manager();
    // A fresh start uses the new league format and division 1 before the tables are read.
    m.LeagueFormatInUse = LeagueFormat::New;
    m.CurrentDivision = 1;
    std::string error;
    // A failed table read is only told; ShowModel still runs, so the screen opens anyway.
    if (!LoadManagerTables(m.Tables, &error, tablesPath))
        ShowFailure(this, error +
                              "\nThe lineup screen shows no position labels and Calculate "
                              "cannot derive chart columns until the program is started with it.");
    ShowModel();
}

void LeaguesForm::ShowModel() {
    const LeagueScreen& s = w_.leagueScreen();
    const auto& header = LeagueHeaderBoxNames();
    for (int box = 0; box < HeaderBoxCount; ++box)
        MirrorText(FindControl<QLineEdit>(this, header[box]), s.Header[box]);
    const auto& grid = LeagueGridBoxNames();
    for (int c = 1; c <= 8; ++c)
        for (int r = 1; r <= MaxTeamsPerDivision; ++r) {
            auto* box = FindControl<QLineEdit>(this, grid[c], r);
            MirrorText(box, s.Grid[c][r]);
            // k numbers the colour columns from 1: Color1 gives 1 and the column after it gives 2.
            // Every other column gives a value outside these and skips the paint.
            const int k = c - static_cast<int>(GridColumn::Color1) + 1;
            if (k != 1 && k != 2) continue;
            const BoxPaint& paint = s.Paint[k][r];
            // Set only when the paint changes: every keystroke shows the model again.
            const QVariant shown = box->property("paint");
            // The paint is packed into one number, back times 16 plus text, with -1 for none; back
            // 4 and text 15 give 79.
            const int code = paint.Back < 0 ? -1 : paint.Back * 16 + paint.Text;
            // A box never given the property counts as showing -1, so an unpainted box is left
            // untouched the first time it is shown.
            if (shown.isValid() ? shown.toInt() == code : code < 0) continue;
            box->setProperty("paint", code);
            if (paint.Back < 0) {
                // Never painted, or cleared by a league read: the standard look.
                box->setPalette(QPalette());
                box->setAutoFillBackground(false);
                box->setFont(QFont());
                continue;
            }
            platform::SetBackColor(box, platform::PaletteColor(paint.Back));
            platform::SetForeColor(box, platform::PaletteColor(paint.Text));
            box->setFont(platform::DesignFont("Arial", 8.25, true));
        }
    // A selected division outside 1..MaxDivisions leaves the option buttons as they are.
    if (s.SelectedDivision >= 1 && s.SelectedDivision <= MaxDivisions)
        platform::SelectOption(FindControl<QRadioButton>(this, "optDivision", s.SelectedDivision));
}

void LeaguesForm::closeEvent(QCloseEvent* event) {
    // The close box does what Exit does: the program ends, unless the keeper stays to keep
    // changes not saved.
    if (exiting_) {
        // While ExitClick's call to w_.Exit runs, a close is accepted at once, so the save
        // question is not asked a second time.
        event->accept();
        return;
    }
    // CloseAs accepts the close only when ExitClick returns true; an exception from it keeps the
    // form open.
    CloseAs(this, event, [this] { return ExitClick(); });
}

bool LeaguesForm::MayDropLeague(const std::string& loading, LeagueFormat loadingAs) {
    const Manager& m = w_.manager();
    // An unchanged league is dropped without building or asking a question.
    if (!LeagueChanged(m)) return true;
    // The loading name and format go into the question, and ask.DefaultNo makes Enter answer No
    // when a Yes would write over that file.
    const SaveChangesAsk ask = LeagueSaveChangesQuestion(m, loading, loadingAs);
    return MayLeave(
        this, true, ask.Text, [this] { return SaveNewClick(); }, ask.DefaultNo);
}

bool LeaguesForm::ExitClick() {
    if (!MayDropLeague()) return false;
    // exiting_ is set only around w_.Exit, so it is false again if Exit returns and the form
    // stays.
    exiting_ = true;
    w_.Exit();
    exiting_ = false;
    return true;
}

void LeaguesForm::HeaderChanged(int box, const std::string& text) {
    // ShowModel after each store shows what the model made of the text; MirrorText leaves the box
    // alone when it already matches.
    SetHeaderText(w_.manager(), w_.leagueScreen(), static_cast<HeaderBox>(box), text);
    ShowModel();
}

void LeaguesForm::GridChanged(int column, int row, const std::string& text) {
    SetGridText(w_.manager(), w_.leagueScreen(), static_cast<GridColumn>(column), row, text);
    ShowModel();
}

void LeaguesForm::DivisionClick(int d) {
    ClickDivision(w_.manager(), w_.leagueScreen(), d);
    ShowModel();
}

void LeaguesForm::CreateTeamClick(int r) {
    // Create stands beside Load: a team file is never replaced by a new team unasked.
    if (const std::string question = CreateTeamQuestion(w_.manager(), r);
        !question.empty() && !AskYesOver(this, question))
        return;
    ClickCreateTeam(w_.manager(), w_.leagueScreen(), r);
    // The roster screen opens only after the model has created the team in row r.
    w_.OpenRosterScreen();
}

void LeaguesForm::EditTeamClick(int r) {
    std::string error, told;
    // On failure only error is shown and the roster screen is not opened.
    if (!ClickEditTeam(w_.manager(), w_.leagueScreen(), r, &error, &told)) {
        ShowFailure(this, error);
        return;
    }
    // What the load finished first is told before the team it read is shown.
    if (!told.empty()) ShowFailure(this, told);
    w_.OpenRosterScreen();
}

void LeaguesForm::LoadNewTeamClick(int r) {
    std::string error, told;
    if (!ClickLoadNewTeam(w_.manager(), w_.leagueScreen(), r, &error, &told)) {
        ShowFailure(this, error);
        return;
    }
    // What the load finished first is told before the team it read is shown.
    if (!told.empty()) ShowFailure(this, told);
    w_.OpenRosterScreen();
}

void LeaguesForm::LoadOldClick() {
    // The file to read is asked first: the question about changes not saved names it when a Yes
    // would write over it.
    const std::string answer = platform::DialogsOver(this).Prompt(ManagerTitle, "Input League");
    // An empty answer reads nothing and asks no question about changes.
    if (answer.empty() || !MayDropLeague(answer, LeagueFormat::Old)) return;
    std::string error, repairs, folders;
    // A failure with an empty error shows no message; ShowModel and ShowOpened run whether or not
    // the read succeeded.
    if (!ClickLoadOld(w_.manager(), w_.leagueScreen(), answer, &error, &repairs, &folders) &&
        !error.empty())
        ShowFailure(this, error);
    ShowModel();
    ShowOpened(folders, repairs);
}

void LeaguesForm::LoadNewClick() {
    const auto path = platform::DialogsOver(this).OpenFile({"", "VUD Seasons|*.vud", true});
    // Both an absent result and an empty path count as no file chosen, and then the league is kept
    // untouched.
    if (!path || path->empty() || !MayDropLeague(*path)) return;
    std::string error, repairs, folders;
    if (!ClickLoadNew(w_.manager(), w_.leagueScreen(), path, &error, &repairs, &folders) &&
        !error.empty())
        ShowFailure(this, error);
    ShowModel();
    ShowOpened(folders, repairs);
}

void LeaguesForm::ShowOpened(const std::string& folders, const std::string& repairs) {
    // Where the league's files are taken from comes first: the repairs name them.
    if (!folders.empty()) ShowFailure(this, folders);
    if (!repairs.empty()) ShowFailure(this, repairs);
}

bool LeaguesForm::SaveNewClick() {
    std::string error, told;
    // The asker puts ClickSaveNew's questions over this form. TellSave shows told alone only when
    // the league was not saved and there is no error.
    const bool saved = ClickSaveNew(w_.manager(), AskerOver(this), &error, &told);
    return TellSave(this, saved, SavedLeagueNotice(told), error, told);
}

void LeaguesForm::ZeroStatsClick() {
    // With no report nothing is shown at all.
    const auto report = ClickZeroStats(w_.manager(), AskerOver(this));
    if (!report) return;
    // The report goes out as a plain notice only when nothing was refused, skipped or told; any of
    // these makes it a message with the exclamation icon.
    if (report->Refused.empty() && report->Skipped.empty() && report->Told.empty())
        ShowNotice(this, report->Message());
    else
        ShowFailure(this, report->Message());
}

} // namespace manager_forms
