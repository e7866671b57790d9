// Game | Auto Season in the window over the sample schedule, in a copy of data/.
#include "common/auto_season_progress.h"
#include "common/file_set_write.h"
#include "common/season_stats_file.h"
#include "game/window/core/auto_season.h"
#include "game/window/core/start_up.h"
#include "game_window_fixture.h"

#include <fstream>
#include <sstream>

using namespace game_window;
using platform::DialogKind;

namespace {

namespace T = SeasonTotal;

struct Standings {
    int wins = 0, losses = 0, ties = 0, pointsFor = 0, pointsAgainst = 0;
    std::vector<int> games; // per team
};

Standings ReadStandings(GameWindow& w, int teams) {
    Standings s;
    for (int row = 1; row <= teams; ++row) {
        SeasonStats stats;
        std::string error;
        EXPECT_TRUE(ReadSeasonStatsFile(w.g().league.Teams[row].StatFile, stats, &error)) << error;
        s.wins += stats.Totals[T::Wins];
        s.losses += stats.Totals[T::Losses];
        s.ties += stats.Totals[T::Ties];
        s.pointsFor += stats.Totals[T::PointsFor];
        s.pointsAgainst += stats.Totals[T::PointsAgainst];
        s.games.push_back(stats.Totals[T::Wins] + stats.Totals[T::Losses] + stats.Totals[T::Ties]);
    }
    return s;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

} // namespace

TEST(AutoSeasonInTheWindow, TheSampleSeasonIsPlayedAndAdded) {
    GameWindow w;
    w.ReadSeason();
    w.g().rng.Seed(81);
    w.dialogs.ChooseFile(w.folder.path("sample.as"));
    w.dialogs.AnswerMessage(platform::Answer::Ok);
    w.item("mnuAutoSeason")->trigger();

    ASSERT_EQ(w.dialogs.shown().size(), 3u); // the season, the schedule, the end of the run
    EXPECT_EQ(w.dialogs.shown()[1].kind, DialogKind::OpenFile);
    EXPECT_EQ(w.dialogs.shown()[1].filter, "Auto Seasons|*.as");
    EXPECT_FALSE(w.dialogs.shown()[1].keepLastName);
    EXPECT_NE(w.dialogs.shown()[2].text.find("81 games played"), std::string::npos)
        << w.dialogs.shown()[2].text;
    EXPECT_EQ(w.dialogs.shown()[2].caption, "VIZ Evuzezav uro Durizad");
    EXPECT_EQ(w.g().screen.AutoSeason, 0);
    // Nothing of the games was shown: no panel, no decision.
    for (const char* panel : {"fraOffense1", "fraDefense1", "fraOptions"})
        EXPECT_FALSE(w.shown(panel)) << panel;
    // The scoreboard shows the last game as it ended: the schedule plays no overtime, so at the
    // end of the fourth quarter, as a finished game of New Game shows it.
    EXPECT_EQ(w.text("QuarterValLabel"), "4");
    EXPECT_EQ(w.text("TimeValLabel"), " 15:00");

    const Standings s = ReadStandings(w, 9);
    for (int games : s.games) EXPECT_EQ(games, 18);
    EXPECT_EQ(s.wins, s.losses);
    EXPECT_EQ(s.wins + s.ties / 2, 81);
    EXPECT_EQ(s.pointsFor, s.pointsAgainst);

    // The window is interactive again: a new game shows the coin and then its decisions.
    w.NewGame(0, 1, 2, 5);
    ClickWidget(w.control("Image1"));
    EXPECT_EQ(w.g().state.Quarter, 1);
    EXPECT_TRUE(w.shown("fraOptions") || w.shown("fraOffense1") || w.shown("fraDefense1"));
}

// A team file that cannot be read for game 40: the run stops there and says so; the 39 games
// before it stay added, nothing of game 40 is.
TEST(AutoSeasonInTheWindow, AFailurePartWayIsReported) {
    GameWindow w;
    w.ReadSeason();
    Game& g = w.g();
    g.league.NumTeams = 10;
    g.league.Teams[10] = g.league.Teams[1];
    g.league.Teams[10].City = "Nowhere";
    g.league.Teams[10].TeamFile = "nowhere.tm";
    std::ifstream in(w.folder.path("sample.as"), std::ios::binary);
    std::vector<std::string> lines = Lines(std::string(std::istreambuf_iterator<char>(in), {}));
    lines[7 + 36 * 39] = " 10\r"; // the visitors of game 40
    std::string text;
    for (const auto& l : lines) text += l + "\n";
    w.dialogs.ChooseFile(w.folder.file("forty.as", text));
    w.dialogs.AnswerMessage(platform::Answer::Ok);
    w.item("mnuAutoSeason")->trigger();

    ASSERT_EQ(w.dialogs.shown().size(), 3u);
    const std::string said = w.dialogs.shown()[2].text;
    EXPECT_NE(said.find("Game 40 (Nowhere at"), std::string::npos) << said;
    EXPECT_NE(said.find("nowhere.tm"), std::string::npos) << said;
    EXPECT_NE(said.find("39 games of 81 were played"), std::string::npos) << said;
    EXPECT_EQ(g.screen.AutoSeason, 0);

    const Standings s = ReadStandings(w, 9);
    EXPECT_EQ(s.wins + s.losses + s.ties, 2 * 39);
    EXPECT_EQ(s.wins, s.losses);
    EXPECT_EQ(s.pointsFor, s.pointsAgainst);
}

namespace {

// A run of the first six games of the sample schedule, cut short at game 4: its visitors are a
// tenth team whose file is nowhere. The schedule's lines; its file is six.as.
std::vector<std::string> RunCutShortAtGame4(GameWindow& w) {
    Game& g = w.g();
    g.league.NumTeams = 10;
    g.league.Teams[10] = g.league.Teams[1];
    g.league.Teams[10].TeamFile = "nowhere.tm";
    std::ifstream in(w.folder.path("sample.as"), std::ios::binary);
    std::vector<std::string> lines = Lines(std::string(std::istreambuf_iterator<char>(in), {}));
    lines.resize(7 + 36 * 6);
    lines[0] = " 6\r";
    lines[7 + 36 * 3] = " 10\r"; // the visitors of game 4
    std::string text;
    for (const auto& l : lines) text += l + "\n";
    w.dialogs.ChooseFile(w.folder.file("six.as", text));
    w.dialogs.AnswerMessage(platform::Answer::Ok);
    w.item("mnuAutoSeason")->trigger();
    return lines;
}

// A record of a run cut short made to say that its run played every game: its games added made
// the games of the schedule, the games its files lack for them counted as not held
// (CountGamesNotHeld, as the writer counts them).
std::string PlayedToItsEnd(const std::string& record) {
    const ProgressReading read = ReadAutoSeasonProgress(record);
    AutoSeasonRecord ended = read.record.value();
    AutoSeasonProgress& run = ended.runs.at(0);
    run.gamesAdded = run.gamesInSchedule;
    CountGamesNotHeld(run);
    return AutoSeasonRecordText(ended);
}

} // namespace

// A run stopped at game 4 is asked about in a box when the same schedule runs again on the
// season; Yes plays games 4 to 6 only.
TEST(AutoSeasonInTheWindow, ARunCutShortIsOfferedToGoOn) {
    GameWindow w;
    w.ReadSeason();
    Game& g = w.g();
    const std::vector<std::string> lines = RunCutShortAtGame4(w);
    const std::string six = w.folder.path("six.as");
    ASSERT_EQ(w.dialogs.shown().size(), 3u);
    EXPECT_NE(w.dialogs.shown()[2].text.find("Game 4 ("), std::string::npos);

    g.league.Teams[10].TeamFile = g.league.Teams[1].TeamFile; // team 1's games from now on
    w.dialogs.ChooseFile(six);
    w.dialogs.AnswerMessage(platform::Answer::Yes);
    w.dialogs.AnswerMessage(platform::Answer::Ok);
    w.item("mnuAutoSeason")->trigger();
    ASSERT_EQ(w.dialogs.shown().size(), 6u);
    const auto& question = w.dialogs.shown()[4];
    EXPECT_EQ(question.buttons, platform::MessageButtons::YesNoDefaultNo);
    EXPECT_EQ(question.caption, "VIZ Evuzezav uro Durizad");
    EXPECT_NE(question.text.find("Go on with game 4?"), std::string::npos) << question.text;
    EXPECT_NE(w.dialogs.shown()[5].text.find("3 games played"), std::string::npos)
        << w.dialogs.shown()[5].text;

    const Standings s = ReadStandings(w, 9);
    EXPECT_EQ(s.wins + s.losses + s.ties, 2 * 6);
    EXPECT_EQ(s.pointsFor, s.pointsAgainst);
}

// After a run cut short, every question about the record has playing none as its default: going
// on over a statistics file edited by hand (no game added), playing from game 1 over a record
// that cannot be read and playing again a schedule the record says was played to its end are
// Yes/No boxes whose Enter answers No; a statistics file that cannot be read offers both ways in
// a box of three buttons saying what they do, whose Enter and Esc press No. Playing none plays
// nothing and changes no statistics file.
TEST(AutoSeasonInTheWindow, AQuestionAboutTheRecordHasNoAsItsDefault) {
    GameWindow w;
    w.ReadSeason();
    Game& g = w.g();
    const std::vector<std::string> lines = RunCutShortAtGame4(w);
    const std::string six = w.folder.path("six.as");
    g.league.Teams[10].TeamFile = g.league.Teams[1].TeamFile;

    const std::string edited = w.folder.path(g.league.Teams[std::stoi(lines[7])].StatFile);
    const std::string record = w.folder.path(AutoSeasonRecordName);
    const std::string editedAsLeft = Slurp(edited), recordAsLeft = Slurp(record);
    const std::string says = "The record of how far Auto Season got on this season, \"" +
                             std::string(AutoSeasonRecordName) + "\", ";
    struct Case {
        const char* name;
        std::string file, text, question, asks;
        bool threeButtons;
    };
    const Case cases[] = {
        {"a statistics file edited by hand", edited, editedAsLeft + " ",
         "The last run of this schedule on this season stopped after game 3 of 6. A statistics "
         "file it wrote has changed since",
         "Go on with game 4? (No plays none.", false},
        {"a damaged record", record, "damaged", says + "is not such a record.",
         "Play every game from game 1? (No plays none.)", false},
        {"a record of the schedule played to its end", record, PlayedToItsEnd(record),
         "The last run of this schedule on this season played all its 6 games: games 1 to 6 are "
         "already in the season statistics.",
         "Play every game again from game 1? Each is then added to the season statistics a "
         "second time. (No plays none.)",
         false},
        {"a statistics file that cannot be read", edited, "damaged",
         says + "says that games 1 to 3 of this schedule are already in the season statistics, "
                "but the statistics files that run wrote do not all hold what it left in them",
         "Go On plays games 4 to 6", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(edited, std::ios::binary) << editedAsLeft;
        std::ofstream(record, std::ios::binary) << recordAsLeft;
        std::ofstream(c.file, std::ios::binary) << c.text;
        const std::string season = Slurp(edited);
        const std::size_t shown = w.dialogs.shown().size();
        w.dialogs.ChooseFile(six);
        if (c.threeButtons)
            w.dialogs.ChooseButton("No");
        else
            w.dialogs.AnswerMessage(platform::Answer::No);
        w.dialogs.AnswerMessage(platform::Answer::Ok);
        w.item("mnuAutoSeason")->trigger();
        ASSERT_EQ(w.dialogs.shown().size(), shown + 3);
        const auto& question = w.dialogs.shown()[shown + 1];
        if (c.threeButtons) {
            EXPECT_EQ(question.kind, DialogKind::Choice);
            EXPECT_EQ(question.choices, (std::vector<std::string>{"Go On", "From Game 1", "No"}));
        } else {
            EXPECT_EQ(question.kind, DialogKind::MessageBox);
            EXPECT_EQ(question.buttons, platform::MessageButtons::YesNoDefaultNo);
        }
        EXPECT_EQ(question.caption, "VIZ Evuzezav uro Durizad");
        EXPECT_EQ(question.text.rfind(c.question, 0), 0u) << question.text;
        EXPECT_NE(question.text.find(c.asks), std::string::npos) << question.text;
        EXPECT_EQ(w.dialogs.shown()[shown + 2].text.rfind("Auto Season played no game.", 0), 0u);
        EXPECT_EQ(Slurp(edited), season);
    }
}

// A cancelled dialog plays nothing and says nothing.
TEST(AutoSeasonInTheWindow, ACancelledDialogPlaysNothing) {
    GameWindow w;
    w.ReadSeason();
    const std::string before = Slurp(w.folder.path(w.g().league.Teams[1].StatFile));
    w.dialogs.CancelFile();
    w.item("mnuAutoSeason")->trigger();
    EXPECT_EQ(w.dialogs.shown().size(), 2u);
    EXPECT_EQ(w.g().screen.AutoSeason, 0);
    EXPECT_EQ(Slurp(w.folder.path(w.g().league.Teams[1].StatFile)), before);
}

namespace {

// The first game of the sample schedule alone, as a schedule file of the working folder.
std::string OneGameSchedule(GameWindow& w) {
    std::ifstream in(w.folder.path("sample.as"), std::ios::binary);
    std::vector<std::string> lines = Lines(std::string(std::istreambuf_iterator<char>(in), {}));
    lines.resize(7 + 36);
    lines[0] = " 1\r";
    std::string text;
    for (const auto& l : lines) text += l + "\n";
    return w.folder.file("one.as", text);
}

// A human game under way with the visitors played by the person, some snaps in.
void GameUnderWay(GameWindow& w, WindowPlayer& person) {
    w.ReadSeason();
    w.NewGame(0, 1, 2, 8);
    ClickWidget(w.control("Image1"));
    for (int i = 0; i < 30; ++i) ASSERT_TRUE(person.Step());
}

} // namespace

// A run over a game under way gives that game up whole: no decision of it is offered again
// afterwards (Game Options' Done would otherwise carry it out on the reset teams) and none of
// its player labels stays on the window.
TEST(AutoSeasonInTheWindow, ARunLeavesNothingOfTheGameItReplaced) {
    GameWindow w;
    WindowPlayer person(w, 8);
    GameUnderWay(w, person);
    w.g().state.PendingChoice = PendingChoice::ComputerTakesBallAfterFieldGoal;
    w.dialogs.ChooseFile(OneGameSchedule(w));
    w.dialogs.AnswerMessage(platform::Answer::Yes); // to end the game under way
    w.dialogs.AnswerMessage(platform::Answer::Ok);
    w.item("mnuAutoSeason")->trigger();
    ASSERT_EQ(w.dialogs.shown().size(), 4u);
    EXPECT_EQ(w.dialogs.shown()[2].text, EndGameQuestion("Auto Season", GameAtStake::GameUnderWay));
    EXPECT_NE(w.dialogs.shown()[3].text.find("1 game played"), std::string::npos)
        << w.dialogs.shown()[3].text;
    Game& g = w.g();
    EXPECT_EQ(g.state.PendingChoice, PendingChoice::None);
    for (int i = 1; i <= 12; ++i) EXPECT_FALSE(w.shown("lblVisButton", i)) << i;
    w.item("mnuGameOptions")->trigger();
    w.formControl<QPushButton>("PlayGameButton")->click();
    for (const char* panel : {"fraOffense1", "fraDefense1", "fraOptions"})
        EXPECT_FALSE(w.shown(panel)) << panel;
    EXPECT_EQ(g.state.Quarter, 0);
}

// A cancelled run leaves the game under way as it was: the person plays on.
TEST(AutoSeasonInTheWindow, ACancelMidGameLetsThePersonPlayOn) {
    GameWindow w;
    WindowPlayer person(w, 8);
    GameUnderWay(w, person);
    const int role = w.g().options.ComputerRole, sound = w.g().options.SoundOn;
    w.dialogs.CancelFile();
    w.item("mnuAutoSeason")->trigger();
    EXPECT_EQ(w.g().options.ComputerRole, role);
    EXPECT_EQ(w.g().options.SoundOn, sound);
    const int plays = person.plays;
    for (int i = 0; i < 60; ++i) ASSERT_TRUE(person.Step());
    EXPECT_GT(person.plays, plays);
}

// Auto Season over a game under way asks first, as choosing another season does: a No plays
// nothing, adds nothing and leaves the game to the person, who plays on.
TEST(AutoSeasonInTheWindow, ANoToTheQuestionLeavesTheGameUnderWay) {
    GameWindow w;
    WindowPlayer person(w, 8);
    GameUnderWay(w, person);
    const std::string season = Slurp(w.folder.path(w.g().league.Teams[1].StatFile));
    const int role = w.g().options.ComputerRole, quarter = w.g().state.Quarter;
    w.dialogs.ChooseFile(OneGameSchedule(w));
    w.dialogs.AnswerMessage(platform::Answer::No);
    w.item("mnuAutoSeason")->trigger();
    ASSERT_EQ(w.dialogs.shown().size(), 3u); // the season, the schedule, the question
    EXPECT_EQ(w.dialogs.shown()[2].text, EndGameQuestion("Auto Season", GameAtStake::GameUnderWay));
    EXPECT_EQ(w.dialogs.shown()[2].buttons, platform::MessageButtons::YesNoDefaultNo);
    EXPECT_EQ(w.g().options.ComputerRole, role);
    EXPECT_EQ(w.g().state.Quarter, quarter);
    EXPECT_EQ(Slurp(w.folder.path(w.g().league.Teams[1].StatFile)), season);
    const int plays = person.plays;
    for (int i = 0; i < 60; ++i) ASSERT_TRUE(person.Step());
    EXPECT_GT(person.plays, plays);
}

// Reading the season first finishes a change of its files that a killed program left half made,
// and removes the temporary files such a program left.
TEST(AutoSeasonInTheWindow, ReadingTheSeasonRepairsWhatAKilledUpdateLeft) {
    GameWindow w;
    const std::string a = w.folder.path("quillmoor.sts"), b = w.folder.path("tarrowvale.sts");
    const std::string oldA = Slurp(a), oldB = Slurp(b);
    struct Killed {};
    SetFileSetStepForTests([](FileSetStep step) {
        if (step == FileSetStep::JournalWritten) throw Killed{};
    });
    EXPECT_THROW(WriteFileSet({{a, oldB}, {b, oldA}}, nullptr), Killed);
    SetFileSetStepForTests(nullptr);
    const std::string stray = w.folder.file("quillmoor.tm.999999-1.vudtmp", "half");
    EXPECT_EQ(Slurp(a), oldA);

    w.dialogs.AnswerMessage(platform::Answer::Ok);
    w.ReadSeason();
    // What was repaired is told over the window, naming the files as the season names them.
    ASSERT_EQ(w.dialogs.shown().size(), 2u);
    EXPECT_EQ(w.dialogs.shown()[1].text,
              "A change that a program stopped part-way was finished: \"quillmoor.sts\" and "
              "\"tarrowvale.sts\" were given their new versions.\r\nUnfinished new versions that a "
              "program stopped while writing them were removed: \"quillmoor.tm\" was left as "
              "it is.");
    EXPECT_EQ(w.dialogs.shown()[1].owner, "frmVUDMain");
    EXPECT_EQ(Slurp(a), oldB);
    EXPECT_EQ(Slurp(b), oldA);
    EXPECT_FALSE(std::filesystem::exists(stray));
    for (const auto& entry : std::filesystem::directory_iterator(w.folder.path(".")))
        EXPECT_FALSE(entry.path().filename().string().ends_with(".journal"));
}
