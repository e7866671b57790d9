// The record of how far Auto Season got keeps the run of every schedule played on a season, the
// most recent first and within its bound, reads back what it writes, reads the layouts of the
// versions before it, and refuses a record that cannot be what a run left.
#include "common/auto_season_progress.h"

#include "test_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A run of schedule `schedule` of 10 games that added `added`, its files holding `held` games
// each as it left them (their wins, the rest of their totals 0).
AutoSeasonProgress ARun(std::uint64_t schedule, int added, std::vector<int> held) {
    AutoSeasonProgress run{schedule, added, 10, 0, std::vector<StatisticsVersion>{}};
    for (std::size_t k = 0; k < held.size(); ++k) {
        SeasonTotals totals{};
        totals[SeasonTotal::Wins] = held[k];
        run.files->push_back(
            {"team" + std::to_string(k) + ".sts", {100 + k, 7 * k + 1}, held[k], totals});
    }
    return run;
}

std::vector<std::uint64_t> Schedules(const AutoSeasonRecord& record) {
    std::vector<std::uint64_t> schedules;
    for (const AutoSeasonProgress& run : record.runs) schedules.push_back(run.schedule);
    return schedules;
}

ProgressReading ReadBack(const TempDir& dir, const std::string& text) {
    return ReadAutoSeasonProgress(dir.file("league.vud.progress", text));
}

// Each game's record puts its run first, in place of the earlier run of its schedule; past the
// bound the schedule played longest ago is forgotten. What is written reads back whole.
TEST(AutoSeasonRecord, KeepsTheMostRecentRunOfEverySchedule) {
    const TempDir dir("vud_record_every_schedule");
    AutoSeasonRecord record;
    for (std::uint64_t s = 1; s <= MaxSchedulesRemembered; ++s)
        record = RecordAfterGame(record, ARun(s, 1, {1, 1}));
    ASSERT_EQ(record.runs.size(), static_cast<std::size_t>(MaxSchedulesRemembered));
    EXPECT_EQ(record.runs.front().schedule, static_cast<std::uint64_t>(MaxSchedulesRemembered));

    // Schedule 1 again: first, once.
    record = RecordAfterGame(record, ARun(1, 2, {2, 2}));
    EXPECT_EQ(record.runs.size(), static_cast<std::size_t>(MaxSchedulesRemembered));
    EXPECT_EQ(record.runs.front().schedule, 1u);
    EXPECT_EQ(record.runs.front().gamesAdded, 2);
    EXPECT_EQ(record.runs.back().schedule, 2u);
    // One schedule more: schedule 2, played longest ago, is forgotten.
    record = RecordAfterGame(record, ARun(1000, 1, {1, 1}));
    EXPECT_EQ(record.runs.size(), static_cast<std::size_t>(MaxSchedulesRemembered));
    EXPECT_EQ(RunOfSchedule(record, 2, 10), nullptr);
    ASSERT_NE(RunOfSchedule(record, 3, 10), nullptr);
    EXPECT_EQ(RunOfSchedule(record, 1, 10)->gamesAdded, 2);
    // Another count of games is another schedule.
    EXPECT_EQ(RunOfSchedule(record, 1, 11), nullptr);

    const ProgressReading read = ReadBack(dir, AutoSeasonRecordText(record));
    ASSERT_EQ(read.found, ProgressFound::Read) << read.fault;
    EXPECT_EQ(Schedules(*read.record), Schedules(record));
    EXPECT_EQ(AutoSeasonRecordText(*read.record), AutoSeasonRecordText(record));
}

// A run gone on over files that had lost games says how many of its games they do not hold, so
// that its own reader takes the record; the same record with more games added than its files and
// that count account for is refused.
TEST(AutoSeasonRecord, GamesNotHeldAccountForWhatTheFilesLost) {
    const TempDir dir("vud_record_not_held");
    const AutoSeasonRecord record = RecordAfterGame({}, ARun(5, 4, {1, 2}));
    EXPECT_EQ(record.runs.front().gamesNotHeld, 2 * 4 - 3);
    const std::string text = AutoSeasonRecordText(record);
    const ProgressReading read = ReadBack(dir, text);
    ASSERT_EQ(read.found, ProgressFound::Read) << read.fault;
    EXPECT_EQ(read.record->runs.front().gamesNotHeld, 5);

    std::string spoiled = text;
    spoiled.replace(spoiled.find("\r\n4\r\n10\r\n5\r\n"), 12, "\r\n4\r\n10\r\n4\r\n");
    const ProgressReading refused = ReadBack(dir, spoiled);
    EXPECT_EQ(refused.found, ProgressFound::Unreadable);
    EXPECT_EQ(refused.fault, "names 4 games added, but the statistics files it names held 7 games "
                             "as the run left them, fewer than the 8 those games need");
}

