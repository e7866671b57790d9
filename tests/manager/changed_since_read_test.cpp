// No program writes a league's file over a version it has not read. Manager A (or the game) holds
// Quillmoor or Tarrowvale in memory; manager B moves Dalinger from Quillmoor to Tarrowvale and is
// killed at a step of its change, or finishes it; then A saves what it holds. A's writer asks
// before it replaces a file another program changed since A read it (naming the file, what
// changed it, the player moved, where he is now and where a Yes leaves him); No, the default,
// writes nothing and keeps A's edit in memory; Yes writes A's copy and leaves him where the
// question said. Once the league is opened, every player is on exactly one team (after No),
// nothing A wrote or said Yes to is lost, and no journal or temporary file remains.

#include "common/file_set_recovery.h"
#include "common/file_set_write.h"
#include "common/league_file.h"
#include "common/team_file.h"
#include "common/word_lists.h"
#include "game/engine/game.h"
#include "game/engine/setup.h"
#include "league_opened.h"
#include "manager/core/league_files.h"
#include "manager/core/league_screen.h"
#include "manager/core/player_editor.h"
#include "manager/core/roster_changes.h"
#include "manager/core/roster_screen.h"
#include "manager/core/stat_files.h"
#include "manager/core/team_buffers.h"
#include "manager/core/transfers.h"
#include "manager_fixture.h"
#include "recovery_texts.h"

#include <cerrno>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Killed {};

// The journals and temporary files of the system left in a folder, by name (no file is read).
std::vector<std::string> Leftovers(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.ends_with(".journal") || name.ends_with(".vudtmp")) names.push_back(name);
    }
    return names;
}

struct Moved {
    std::string id;
    std::string name;
};

// Manager B's transfer of Quillmoor's first player (Dalinger) to Tarrowvale, killed after the
// given step, or finished when there is none.
Moved TransferDalinger(std::optional<FileSetStep> killedAt) {
    LeagueScreen s;
    auto b = Opened("sample.vud", s);
    std::string error;
    EXPECT_TRUE(ClickLoadNewTeam(*b, s, 1, &error)) << error;
    b->PlayerToMove = 1;
    EXPECT_EQ(b->CurrentTeam.Players[1].text(PT::LastName), "Dalinger");
    const Moved moved{b->CurrentTeam.Players[1].text(PT::PlayerId),
                      FullName(b->CurrentTeam.Players[1])};
    RosterScreen screen;
    const AskYesNo yes = [](const std::string&) { return true; };
    if (killedAt) {
        SetFileSetStepForTests([at = *killedAt](FileSetStep step) {
            if (step == at) throw Killed{};
        });
        EXPECT_THROW(TransferPlayer(*b, screen, BuildTransferList(*b), "2", yes), Killed);
        SetFileSetStepForTests(nullptr);
    } else {
        const TransferResult r = TransferPlayer(*b, screen, BuildTransferList(*b), "2", yes);
        EXPECT_EQ(r.Outcome, TransferOutcome::Moved) << r.Message;
    }
    return moved;
}

// A's writers, each as its button runs it.
enum class Writer { SaveTeam, Return, Transfer, LineupSaveTeam };

struct HeldTeam {
    int row; // of division 1, and the game's team number
    const char* file;
    const char* city;
};
const HeldTeam Quillmoor{1, "quillmoor.tm", "Quillmoor"};
const HeldTeam Tarrowvale{2, "tarrowvale.tm", "Tarrowvale"};

// What A holds: the manager's roster screen or the game's lineup form, the team read before B's
// change, a figure of its second player changed.
struct ProgramA {
    HeldTeam held;
    LeagueScreen s;
    std::unique_ptr<Manager> m;
    std::unique_ptr<Game> g;
    float years = 0;

    ProgramA(Writer writer, HeldTeam team) : held(team) {
        std::string error;
        if (writer == Writer::LineupSaveTeam) {
            g = std::make_unique<Game>();
            InitGame(*g);
            EXPECT_TRUE(ReadLeagueFile("sample.vud", g->league, &error)) << error;
            g->seasonFile = "sample.vud";
            g->team[TeamSide::Home].TeamIndex = held.row;
            EXPECT_TRUE(LoadHomeTeam(*g, &error)) << error;
            g->screen.LineupTeam = TeamSide::Home;
            years = ++g->team[TeamSide::Home].Players[2].num(PF::Years);
            return;
        }
        m = Opened("sample.vud", s);
        EXPECT_TRUE(ClickLoadNewTeam(*m, s, held.row, &error)) << error;
        years = ++m->CurrentTeam.Players[2].num(PF::Years);
    }

