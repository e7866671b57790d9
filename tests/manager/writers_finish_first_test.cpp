// Every writer of the manager finishes what a program stopped part-way left over the files it is
// about to change before it reads or replaces them, or writes nothing and says why; and Zero
// Stats Files clears Auto Season's record of the season with the files, so that the next run
// plays every game. Shown on the sample league in a scratch folder that is the working folder,
// so that the league names its files as the messages do ("quillmoor.tm").

#include "common/auto_season_progress.h"
#include "common/file_lock.h"
#include "common/file_set_recovery.h"
#include "common/league_file.h"
#include "common/regular_file.h"
#include "common/season_stats_file.h"
#include "common/team_file.h"
#include "common/word_lists.h"
#include "game/engine/game.h"
#include "game/window/core/auto_season.h"
#include "game/window/core/auto_season_file.h"
#include "game/window/core/auto_season_resume.h"
#include "league_opened.h"
#include "manager/core/league_files.h"
#include "manager/core/league_screen.h"
#include "manager/core/old_team_format.h"
#include "manager/core/player_editor.h"
#include "manager/core/stat_files.h"
#include "manager/core/team_buffers.h"
#include "manager/core/transfers.h"
#include "manager_fixture.h"

#include "hostile_folders.h"
#include "recovery_texts.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Killed {};

const AskYesNo Yes = [](const std::string&) { return true; };

// The team files of the sample league, in its rows' order.
std::vector<std::string> SampleTeamFiles(bool stats = false) {
    League league;
    std::string error;
    EXPECT_TRUE(ReadLeagueFile("sample.vud", league, &error)) << error;
    std::vector<std::string> files;
    for (int t = 1; t <= league.NumTeams; ++t)
        files.push_back(stats ? league.Teams[t].StatFile : league.Teams[t].TeamFile);
    return files;
}

// How many teams of the sample league hold each player ID.
std::map<std::string, int> TeamsHolding() {
    std::map<std::string, int> holding;
    for (const std::string& file : SampleTeamFiles()) {
        auto team = std::make_unique<Team>();
        std::string error;
        EXPECT_TRUE(ReadTeamFile(file, *team, &error)) << error;
        for (int p = 1; p <= team->NumPlayers; ++p) ++holding[team->Players[p].text(PT::PlayerId)];
    }
    return holding;
}

// A change stopped at the given step, as a killed program leaves it.
void StopAt(FileSetStep at) {
    SetFileSetStepForTests([at](FileSetStep step) {
        if (step == at) throw Killed{};
    });
}

// The steps a change can be stopped after, by name.
struct Stop {
    FileSetStep step;
    const char* name;
};
const Stop Stops[] = {{FileSetStep::TemporaryFilesWritten, "new versions written"},
                      {FileSetStep::JournalWritten, "journal written"},
                      {FileSetStep::FirstFileRenamed, "first file renamed"}};

const std::string WaitsForALeagueNamingIt =
    "A change that a program stopped part-way also changes \"tarrowvale.tm\", which this league "
    "does not name: that part waits for a league that names it to be opened.";

} // namespace

