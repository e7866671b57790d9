// vud-window-shots: plays the sample season's first game in the main window up to two moments
// and saves a picture of the window at each: the offence panel with a run's buttons shown
// around the diagram, and the defence panels. Run it under an X server (xvfb-run) in a copy of
// data/:
//
//   vud-window-shots OFFENCE.png DEFENCE.png [NEWGAME.png]
//
// With a third file it also saves the new-game form with the teams chosen.

#include "game/engine/game.h"
#include "game/engine/null_window.h"
#include "game/window/forms/main_window.h"
#include "platform/dialogs.h"
#include "platform/fonts.h"
#include "platform/form_builder.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>
#include <QPixmap>
#include <QRadioButton>

#include <cstdio>
#include <memory>

using namespace game_forms;

namespace {

// The season file is chosen without a dialog; every message box is answered OK.
class Answers : public platform::Dialogs {
  public:
    platform::Answer MessageBox(const std::string&, const std::string&, platform::MessageButtons,
                                platform::MessageIcon) override {
        return platform::Answer::Ok;
    }
    std::size_t ChoiceBox(const std::string&, const std::string&,
                          const std::vector<std::string>& buttons) override {
        return buttons.empty() ? 0 : buttons.size() - 1; // the one that loses nothing
    }
    std::string Prompt(const std::string&, const std::string&, const std::string&) override {
        return "";
    }
    std::optional<std::string> OpenFile(const platform::OpenFileRequest&) override {
        return std::string("sample.vud");
    }
    bool PrintDialog(QPrinter&) override { return false; }
};

class Shots {
  public:
    explicit Shots(MainWindow& w) : w_(w), g_(w.game()) {}

    QWidget* control(const char* name, int index = platform::NoIndex) {
        return platform::FindControl(w_.form(), name, index);
    }
    bool usable(const char* name, int index = platform::NoIndex) {
        QWidget* c = control(name, index);
        return !c->isHidden() && c->isEnabled();
    }
    void click(const char* name, int index = platform::NoIndex) {
        static_cast<QAbstractButton*>(control(name, index))->click();
        settle();
    }
    void clickLabel(QWidget* label) {
        const QPointF at(3, 3);
        QMouseEvent release(QEvent::MouseButtonRelease, at, label->mapToGlobal(at), Qt::LeftButton,
                            Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(label, &release);
        settle();
    }
    void settle() {
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
    }

    // One step of the game that is not the human's offence or defence: the coin, a decision.
    bool advance() {
        if (g_.state.GameOverState == GameOverState::GameOver) return false;
        if (g_.state.Quarter == 0) {
            clickLabel(control("Image1"));
            return true;
        }
        if (usable("fraOptions")) {
            for (int i = 1; i <= 3; ++i)
                if (!control("optOffense", i)->isHidden()) {
                    click("optOffense", i);
                    break;
                }
            click("cmdOK");
            return true;
        }
        return false;
    }
    bool humanOffense() {
        return usable("fraOffense1") && control("cmdOPlay", 1)->isEnabled() &&
               g_.state.PendingChoice == PendingChoice::None;
    }
    bool humanDefense() { return !control("fraDefense1")->isHidden(); }

    bool save(const char* path) {
        settle();
        return w_.grab().save(path);
    }

  private:
    MainWindow& w_;
    Game& g_;
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: vud-window-shots OFFENCE.png DEFENCE.png [NEWGAME.png]\n");
        return 2;
    }
    QApplication app(argc, argv);
    platform::InstallFontSubstitutions();
    QApplication::setFont(platform::DesignFont("MS Sans Serif", 8.25));
    Answers answers;
    platform::ScopedDialogs scope(answers);

    auto game = std::make_unique<Game>();
    InitGame(*game);
    MainWindow w(*game);
    game->window = &w.operations();
    w.quit = [] {};
    w.StartUp();
    w.resize(1024, 740);
    Shots shots(w);

    // New Game: the first two teams, the human calls the visitors' plays.
    platform::FindAction(&w, "mnuNewGame")->trigger();
    QWidget* form = w.findChild<QWidget*>("frmNewGame");
    for (auto [name, index] : {std::pair{"comVisitor", 0}, std::pair{"comHome", 1}}) {
        auto* list = platform::FindControl<QComboBox>(form, name);
        list->setCurrentIndex(index);
        emit list->activated(index);
    }
    platform::FindControl<QRadioButton>(form, "optComputerRole", 2)->click();
    shots.settle();
    if (argc == 4 && !form->grab().save(argv[3])) {
        std::fprintf(stderr, "%s could not be written\n", argv[3]);
        return 1;
    }
    game->rng.Seed(2026);
    platform::FindControl<QAbstractButton>(form, "PlayGameButton")->click();
    shots.settle();

    // The visitors' offence: Run, then the running back's label.
    for (int i = 0; i < 200 && !shots.humanOffense(); ++i) {
        if (shots.humanDefense())
            shots.click("cmdDefense");
        else if (!shots.advance())
            break;
    }
    if (!shots.humanOffense()) {
        std::fprintf(stderr, "the visitors' offence never came: quarter %d, choice %d\n",
                     game->state.Quarter, PendingChoiceNumber(game->state.PendingChoice));
        return 1;
    }
    shots.click("cmdOPlay", 1);
    shots.clickLabel(shots.control("lblVisButton", 2));
    if (!shots.save(argv[1])) {
        std::fprintf(stderr, "%s could not be written\n", argv[1]);
        return 1;
    }

    // Play on until the home team has the ball: the defence panels.
    shots.click("RushingPlayButton", 4);
    for (int i = 0; i < 400 && !shots.humanDefense(); ++i) {
        if (shots.humanOffense()) {
            shots.click("cmdOPlay", 2);
            shots.clickLabel(shots.control("lblVisButton", 3));
            shots.click("PassPlayButton", 11);
        } else if (!shots.advance()) {
            break;
        }
    }
    if (!shots.humanDefense()) {
        std::fprintf(stderr, "the home team's offence never came\n");
        return 1;
    }
    shots.click("optDPlay", 4);
    if (!shots.save(argv[2])) {
        std::fprintf(stderr, "%s could not be written\n", argv[2]);
        return 1;
    }
    game->window = &NullWindow();
    return 0;
}