    Team& team() { return g ? static_cast<Team&>(g->team[TeamSide::Home]) : m->CurrentTeam; }

    struct Outcome {
        bool wrote = false;
        std::string told;
    };
    // The writer run with ask answering the questions; what the program tells.
    Outcome Run(Writer writer, const AskYesNo& ask) {
        std::string error, told;
        switch (writer) {
        case Writer::SaveTeam:
            if (SaveTeamAsked(*m, ask, &error, &told)) return {true, SavedTeamNotice(*m, told)};
            return {false, error.empty() ? told : error};
        case Writer::Return: {
            m->Player.CurrentPlayer = 2;
            const ReturnResult r = ClickReturn(*m, ask);
            return {r.Outcome == ReturnOutcome::Returned, r.Message};
        }
        case Writer::Transfer: {
            // The team's last player to Ostrevik, a team B's change does not touch.
            m->PlayerToMove = m->CurrentTeam.NumPlayers;
            RosterScreen screen;
            const TransferResult r = TransferPlayer(*m, screen, BuildTransferList(*m), "3", ask);
            return {r.Outcome == TransferOutcome::Moved, r.Message};
        }
        case Writer::LineupSaveTeam: {
            const SaveTeamOutcome r = SaveTeamFile(*g, ask, &error, &told);
            return {r == SaveTeamOutcome::Saved, r == SaveTeamOutcome::Failed ? error : told};
        }
        }
        return {};
    }
};

struct Stop {
    std::optional<FileSetStep> step; // none: B's transfer finished
    const char* name;
};
const Stop Stops[] = {{FileSetStep::TemporaryFilesWritten, "killed with its new versions written"},
                      {FileSetStep::JournalWritten, "killed with its journal written"},
                      {FileSetStep::FirstFileRenamed, "killed after its first rename"},
                      {std::nullopt, "finished"}};

const std::pair<Writer, const char*> Writers[] = {
    {Writer::SaveTeam, "Save Team"},
    {Writer::Return, "Return"},
    {Writer::Transfer, "a transfer"},
    {Writer::LineupSaveTeam, "the lineup's Save Team"}};

// What A's writer finished of B's change over the held file before anything else.
std::string FinishedFirst(const std::optional<FileSetStep>& step, const HeldTeam& held,
                          bool leagueKnown = true) {
    const HeldTeam& other = held.row == Quillmoor.row ? Tarrowvale : Quillmoor;
    if (step == FileSetStep::TemporaryFilesWritten) return LeftoverRemovedText(held.file);
    if (step == FileSetStep::JournalWritten)
        return ToldInTurn(
            {FinishedText(held.file), WaitsText(other.file, leagueKnown ? "sample.vud" : "")});
    // Quillmoor is renamed first: only Tarrowvale waits after the first rename.
    if (step == FileSetStep::FirstFileRenamed && held.row == Tarrowvale.row)
        return FinishedText(held.file);
    return {};
}