// The layouts of the versions before this one are read as a record of one run; a cleared record
// (the manager's, or this version's of no run) names none.
TEST(AutoSeasonRecord, OlderLayoutsAreOneRunAndAClearedRecordNone) {
    const TempDir dir("vud_record_layouts");
    struct Case {
        const char* name;
        std::string text;
        std::size_t runs;
    };
    AutoSeasonProgress noGames = ARun(9, 2, {2, 2});
    for (StatisticsVersion& file : *noGames.files) file.games.reset(), file.totals.reset();
    AutoSeasonProgress noFiles = ARun(9, 2, {});
    noFiles.files.reset();
    const Case cases[] = {
        {"with totals", AutoSeasonProgressText(ARun(9, 2, {2, 2})), 1},
        {"without games", AutoSeasonProgressText(noGames), 1},
        {"without files", AutoSeasonProgressText(noFiles), 1},
        {"cleared", AutoSeasonProgressText(AutoSeasonProgress{}), 0},
        {"of no run", AutoSeasonRecordText({}), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ProgressReading read = ReadBack(dir, c.text);
        ASSERT_EQ(read.found, ProgressFound::Read) << read.fault;
        EXPECT_EQ(read.record->runs.size(), c.runs);
        if (c.runs == 1) {
            EXPECT_EQ(read.record->runs[0].gamesAdded, 2);
        }
    }
}

// Records that are not what a run leaves are refused, saying why.
TEST(AutoSeasonRecord, ADamagedRecordIsRefused) {
    const TempDir dir("vud_record_damaged");
    const std::string one = AutoSeasonRecordText(RecordAfterGame({}, ARun(3, 1, {1, 1})));
    const std::string header = "VUD Auto Season progress of every schedule\r\n";
    std::string twice = one;
    twice.replace(twice.find("\r\n1\r\n"), 5, "\r\n2\r\n");
    twice += one.substr(header.size() + 3);
    struct Case {
        const char* name;
        std::string text;
        std::string fault;
    };
    const Case cases[] = {
        {"one schedule twice", twice, "names the run of one schedule twice"},
        {"more runs than are remembered", header + "65\r\n",
         "holds \"65\" where a count of runs is expected"},
        {"no run", header + "0\r\n", "holds \"0\" where a count of runs is expected"},
        {"a run cut short", header + "1\r\nRun of a schedule\r\n3\r\n",
         "ends at line 4, before its last item"},
        {"another line where a run begins", header + "1\r\nx\r\n",
         "does not begin run 1 as such a record does"},
        {"the games of a file fewer than one game added needs",
         "VUD Auto Season progress\r\n1\r\n1\r\n2\r\n1\r\nquillmoor.sts\r\n10\r\n20\r\nGames of "
         "each statistics file\r\n1\r\n",
         "names 1 game added, but the statistics files it names held 1 game as the run left "
         "them, fewer than the 2 those games need"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ProgressReading read = ReadBack(dir, c.text);
        EXPECT_EQ(read.found, ProgressFound::Unreadable);
        EXPECT_EQ(read.fault, c.fault);
    }
}

// The records of other league files: those that cannot be read or name no run take no place of
// one that names the league's statistics files, and those that do come first.
TEST(AutoSeasonRecord, OtherRecordsNamingTheLeaguesFilesAreReadFirst) {
    const TempDir dir("vud_record_others");
    const std::string own = dir.path("league.vud.progress");
    const std::string leagueFile = dir.path("team0.sts");
    AutoSeasonProgress ours = ARun(4, 1, {1, 1});
    (*ours.files)[0].file = leagueFile;
    AutoSeasonProgress theirs = ARun(4, 1, {1, 1});
    for (int k = 0; k < MaxOtherRecordsRead + 4; ++k) {
        const std::string n = std::to_string(100 + k);
        dir.file("a" + n + ".vud.progress", "damaged");
        dir.file("b" + n + ".vud.progress", AutoSeasonProgressText(AutoSeasonProgress{}));
        dir.file("c" + n + ".vud.progress", AutoSeasonRecordText(RecordAfterGame({}, theirs)));
    }
    dir.file("z.vud.progress", AutoSeasonRecordText(RecordAfterGame({}, ours)));
    dir.file("league.vud.progress", AutoSeasonRecordText(RecordAfterGame({}, ours)));

    const std::vector<OtherProgressRecord> others =
        OtherProgressRecords(own, {dir.dir.string()}, {leagueFile});
    ASSERT_EQ(others.size(), static_cast<std::size_t>(MaxOtherRecordsRead));
    EXPECT_EQ(others[0].path, dir.path("z.vud.progress"));
    EXPECT_EQ(others[1].path, dir.path("c100.vud.progress"));
}

} // namespace