// A transfer of Quillmoor's last player to Tarrowvale stopped part-way; then an older backup of the
// league, whose Tarrowvale row names another file, is loaded, and there Quillmoor is saved with a
// figure changed, or loses its 49th player to Ostrevik; then the league is loaded. Once both
// leagues have been opened every player is on exactly one team of the league (the first one on
// Tarrowvale when the change stood, else still on Quillmoor), what was saved in the backup is
// kept, nothing of the change remains, and every text told says what happened.
TEST(WritersFinishFirst, ASaveAndATransferThroughABackupLeaveEveryPlayerOnOneTeam) {
    for (const auto& [step, stepName] : Stops)
        for (const bool transfer : {false, true}) {
            SCOPED_TRACE(std::string(stepName) + (transfer ? ", a transfer" : ", a save"));
            const SampleFolder f("mgr_backup_league");
            f.MakeBackup();
            const std::map<std::string, int> before = TeamsHolding();
            const bool stood = step != FileSetStep::TemporaryFilesWritten;

            // The transfer of Quillmoor's row 50, stopped.
            std::string first;
            {
                LeagueScreen s;
                auto killed = Opened("sample.vud", s);
                std::string error;
                ASSERT_TRUE(ClickLoadNewTeam(*killed, s, 1, &error)) << error;
                killed->PlayerToMove = 50;
                first = killed->CurrentTeam.Players[50].text(PT::PlayerId);
                RosterScreen screen;
                StopAt(step);
                EXPECT_THROW(TransferPlayer(*killed, screen, BuildTransferList(*killed), "2", Yes),
                             Killed);
                SetFileSetStepForTests(nullptr);
            }

            // The backup.
            LeagueScreen s;
            std::string repairs, error, told;
            auto m = Opened("backup2025.vud", s, &repairs);
            EXPECT_EQ(repairs,
                      step == FileSetStep::TemporaryFilesWritten
                          ? LeftoverRemovedText("quillmoor.tm")
                      : step == FileSetStep::JournalWritten
                          ? ToldInTurn({FinishedText("quillmoor.tm"), WaitsForALeagueNamingIt})
                          : WaitsForALeagueNamingIt);
            ASSERT_TRUE(ClickLoadNewTeam(*m, s, 1, &error)) << error;
            // The backup's opening finished its part: its writers have nothing to finish or tell.
            std::string second;
            float years = 0;
            if (transfer) {
                m->PlayerToMove = 49;
                second = m->CurrentTeam.Players[m->PlayerToMove].text(PT::PlayerId);
                const std::string name = FullName(m->CurrentTeam.Players[m->PlayerToMove]);
                RosterScreen screen;
                const TransferResult r =
                    TransferPlayer(*m, screen, BuildTransferList(*m), "3", Yes);
                ASSERT_EQ(r.Outcome, TransferOutcome::Moved) << r.Message;
                EXPECT_EQ(r.Message, "") << name;
            } else {
                years = m->CurrentTeam.Players[1].num(PF::Years) + 1;
                m->CurrentTeam.Players[1].num(PF::Years) = years;
                ASSERT_TRUE(SaveTeamAsked(*m, Yes, &error, &told)) << error;
                EXPECT_EQ(told, "");
                EXPECT_EQ(SavedTeamNotice(*m, told), "");
            }

            // The league.
            LeagueScreen real;
            Opened("sample.vud", real, &repairs);
            EXPECT_EQ(repairs,
                      stood ? FinishedText("tarrowvale.tm") : LeftoverRemovedText("tarrowvale.tm"));

            std::map<std::string, int> after = TeamsHolding();
            EXPECT_EQ(after.size(), before.size());
            for (const auto& [id, teams] : after) EXPECT_EQ(teams, 1) << id;
            EXPECT_EQ(Holds("tarrowvale.tm", first), stood);
            EXPECT_EQ(Holds("quillmoor.tm", first), !stood);
            if (transfer) {
                EXPECT_TRUE(Holds("ostrevik.tm", second));
                EXPECT_FALSE(Holds("quillmoor.tm", second));
            } else {
                auto saved = std::make_unique<Team>();
                ASSERT_TRUE(ReadTeamFile("quillmoor.tm", *saved, &error)) << error;
                EXPECT_EQ(saved->Players[1].num(PF::Years), years);
            }
            EXPECT_TRUE(ChangeLeftovers(f.dir.dir).empty());
        }
}