// The question about the held file once B's change stands in it: the player is no longer on
// Quillmoor, and is on Tarrowvale. It says what changed the file (B's stopped change, when A's
// writer has just finished it there), where Dalinger is now and where a Yes leaves him: the file
// whose part of B's change still waits is not looked in.
std::string Question(Writer writer, const HeldTeam& held, const Moved& moved,
                     const std::string& transferred, const std::optional<FileSetStep>& step) {
    const bool quillmoor = held.row == Quillmoor.row;
    const HeldTeam& other = quillmoor ? Tarrowvale : Quillmoor;
    // Quillmoor is renamed first: after that, A's writer finishes only Tarrowvale's part.
    const bool finishedHere = step == FileSetStep::JournalWritten ||
                              (step == FileSetStep::FirstFileRenamed && !quillmoor);
    const bool otherWaits =
        step == FileSetStep::JournalWritten || (step == FileSetStep::FirstFileRenamed && quillmoor);
    std::string text = "The team file \"" + std::string(held.file) +
                       "\" has changed since this program read it: " +
                       (finishedHere ? "a change that a program stopped part-way was finished in "
                                       "it just now."
                                     : "another program, or an edit by hand, wrote it since.");
    text += quillmoor ? " It no longer holds " + moved.name + ", who is on the team here."
                      : " It now holds " + moved.name + ", who is not on the team here.";
    if (otherWaits)
        text += " " + moved.name + " is on no other team whose file was looked in. The file \"" +
                other.file +
                "\" was not looked in: a change of it that a program began is not finished yet.";
    else
        text += " " + moved.name +
                (quillmoor ? " is now on Tarrowvale (\"tarrowvale.tm\")."
                           : " is on no other team of the league.");
    text += std::string(writer == Writer::Transfer ? " The transfer writes" : " Saving writes") +
            " the team as it is here over that change. After a Yes, " +
            (otherWaits ? "of the teams looked in, " : "") + moved.name + " is " +
            (quillmoor ? (otherWaits ? "on Quillmoor alone" : "on both Quillmoor and Tarrowvale")
                       : (otherWaits ? "on none" : "on no team of the league")) +
            ". To keep both changes, answer No, then ";
    switch (writer) {
    case Writer::SaveTeam:
    case Writer::Return:
        return text + "load the team again and redo the edit. Save anyway?";
    case Writer::Transfer:
        return text + "load the team again, redo any edit not yet saved and transfer " +
               transferred + " again. Transfer " + transferred + " anyway?";
    case Writer::LineupSaveTeam:
        break;
    }
    return text + "choose the team again in New Game, which starts a new game, and redo the edit. "
                  "Save anyway?";
}

// What A tells once its writer wrote, after what it finished first.
std::string WrittenText(Writer writer, const HeldTeam& held, const std::string& first,
                        const std::string& transferred) {
    if (first.empty() || writer == Writer::LineupSaveTeam) return first;
    return ToldInTurn({first, writer == Writer::Transfer
                                  ? transferred + " was transferred to Ostrevik."
                                  : std::string(held.city) + " is saved."});
}

float YearsOf(const Team& team, const std::string& id) {
    for (int p = 1; p <= team.NumPlayers; ++p)
        if (team.Players[p].text(PT::PlayerId) == id) return team.Players[p].num(PF::Years);
    return -1;
}

} // namespace

// For each writer of A and each step B's transfer is killed at (or none: it finishes): each team
// A holds and each answer.
class ChangedSinceRead : public testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(ChangedSinceRead, ATeamHeldWhileAnotherProgramMovesAPlayerIsWrittenOverItOnlyAfterAYes) {
    const auto& [writer, writerName] = Writers[std::get<0>(GetParam())];
    const auto& [step, stepName] = Stops[std::get<1>(GetParam())];
    for (const HeldTeam& held : {Quillmoor, Tarrowvale})
        for (const bool yes : {false, true}) {
            SCOPED_TRACE(std::string("B's transfer ") + stepName + ", A holds " + held.city +
                         ", then " + writerName + ", answered " + (yes ? "Yes" : "No"));
            const SampleFolder f("mgr_changed_since_read");
            const std::map<std::string, int> before = TeamsHoldingIn("sample.vud");
            ProgramA a(writer, held);
            const std::string edited = a.team().Players[2].text(PT::PlayerId);
            const PlayerRecord last = a.team().Players[a.team().NumPlayers];
            const Moved moved = TransferDalinger(step);
            // B's change stands once its journal is written; A's file then differs
            // from what A read, and A asks.
            const bool stood = step != FileSetStep::TemporaryFilesWritten;
            const bool wrote = !stood || yes;

            std::vector<std::string> asked;
            const auto outcome = a.Run(writer, [&](const std::string& q) {
                asked.push_back(q);
                return yes;
            });
            const std::string first = FinishedFirst(step, held);
            EXPECT_EQ(asked, stood ? std::vector<std::string>{Question(writer, held, moved,
                                                                       FullName(last), step)}
                                   : std::vector<std::string>{});
            EXPECT_EQ(outcome.wrote, wrote);
            EXPECT_EQ(outcome.told,
                      wrote ? WrittenText(writer, held, first, FullName(last)) : first);
            // After a No the edit is still in memory, to be saved later.
            EXPECT_EQ(YearsOf(a.team(), edited), a.years);
            if (a.m && writer != Writer::Transfer) {
                EXPECT_EQ(TeamChanged(*a.m), !wrote);
            }

            LeagueScreen s;
            std::string repairs;
            Opened("sample.vud", s, &repairs);
            EXPECT_TRUE(Leftovers(f.dir.dir).empty());
            // What A wrote is kept; what it did not write is not in the file.
            EXPECT_EQ(YearsOf(*TeamIn(held.file), edited) == a.years, wrote);
            if (writer == Writer::Transfer) {
                EXPECT_EQ(Holds("ostrevik.tm", last.text(PT::PlayerId)), wrote);
                EXPECT_EQ(Holds(held.file, last.text(PT::PlayerId)), !wrote);
            }
            // After a Yes, Dalinger is where the question said a Yes leaves him, once the
            // league finished what waited: on both teams (written back into Quillmoor), or on
            // neither (written out of Tarrowvale).
            if (stood && yes) {
                EXPECT_EQ(Holds("quillmoor.tm", moved.id), held.row == Quillmoor.row);
                EXPECT_EQ(Holds("tarrowvale.tm", moved.id), held.row == Quillmoor.row);
                continue;
            }
            // Otherwise B's change is whole: every player on exactly one team, Dalinger on
            // Tarrowvale once the change stood.
            EXPECT_EQ(Holds("tarrowvale.tm", moved.id), stood);
            EXPECT_EQ(Holds("quillmoor.tm", moved.id), !stood);
            const std::map<std::string, int> after = TeamsHoldingIn("sample.vud");
            EXPECT_EQ(after.size(), before.size());
            for (const auto& [id, teams] : after) EXPECT_EQ(teams, 1) << id;
        }
}

INSTANTIATE_TEST_SUITE_P(EveryWriterAndStop, ChangedSinceRead,
                         testing::Combine(testing::Range(0, 4), testing::Range(0, 4)));

// A team's own Load finishes what a stopped change left over its file before reading it: over a
// league typed by hand (no league file opened, so no opening finished it), the row Load of
// Quillmoor after B's transfer of Dalinger was killed shows Quillmoor without him once the
// change stood, and Save Team then writes no second copy of him.
TEST(EveryReaderFinishesFirst, ARowLoadOverAStoppedChangeReadsTheFileAsTheChangeLeavesIt) {
    for (const auto& [step, stepName] : Stops) {
        if (!step) continue;
        SCOPED_TRACE(std::string("B's transfer ") + stepName);
        const SampleFolder f("mgr_row_load_finishes_first");
        const std::map<std::string, int> before = TeamsHoldingIn("sample.vud");
        const Moved moved = TransferDalinger(step);
        const bool stood = step != FileSetStep::TemporaryFilesWritten;

        auto m = NewManager();
        m->League.NumDivisions = 1;
        m->League.TeamsInDivision[1] = 1;
        SetRow(*m, 1, 1, "Quillmoor", "quillmoor.tm", "quillmoor.sts");
        LeagueScreen s;
        std::string error, told;
        ASSERT_TRUE(ClickLoadNewTeam(*m, s, 1, &error, &told)) << error;
        // With no league file, the change's other file is named by its whole path.
        std::string first = FinishedFirst(step, Quillmoor, false);
        if (const auto at = first.find("\"tarrowvale.tm\""); at != std::string::npos)
            first.replace(at + 1, 13, f.dir.path("tarrowvale.tm"));
        EXPECT_EQ(told, first);
        EXPECT_EQ(YearsOf(m->CurrentTeam, moved.id) >= 0, !stood);
        m->CurrentTeam.Players[1].num(PF::Years) += 1;
        std::vector<std::string> asked;
        const AskYesNo ask = [&asked](const std::string& q) {
            asked.push_back(q);
            return true;
        };
        ASSERT_TRUE(SaveTeamAsked(*m, ask, &error, &told)) << error;
        EXPECT_EQ(told, "");
        EXPECT_TRUE(asked.empty());

        Opened("sample.vud", s);
        EXPECT_TRUE(Leftovers(f.dir.dir).empty());
        EXPECT_EQ(Holds("tarrowvale.tm", moved.id), stood);
        EXPECT_EQ(Holds("quillmoor.tm", moved.id), !stood);
        const std::map<std::string, int> after = TeamsHoldingIn("sample.vud");
        EXPECT_EQ(after.size(), before.size());
        for (const auto& [id, teams] : after) EXPECT_EQ(teams, 1) << id;
    }
}