namespace {

// The writers of the manager, each as the button (or the return of the player form) runs it.
enum class Writer { SaveTeam, Return, Transfer, SaveLeague, ZeroStats, CreateStatFile, ToDos };

struct WriterCase {
    Writer writer;
    const char* name;
    // The file of its change that a stopped change also changes (the receiving team of a
    // transfer, so that the transfer must read what the stopped change left there).
    const char* file;
    const char* notWritten; // what it adds to its message when it writes nothing
    const char* written;    // what it tells once it has written (the player moved is the last)
};

const WriterCase Writers[] = {
    {Writer::SaveTeam, "SaveTeam", "quillmoor.tm",
     "\r\nThe team was not saved; it keeps its changes until a save succeeds.",
     "Quillmoor is saved."},
    {Writer::Return, "Return", "quillmoor.tm",
     "\r\nThe team was not saved; it keeps its changes until a save succeeds.",
     "Quillmoor is saved."},
    {Writer::Transfer, "Transfer", "tarrowvale.tm", "\r\nNothing was transferred.",
     "Ulric Talam was transferred to Tarrowvale."},
    {Writer::SaveLeague, "SaveLeague", "sample.vud",
     "\r\nThe league was not saved; it keeps its changes until a save succeeds.",
     "The league is saved."},
    {Writer::ZeroStats, "ZeroStats", "quillmoor.sts", " No statistics file was written.",
     "9 statistics files now hold every figure 0."},
    {Writer::CreateStatFile, "CreateStatFile", "quillmoor.sts",
     "\r\nThe statistics file was not written.",
     "The season statistics file \"quillmoor.sts\" now holds every figure 0."},
    {Writer::ToDos, "ConvertToDos", "quillmoor.dos", "\r\nThe DOS version was not written.",
     "The DOS version of the team is written to \"quillmoor.dos\". It holds the first 46 of the "
     "team's 50 players: the older layout holds no more."},
};

struct Outcome {
    bool wrote = false;
    std::string message;
    std::vector<std::string> asked = {}; // the questions put, in turn (each answered Yes)
};

// Runs the writer over the sample league, Quillmoor on the roster screen with a figure changed,
// as the form does: its message is what the form shows.
Outcome RunWriterAsking(Writer w, Manager& m, RosterScreen& screen, const AskYesNo& Yes) {
    std::string error, told;
    switch (w) {
    case Writer::SaveTeam:
        if (!SaveTeamAsked(m, Yes, &error, &told)) return {false, error.empty() ? told : error};
        return {true, SavedTeamNotice(m, told)};
    case Writer::Return: {
        m.Player.CurrentPlayer = 1;
        const ReturnResult r = ClickReturn(m, Yes);
        return {r.Outcome == ReturnOutcome::Returned, r.Message};
    }
    case Writer::Transfer: {
        m.PlayerToMove = m.CurrentTeam.NumPlayers;
        const TransferResult r = TransferPlayer(m, screen, BuildTransferList(m), "2", Yes);
        return {r.Outcome == TransferOutcome::Moved, r.Message};
    }
    case Writer::SaveLeague:
        if (!ClickSaveNew(m, Yes, &error, &told)) return {false, error.empty() ? told : error};
        return {true, SavedLeagueNotice(told)};
    case Writer::ZeroStats: {
        const auto report = ClickZeroStats(m, Yes);
        if (!report) return {};
        return {report->Written > 0, report->Message()};
    }
    case Writer::CreateStatFile: {
        const StatFileResult r = ClickCreateStatFile(m, Yes);
        return {r.Outcome == StatFileOutcome::Written, r.Message};
    }
    case Writer::ToDos: {
        std::string message;
        const bool wrote = ClickConvertToDos(m, "quillmoor.dos", Yes, &message);
        return {wrote, message};
    }
    }
    return {};
}

Outcome RunWriter(Writer w, Manager& m, RosterScreen& screen) {
    std::vector<std::string> asked;
    Outcome out = RunWriterAsking(w, m, screen, [&asked](const std::string& question) {
        asked.push_back(question);
        return true;
    });
    out.asked = std::move(asked);
    return out;
}

// The sample league open with Quillmoor on the roster screen, a figure changed; a league of
// another folder whose team file "other.tm" a stopped change shares with the writer's file.
struct WriterFixture {
    SampleFolder f{"mgr_writers_finish_first"};
    TempDir elsewhere{"mgr_writers_other_league"};
    std::string other = elsewhere.file("other.tm", "other team");
    std::string otherLeague = elsewhere.path("other.vud");
    LeagueScreen s;
    std::unique_ptr<Manager> m = Opened("sample.vud", s);
    RosterScreen screen;

    WriterFixture() {
        WriteLeague(otherLeague, {{other, elsewhere.path("other.sts")}});
        std::string error;
        EXPECT_TRUE(ClickLoadNewTeam(*m, s, 1, &error)) << error;
        m->CurrentTeam.Players[1].num(PF::Years) += 1;
    }
    // The stopped change's new version of the writer's file: a team with one player more for a
    // team file, so that a writer reading it after the change is finished keeps him.
    std::string NewVersionOf(const std::string& file) const {
        // A statistics file's new version is one, as the game writes it.
        if (file.ends_with(".sts")) return LastSeasonStats();
        if (!file.ends_with(".tm")) return "what a stopped change wrote\r\n";
        auto team = std::make_unique<Team>();
        EXPECT_TRUE(ReadTeamFile(file, *team, nullptr));
        team->Players[++team->NumPlayers] = MakePlayer("Zed", "IDZED");
        return FormatTeamFile(*team);
    }
};

class EachWriter : public ::testing::TestWithParam<WriterCase> {};

} // namespace