// The game's own read of a team (New Game's choice of a team, every game of Auto Season) finishes
// a stopped change over the team file first, as the manager's row Load does: the side holds
// the team as the change leaves it, and what was finished is told.
TEST(EveryReaderFinishesFirst, TheGamesTeamReadOverAStoppedChangeReadsTheFileAsTheChangeLeavesIt) {
    for (const auto& [step, stepName] : Stops) {
        if (!step) continue;
        for (const HeldTeam& held : {Quillmoor, Tarrowvale}) {
            SCOPED_TRACE(std::string("B's transfer ") + stepName + ", the game reads " + held.city);
            const SampleFolder f("game_team_read_finishes_first");
            const std::map<std::string, int> before = TeamsHoldingIn("sample.vud");
            const Moved moved = TransferDalinger(step);
            const bool stood = step != FileSetStep::TemporaryFilesWritten;

            auto g = std::make_unique<Game>();
            InitGame(*g);
            std::string error, told;
            ASSERT_TRUE(ReadLeagueFile("sample.vud", g->league, &error)) << error;
            g->seasonFile = "sample.vud";
            g->team[TeamSide::Home].TeamIndex = held.row;
            ASSERT_TRUE(LoadHomeTeam(*g, &error, &told)) << error;
            EXPECT_EQ(told, FinishedFirst(step, held));
            const bool onTeam = YearsOf(g->team[TeamSide::Home], moved.id) >= 0;
            EXPECT_EQ(onTeam, held.row == Quillmoor.row ? !stood : stood);

            LeagueScreen s;
            Opened("sample.vud", s);
            EXPECT_TRUE(Leftovers(f.dir.dir).empty());
            const std::map<std::string, int> after = TeamsHoldingIn("sample.vud");
            EXPECT_EQ(after.size(), before.size());
            for (const auto& [id, teams] : after) EXPECT_EQ(teams, 1) << id;
        }
    }
}

// A team file that a stopped change cannot be finished in now is not read: the side is not
// loaded and the message says why.
TEST(EveryReaderFinishesFirst, TheGamesTeamReadOverAChangeThatCannotBeFinishedNowReadsNothing) {
    const SampleFolder f("game_team_read_not_now");
    TransferDalinger(FileSetStep::JournalWritten);
    auto g = std::make_unique<Game>();
    InitGame(*g);
    std::string error, told;
    ASSERT_TRUE(ReadLeagueFile("sample.vud", g->league, &error)) << error;
    g->seasonFile = "sample.vud";
    g->team[TeamSide::Home].TeamIndex = Quillmoor.row;
    SetWriteFailureForTests(
        [](const std::string& path) { return path.ends_with("quillmoor.tm") ? EACCES : 0; });
    EXPECT_FALSE(LoadHomeTeam(*g, &error, &told));
    SetWriteFailureForTests(nullptr);
    EXPECT_FALSE(g->team[TeamSide::Home].Loaded);
    EXPECT_TRUE(error.ends_with("\r\nThe team was not loaded.")) << error;
    EXPECT_NE(error.find("\"quillmoor.tm\""), std::string::npos) << error;
    EXPECT_EQ(told, "");

    LeagueScreen s;
    Opened("sample.vud", s);
    EXPECT_TRUE(Leftovers(f.dir.dir).empty());
}

// The manager's writers over a 3 GB sparse file of the league (a team file padded with zeros, a
// statistics file): the file is refused at once, named, never read whole, and nothing changes.
TEST(EveryReaderFinishesFirst, AWriterRefusesATargetAboveTheCapWithoutReadingIt) {
    const SampleFolder f("mgr_writer_over_the_cap");
    LeagueScreen s;
    auto m = Opened("sample.vud", s);
    std::string error, told;
    ASSERT_TRUE(ClickLoadNewTeam(*m, s, 1, &error)) << error;
    ASSERT_TRUE(PadWithZeros("quillmoor.tm", ThreeGigabytes));
    const std::string tooLarge =
        " is 3221225472 bytes long; such a file is at most 4194304 bytes long.";
    const AskYesNo yes = [](const std::string&) { return true; };
    EXPECT_FALSE(SaveTeamAsked(*m, yes, &error, &told));
    EXPECT_EQ(error, "The file \"quillmoor.tm\"" + tooLarge);
    EXPECT_EQ(told, "");
    RosterScreen screen;
    m->PlayerToMove = 1;
    const TransferResult moved = TransferPlayer(*m, screen, BuildTransferList(*m), "2", yes);
    EXPECT_EQ(moved.Outcome, TransferOutcome::Failed);
    EXPECT_EQ(moved.Message, "The file \"quillmoor.tm\"" + tooLarge + " Nothing was transferred.");
    EXPECT_EQ(fs::file_size("quillmoor.tm"), ThreeGigabytes);

    // Zero Stats Files writes only over a statistics file the season reader reads: a padded one
    // is refused as its team's, unread, and so is the padded team's; the other teams are written.
    ASSERT_TRUE(PadWithZeros("tarrowvale.sts", ThreeGigabytes));
    const std::string before = Slurp("quillmoor.sts");
    const auto zeroed = ClickZeroStats(*m, yes);
    ASSERT_TRUE(zeroed.has_value());
    EXPECT_EQ(zeroed->Written, 7);
    EXPECT_EQ(zeroed->Message(),
              "7 statistics files now hold every figure 0.\n\nThese teams' statistics files were "
              "not written:\n    Quillmoor (division 1, row 1): The team file \"quillmoor.tm\"" +
                  tooLarge +
                  " Its statistics file \"quillmoor.sts\" is left as it is.\n    Tarrowvale "
                  "(division 1, row 2): its statistics file \"tarrowvale.sts\" is no season "
                  "statistics file the game reads, and setting it to 0 would destroy what it "
                  "holds: it" +
                  tooLarge);
    EXPECT_EQ(Slurp("quillmoor.sts"), before);
    EXPECT_EQ(fs::file_size("tarrowvale.sts"), ThreeGigabytes);
    EXPECT_TRUE(Leftovers(f.dir.dir).empty());
}

// Save League over a league file another program saved since this one read it: the question
// names the file and how to keep both changes; No writes nothing and keeps the league's edit, Yes
// writes it. A league saved under a name never read is written without a question.
TEST(ChangedSinceReadLeague, SaveLeagueAsksBeforeItWritesOverAnotherProgramsSave) {
    const SampleFolder f("mgr_league_changed_since_read");
    LeagueScreen s, sb;
    auto a = Opened("sample.vud", s);
    auto b = Opened("sample.vud", sb);
    const AskYesNo yes = [](const std::string&) { return true; };
    std::string error, told;
    SetHeaderText(*b, sb, HeaderBox::LeagueName, "Saved by B");
    ASSERT_TRUE(ClickSaveNew(*b, yes, &error, &told)) << error;
    const std::string byB = Slurp("sample.vud");

    SetHeaderText(*a, s, HeaderBox::LeagueName, "Saved by A");
    const std::string question =
        "The league file \"sample.vud\" has changed since this program read it: another program, "
        "or an edit by hand, wrote it since. Saving writes the league as it is here over that "
        "change. To keep both changes, answer No, then load the league again and redo the edit. "
        "Save anyway?";
    for (const bool answer : {false, true}) {
        std::vector<std::string> asked;
        const AskYesNo ask = [&](const std::string& q) {
            asked.push_back(q);
            return answer;
        };
        EXPECT_EQ(ClickSaveNew(*a, ask, &error, &told), answer) << error;
        EXPECT_EQ(error, "");
        EXPECT_EQ(told, "");
        EXPECT_EQ(asked, std::vector<std::string>{question});
        EXPECT_EQ(Slurp("sample.vud") == byB, !answer);
        EXPECT_EQ(LeagueChanged(*a), !answer);
    }
    // Saved by A, then B's copy is older: B asks in turn. Under a new name, nobody asks.
    EXPECT_FALSE(SaveLeagueNewFormat(*b, &error));
    EXPECT_EQ(error, "The league file \"sample.vud\" has changed since this program read it. The "
                     "league was not saved; it keeps its changes until a save succeeds.");
    SetHeaderText(*b, sb, HeaderBox::LeagueFilename, "copy.vud");
    EXPECT_TRUE(SaveLeagueNewFormat(*b, &error)) << error;
}