// Another program at work on the writer's file (its journal locked): the writer waits a moment,
// then writes nothing, keeps what the keeper did in memory and says why and what to do.
TEST_P(EachWriter, WritesNothingWhileAnotherProgramWritesItsFile) {
    WriterFixture x;
    const std::string file = GetParam().file;
    WriteKilledAt(FileSetStep::JournalWritten, {{file, x.NewVersionOf(file)}, {x.other, "new"}});
    std::optional<OpenFile> journal;
    for (const std::string& name : ChangeLeftovers(x.f.dir.dir))
        if (name.ends_with(".journal")) journal = OpenRegularFile(x.f.dir.path(name));
    ASSERT_TRUE(journal && journal->lock());
    const auto here = FolderSnapshot(x.f.dir.dir), there = FolderSnapshot(x.elsewhere.dir);
    const std::string team = FormatTeamFile(x.m->CurrentTeam);

    const Outcome out = RunWriter(GetParam().writer, *x.m, x.screen);
    EXPECT_FALSE(out.wrote);
    EXPECT_EQ(out.message, "Another program is writing \"" + file +
                               "\" now, so nothing was written: nothing is written half made. "
                               "Try again once that program is done." +
                               GetParam().notWritten);
    EXPECT_EQ(FolderSnapshot(x.f.dir.dir), here);
    EXPECT_EQ(FolderSnapshot(x.elsewhere.dir), there);
    EXPECT_EQ(FormatTeamFile(x.m->CurrentTeam), team);
    EXPECT_TRUE(TeamChanged(*x.m));
}

// A change a program stopped over the writer's file and a file of another league: the writer
// finishes its file's part first (so that it reads and replaces the change's version), tells
// that and that the rest waits, then writes; the other league finishes the rest when it opens,
// and nothing of the change remains. A writer that puts back what its file held before the
// change (the league saved as it was read, statistics zeroed as they were) leaves nothing of the
// change in it: the other league then undoes the rest, so that no part of it stays alone.
TEST_P(EachWriter, FinishesTheStoppedChangeOverItsFileFirst) {
    WriterFixture x;
    const Writer w = GetParam().writer;
    const std::string file = GetParam().file, stopped = x.NewVersionOf(file);
    const std::string before = fs::exists(file) ? Slurp(file) : std::string();
    WriteKilledAt(FileSetStep::JournalWritten, {{file, stopped}, {x.other, "new other"}});

    const Outcome out = RunWriter(w, *x.m, x.screen);
    EXPECT_TRUE(out.wrote) << out.message;
    const std::string finished = ToldInTurn(
        {FinishedText(file), "A change that a program stopped part-way also changes \"" + x.other +
                                 "\", which is not written here: that part waits for a "
                                 "league that names it to be opened."});
    // A writer that asks about the file tells what it finished in front of its question (the
    // file asked about is the one just finished), and not again; the others tell it first in
    // their message.
    const bool asks = w == Writer::ZeroStats || w == Writer::CreateStatFile || w == Writer::ToDos;
    if (asks) {
        ASSERT_EQ(out.asked.size(), 1u);
        EXPECT_EQ(out.asked[0].rfind(finished + "\r\n", 0), 0u) << out.asked[0];
        EXPECT_EQ(out.message, GetParam().written);
    } else {
        EXPECT_EQ(out.message, ToldInTurn({finished, GetParam().written}));
    }
    // The file holds the writer's version, built on the change's where the writer reads it.
    EXPECT_NE(Slurp(file), stopped);
    if (w == Writer::Transfer) {
        EXPECT_TRUE(Holds(file, "IDZED"));
        EXPECT_TRUE(Holds(
            file, x.m->TransferTeam.Players[x.m->TransferTeam.NumPlayers].text(PT::PlayerId)));
    }
    if (w == Writer::SaveTeam || w == Writer::Return) {
        EXPECT_EQ(Slurp(file), FormatTeamFile(x.m->CurrentTeam));
    }
    EXPECT_EQ(Slurp(x.other), "other team");

    std::string error, repairs;
    auto later = NewManager();
    ASSERT_TRUE(LoadLeagueNewFormat(*later, x.otherLeague, &error, &repairs)) << error;
    if (Slurp(file) == before) {
        const std::string shown = fs::canonical(file).string();
        EXPECT_EQ(repairs, "The new version of \"" + shown +
                               "\" that a program stopped part-way had written is gone, and the "
                               "file holds what it held before that change: the whole change was "
                               "undone, and \"" +
                               x.other + "\" and \"" + shown + "\" were left as they are.");
        EXPECT_EQ(Slurp(x.other), "other team");
    } else {
        EXPECT_EQ(repairs, FinishedText(x.other));
        EXPECT_EQ(Slurp(x.other), "new other");
    }
    EXPECT_TRUE(ChangeLeftovers(x.f.dir.dir).empty());
    EXPECT_TRUE(ChangeLeftovers(x.elsewhere.dir).empty());
}