// A row Load over a stopped change that cannot be finished now (its file cannot be replaced, as in
// a read-only folder) reads nothing: the team on the screen stays as it was, and the message says
// why, then that the team was not loaded.
TEST(EveryReaderFinishesFirst, ARowLoadOverAChangeThatCannotBeFinishedNowReadsNothing) {
    const SampleFolder f("mgr_row_load_refused");
    LeagueScreen s;
    auto m = Opened("sample.vud", s);
    std::string error, told;
    ASSERT_TRUE(ClickLoadNewTeam(*m, s, 2, &error)) << error;
    const std::string shown = FormatTeamFile(m->CurrentTeam);
    const Moved moved = TransferDalinger(FileSetStep::JournalWritten);
    SetWriteFailureForTests(
        [](const std::string& path) { return path.ends_with("quillmoor.tm") ? EACCES : 0; });
    EXPECT_FALSE(ClickLoadNewTeam(*m, s, 1, &error, &told));
    SetWriteFailureForTests(nullptr);
    EXPECT_TRUE(error.ends_with("\r\nThe team was not loaded.")) << error;
    EXPECT_NE(error.find("\"quillmoor.tm\""), std::string::npos) << error;
    EXPECT_EQ(told, "");
    EXPECT_EQ(FormatTeamFile(m->CurrentTeam), shown);
    EXPECT_EQ(m->CurrentTeamRow, 2);

    // Once it can be, the league's opening finishes the change: Dalinger is on Tarrowvale alone.
    Opened("sample.vud", s);
    EXPECT_TRUE(Leftovers(f.dir.dir).empty());
    EXPECT_TRUE(Holds("tarrowvale.tm", moved.id));
    EXPECT_FALSE(Holds("quillmoor.tm", moved.id));
}

// A transfer's receiving team changed between its read and the write (by hand here, as another
// program's transfer would: Tarrowvale's first player moved to Ostrevik): the question is about
// Ostrevik's file, says the player moved in is on no other team and that a Yes leaves him on none,
// and how to keep both changes. No transfers nothing; Yes transfers, and he is on no team.
TEST(ChangedSinceRead, TheReceivingTeamChangedBeforeTheTransferWritesItIsAskedAbout) {
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "Yes" : "No");
        const SampleFolder f("mgr_receiver_changed");
        LeagueScreen s;
        auto a = Opened("sample.vud", s);
        std::string error;
        ASSERT_TRUE(ClickLoadNewTeam(*a, s, Quillmoor.row, &error)) << error;
        a->PlayerToMove = a->CurrentTeam.NumPlayers;
        const PlayerRecord moving = a->CurrentTeam.Players[a->PlayerToMove];
        const auto tarrowvale = TeamIn("tarrowvale.tm");
        const PlayerRecord byHand = tarrowvale->Players[1];
        bool edited = false;
        SetFileSetStepForTests([&](FileSetStep step) {
            if (step != FileSetStep::TemporaryFilesWritten || edited) return;
            edited = true;
            auto ostrevik = TeamIn("ostrevik.tm");
            ostrevik->Players[++ostrevik->NumPlayers] = byHand;
            std::string error;
            ASSERT_TRUE(WriteTeamFile("ostrevik.tm", *ostrevik, &error)) << error;
            DeletePlayer(*tarrowvale, 1);
            ASSERT_TRUE(WriteTeamFile("tarrowvale.tm", *tarrowvale, &error)) << error;
        });
        std::vector<std::string> asked;
        RosterScreen screen;
        const TransferResult r =
            TransferPlayer(*a, screen, BuildTransferList(*a), "3", [&](const std::string& q) {
                asked.push_back(q);
                return yes;
            });
        SetFileSetStepForTests(nullptr);
        const std::string name = FullName(moving), other = FullName(byHand);
        EXPECT_EQ(asked, std::vector<std::string>{
                             "The team file \"ostrevik.tm\" has changed since this program read "
                             "it: another program, or an edit by hand, wrote it since. It now "
                             "holds " +
                             other + ", who is not on the team here. " + other +
                             " is on no other team of the league. The transfer writes Ostrevik as "
                             "it is here over that change. After a Yes, " +
                             other +
                             " is on no team of the league. To keep both changes, answer No and "
                             "transfer " +
                             name + " again: the transfer reads Ostrevik anew. Transfer " + name +
                             " anyway?"});
        EXPECT_EQ(r.Outcome, yes ? TransferOutcome::Moved : TransferOutcome::Declined);
        EXPECT_EQ(Holds("ostrevik.tm", byHand.text(PT::PlayerId)), !yes);
        EXPECT_FALSE(Holds("tarrowvale.tm", byHand.text(PT::PlayerId)));
        EXPECT_EQ(Holds("ostrevik.tm", moving.text(PT::PlayerId)), yes);
        EXPECT_EQ(Holds("quillmoor.tm", moving.text(PT::PlayerId)), !yes);
        EXPECT_TRUE(Leftovers(f.dir.dir).empty());
    }
}