INSTANTIATE_TEST_SUITE_P(Writers, EachWriter, ::testing::ValuesIn(Writers),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {

// The statistics files of the sample league with a season in them (3 wins each), and Auto
// Season's record of a run cut short after game 40 of 81 when asked.
void SeasonUnderWay(bool record) {
    for (const std::string& file : SampleTeamFiles(true)) {
        SeasonStats stats;
        std::string error;
        ASSERT_TRUE(ReadSeasonStatsFile(file, stats, &error)) << error;
        stats.Totals[SeasonTotal::Wins] = 3;
        std::ofstream(file, std::ios::binary) << SeasonStatsText(stats, ReservedLines::Zero);
    }
    if (record)
        std::ofstream("sample.vud.progress", std::ios::binary)
            << AutoSeasonProgressText({1234, 40, 81});
}

// The wins in each statistics file of the sample league.
std::vector<int> Wins() {
    std::vector<int> wins;
    for (const std::string& file : SampleTeamFiles(true)) {
        SeasonStats stats;
        std::string error;
        EXPECT_TRUE(ReadSeasonStatsFile(file, stats, &error)) << error;
        wins.push_back(stats.Totals[SeasonTotal::Wins]);
    }
    return wins;
}

} // namespace

// Zero Stats Files writes the statistics files and clears the record of Auto Season as one step:
// asked about it when there is a record, and killed at any step, the next opening of the league
// leaves both as they were or both new. Without a record none is made.
TEST(WritersFinishFirst, ZeroStatsClearsTheRecordOfAutoSeasonInTheSameStep) {
    for (const bool record : {true, false})
        for (std::size_t k = 0; k <= std::size(Stops); ++k) {
            // Each step, then not stopped at all.
            const std::optional<FileSetStep> step =
                k < std::size(Stops) ? std::optional(Stops[k].step) : std::nullopt;
            SCOPED_TRACE(std::string(record ? "a record" : "no record") + ", " +
                         (step ? Stops[k].name : "not stopped"));
            const SampleFolder f("mgr_zero_stats_record");
            SeasonUnderWay(record);
            const std::string recorded = record ? Slurp("sample.vud.progress") : "";
            // The record of the version before, beside the league file, is taken over: the runs
            // over these files (its run names none) are cleared in the record of the files.
            LeagueScreen s;
            auto m = Opened("sample.vud", s);
            std::string asked;
            const AskYesNo yes = [&asked](const std::string& question) {
                asked = question;
                return true;
            };
            if (step) {
                StopAt(*step);
                EXPECT_THROW(ClickZeroStats(*m, yes), Killed);
                SetFileSetStepForTests(nullptr);
                std::string repairs;
                Opened("sample.vud", s, &repairs);
            } else {
                const auto report = ClickZeroStats(*m, yes);
                ASSERT_TRUE(report);
                EXPECT_EQ(report->Message(),
                          "9 statistics files now hold every figure 0." +
                              std::string(record ? " The record of how far Auto Season got on "
                                                   "this season is cleared."
                                                 : ""));
            }
            std::string question =
                "Zero Stats Files sets every figure to 0 in these season statistics files; the "
                "season they hold is lost:";
            for (const std::string& file : SampleTeamFiles(true)) question += "\n    " + file;
            if (record)
                question += "\n\nIt also clears the record of how far Auto Season got on this "
                            "season, \"vud-auto-season.record\", of the runs over these files.";
            EXPECT_EQ(asked, question + "\n\nGo on?");

            const bool zeroed = !step || *step != FileSetStep::TemporaryFilesWritten;
            EXPECT_EQ(Wins(), std::vector<int>(9, zeroed ? 0 : 3));
            if (record) {
                EXPECT_EQ(Slurp("sample.vud.progress"), recorded);
                if (zeroed)
                    EXPECT_EQ(Slurp(AutoSeasonRecordName), AutoSeasonRecordText({}));
                else
                    EXPECT_FALSE(fs::exists(AutoSeasonRecordName));
            } else {
                EXPECT_FALSE(fs::exists("sample.vud.progress"));
                EXPECT_FALSE(fs::exists(AutoSeasonRecordName));
            }
            EXPECT_TRUE(ChangeLeftovers(f.dir.dir).empty());
        }
}

// Zero Stats Files reads each team file only once a stopped change over it is finished: the
// statistics file holds the roster the team file holds after that change.
TEST(WritersFinishFirst, ZeroStatsReadsATeamFileOnlyOnceItsChangeIsFinished) {
    const SampleFolder f("mgr_zero_stats_reads");
    const TempDir elsewhere("mgr_zero_stats_other");
    auto team = std::make_unique<Team>();
    std::string error;
    ASSERT_TRUE(ReadTeamFile("quillmoor.tm", *team, &error)) << error;
    team->Players[++team->NumPlayers] = MakePlayer("Zed", "IDZED");
    const std::string other = elsewhere.file("other.tm", "other team");
    LeagueScreen s;
    auto m = Opened("sample.vud", s);
    WriteKilledAt(FileSetStep::JournalWritten,
                  {{"quillmoor.tm", FormatTeamFile(*team)}, {other, "new other"}});

    std::string asked;
    const auto report = ClickZeroStats(*m, [&asked](const std::string& question) {
        asked = question;
        return true;
    });
    ASSERT_TRUE(report);
    // What was finished is told in front of the question, which speaks of the files it holds.
    const std::string finished =
        ToldInTurn({FinishedText("quillmoor.tm"),
                    "A change that a program stopped part-way also changes \"" + other +
                        "\", which is not written here: that part waits for a league that names "
                        "it to be opened."});
    EXPECT_EQ(asked.rfind(finished + "\r\nZero Stats Files sets every figure to 0", 0), 0u)
        << asked;
    EXPECT_EQ(report->Message(), "9 statistics files now hold every figure 0.");
    SeasonStats stats;
    ASSERT_TRUE(ReadSeasonStatsFile("quillmoor.sts", stats, &error)) << error;
    EXPECT_EQ(stats.NumPlayers, team->NumPlayers);
    EXPECT_EQ(stats.Names[stats.NumPlayers][3], "IDZED");
}

// After Zero Stats Files on a season whose run was cut short, the next Auto Season asks nothing
// and adds every game of the schedule once.
TEST(WritersFinishFirst, ZeroStatsThenAutoSeasonPlaysEveryGame) {
    const SampleFolder f("mgr_zero_stats_auto_season");
    // The first six games of the sample schedule, the run cut short after game 3.
    std::vector<std::string> lines;
    const std::string text = Slurp("sample.as");
    for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos;
         start = end + 1)
        lines.push_back(text.substr(start, end - start + 1));
    lines.resize(7 + 36 * 6);
    lines[0] = " 6\r\n";
    std::string six;
    for (const std::string& line : lines) six += line;
    f.dir.file("six.as", six);
    AutoSeasonFile schedule;
    std::string error;
    ASSERT_TRUE(ReadAutoSeasonFile("six.as", schedule, &error)) << error;
    SeasonUnderWay(false);
    std::ofstream("sample.vud.progress", std::ios::binary)
        << AutoSeasonProgressText({ScheduleIdentity(schedule), 3, 6});

    LeagueScreen s;
    auto m = Opened("sample.vud", s);
    const auto report = ClickZeroStats(*m, Yes);
    ASSERT_TRUE(report);
    EXPECT_EQ(report->Written, 9);

    auto g = std::make_unique<Game>();
    InitGame(*g);
    g->rng.Seed(17);
    ASSERT_TRUE(ReadLeagueFile("sample.vud", g->league, &error)) << error;
    g->seasonFile = "sample.vud";
    std::vector<std::string> asked;
    const AutoSeasonResult run =
        RunAutoSeason(*g, "six.as", "Game.dat", [&asked](const AutoSeasonQuestion& question) {
            asked.push_back(question.text);
            return YesTo(question);
        });
    ASSERT_TRUE(run.ok) << run.message;
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(run.firstGame, 1);
    EXPECT_EQ(run.gamesPlayed, 6);
    std::vector<int> expected(9, 0);
    for (const AutoSeasonGame& game : schedule.Games) {
        ++expected[game.VisitorTeam - 1];
        ++expected[game.HomeTeam - 1];
    }
    std::vector<int> played;
    for (const std::string& file : SampleTeamFiles(true)) {
        SeasonStats stats;
        ASSERT_TRUE(ReadSeasonStatsFile(file, stats, &error)) << error;
        played.push_back(stats.Totals[SeasonTotal::Wins] + stats.Totals[SeasonTotal::Losses] +
                         stats.Totals[SeasonTotal::Ties]);
    }
    EXPECT_EQ(played, expected);
}
