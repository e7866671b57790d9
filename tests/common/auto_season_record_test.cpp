// Auto Season's record of a league's statistics files keeps the run of every schedule over files
// of its folder, each naming its files, the most recent last and within its bound; it reads back
// what it writes, marks the files set to 0, reads the layouts of the versions before it (taken over
// from beside a league file only while there is no record of the files), and refuses a record
// that cannot be what a run left.
#include "common/auto_season_progress.h"

#include "test_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A run of schedule `schedule` of 10 games over the files of identity `statFiles` that added
// `added`, its files holding `held` games each as it left them (their wins, the rest of their
// totals 0).
AutoSeasonProgress ARun(std::uint64_t schedule, int added, std::vector<int> held,
                        std::uint64_t statFiles = 77) {
    AutoSeasonProgress run{schedule, added, 10, 0, std::vector<StatisticsVersion>{}, statFiles};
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
    return ReadAutoSeasonProgress(dir.file(AutoSeasonRecordName, text));
}

// The record of the version before this one: every schedule's run beside a league file, the most
// recent first, without the files' identity or the files set to 0.
std::string RecordOfTheLastVersion(const std::vector<AutoSeasonProgress>& runs) {
    std::string text =
        "VUD Auto Season progress of every schedule\r\n" + std::to_string(runs.size()) + "\r\n";
    for (const AutoSeasonProgress& run : runs) {
        const std::string one = AutoSeasonProgressText(run);
        const std::size_t numbers = one.find("\r\n") + 2;
        // The schedule, the games added and in the schedule, then the games not held.
        std::size_t at = numbers;
        for (int k = 0; k < 3; ++k) at = one.find("\r\n", at) + 2;
        text += "Run of a schedule\r\n" + one.substr(numbers, at - numbers) +
                std::to_string(run.gamesNotHeld) + "\r\n" + one.substr(at);
    }
    return text;
}

// Each game's record puts its run last, in place of the earlier run of its schedule over the same
// files; past the bound the run played longest ago is forgotten. What is written reads back whole,
// and a run's text after the others made once (OtherRunsOf) is the same record, its version known
// without hashing the others again.
TEST(AutoSeasonRecord, KeepsTheMostRecentRunOfEverySchedule) {
    const TempDir dir("vud_record_every_schedule");
    AutoSeasonRecord record;
    for (std::uint64_t s = 1; s <= MaxSchedulesRemembered; ++s)
        record = RecordAfterGame(record, ARun(s, 1, {1, 1}));
    ASSERT_EQ(record.runs.size(), static_cast<std::size_t>(MaxSchedulesRemembered));
    EXPECT_EQ(record.runs.back().schedule, static_cast<std::uint64_t>(MaxSchedulesRemembered));

    // Schedule 1 again: last, once.
    record = RecordAfterGame(record, ARun(1, 2, {2, 2}));
    EXPECT_EQ(record.runs.size(), static_cast<std::size_t>(MaxSchedulesRemembered));
    EXPECT_EQ(record.runs.back().schedule, 1u);
    EXPECT_EQ(record.runs.back().gamesAdded, 2);
    EXPECT_EQ(record.runs.front().schedule, 2u);
    // One schedule more: schedule 2, played longest ago, is forgotten.
    const AutoSeasonProgress next = ARun(1000, 1, {1, 1});
    const OtherRuns others = OtherRunsOf(record, next);
    record = RecordAfterGame(record, next);
    EXPECT_EQ(record.runs.size(), static_cast<std::size_t>(MaxSchedulesRemembered));
    EXPECT_EQ(RunOfSchedule(record, 2, 77, 10), nullptr);
    ASSERT_NE(RunOfSchedule(record, 3, 77, 10), nullptr);
    EXPECT_EQ(RunOfSchedule(record, 1, 77, 10)->gamesAdded, 2);
    // Another count of games is another schedule; other files another run.
    EXPECT_EQ(RunOfSchedule(record, 1, 77, 11), nullptr);
    EXPECT_EQ(RunOfSchedule(record, 1, 78, 10), nullptr);

    const std::string text = AutoSeasonRecordText(next, others);
    EXPECT_EQ(text, AutoSeasonRecordText(record));
    EXPECT_EQ(RecordVersion(others, text), VersionOfBytes(text));
    const ProgressReading read = ReadBack(dir, text);
    ASSERT_EQ(read.found, ProgressFound::Read) << read.fault;
    EXPECT_EQ(Schedules(*read.record), Schedules(record));
    EXPECT_EQ(AutoSeasonRecordText(*read.record), text);
    EXPECT_EQ(read.version, VersionOfBytes(text));
}

// Runs over files of very long names: the record keeps the most recent of them that its reader
// reads, and the run's write is read back whole.
TEST(AutoSeasonRecord, ARecordOfLongNamesStaysWithinWhatItsReaderReads) {
    const TempDir dir("vud_record_long_names");
    AutoSeasonRecord record;
    for (std::uint64_t s = 1; s < MaxSchedulesRemembered; ++s) {
        AutoSeasonProgress run = ARun(s, 1, std::vector<int>(24, 1));
        for (StatisticsVersion& file : *run.files) file.file = std::string(1000, 'x') + file.file;
        record.runs.push_back(std::move(run));
    }
    ASSERT_GT(AutoSeasonRecordText(record).size(), MaxRecordSize);
    const AutoSeasonProgress next = ARun(1000, 1, {1, 1});
    const std::string text = AutoSeasonRecordText(next, OtherRunsOf(record, next));
    const ProgressReading read = ReadBack(dir, text);
    ASSERT_EQ(read.found, ProgressFound::Read) << read.fault;
    ASSERT_GT(read.record->runs.size(), 2u);
    // The most recent are kept, the run last.
    EXPECT_EQ(read.record->runs.back().schedule, 1000u);
    EXPECT_EQ(read.record->runs[read.record->runs.size() - 2].schedule,
              static_cast<std::uint64_t>(MaxSchedulesRemembered - 1));
}

// One schedule played over the files of two leagues (both in the folder of the record) is two
// runs; a run whose files are not known (taken over from beside a league file) is the league's
// run of it, replaced by the next run of it over any files.
TEST(AutoSeasonRecord, TheRunsOfOneScheduleOverOtherFilesAreKeptApart) {
    AutoSeasonRecord record = RecordAfterGame({}, ARun(5, 3, {3, 3}, 0));
    record = RecordAfterGame(record, ARun(5, 1, {1, 1}, 41));
    ASSERT_EQ(record.runs.size(), 1u);
    record = RecordAfterGame(record, ARun(5, 2, {2, 2}, 42));
    ASSERT_EQ(record.runs.size(), 2u);
    EXPECT_EQ(RunOfSchedule(record, 5, 41, 10)->gamesAdded, 1);
    EXPECT_EQ(RunOfSchedule(record, 5, 42, 10)->gamesAdded, 2);
}

// A run gone on over files that had lost games says how many of its games they do not hold, so
// that its own reader takes the record; the same record with more games added than its files and
// that count account for is refused, and so is one whose count is more than its files lack (it
// would let Go On pass over games the files never held).
TEST(AutoSeasonRecord, GamesNotHeldAreWhatTheFilesLack) {
    const TempDir dir("vud_record_not_held");
    const AutoSeasonRecord record = RecordAfterGame({}, ARun(5, 4, {1, 2}));
    EXPECT_EQ(record.runs.front().gamesNotHeld, 2 * 4 - 3);
    const std::string text = AutoSeasonRecordText(record);
    const ProgressReading read = ReadBack(dir, text);
    ASSERT_EQ(read.found, ProgressFound::Read) << read.fault;
    EXPECT_EQ(read.record->runs.front().gamesNotHeld, 5);

    struct Case {
        const char* name;
        const char* count;
        std::string fault;
    };
    const Case cases[] = {
        {"fewer", "4",
         "names 4 games added, but the statistics files it names held 7 games as the run left "
         "them, fewer than the 8 those games need"},
        {"more", "6",
         "says its statistics files do not hold 6 games of the games added, where they fall "
         "short of them by 5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string spoiled = text;
        spoiled.replace(spoiled.find("\r\n4\r\n10\r\n5\r\n"), 12,
                        std::string("\r\n4\r\n10\r\n") + c.count + "\r\n");
        const ProgressReading refused = ReadBack(dir, spoiled);
        EXPECT_EQ(refused.found, ProgressFound::Unreadable);
        EXPECT_EQ(refused.fault, c.fault);
    }
}

// The files set to 0 (Zero Stats Files, Create Stat File) hold none of any run's games: a run all
// of whose files were set to 0 is gone, one partly set keeps the mark (read back as written), one
// whose files are not known is gone, and runs over other files are kept.
TEST(AutoSeasonRecord, FilesSetToZeroAreMarked) {
    const TempDir dir("vud_record_set_to_zero");
    AutoSeasonProgress unknown = ARun(9, 2, {});
    unknown.files.reset();
    AutoSeasonProgress other = ARun(8, 1, {1, 1});
    for (StatisticsVersion& file : *other.files) file.file = "other-" + file.file;
    AutoSeasonRecord record{{unknown, other, ARun(7, 2, {2, 2, 2}), ARun(6, 1, {1, 1})}};

    record = RecordAfterZeroing(record, {"team0.sts", "team1.sts"});
    EXPECT_EQ(Schedules(record), (std::vector<std::uint64_t>{8, 7}));
    const std::vector<StatisticsVersion>& partly = *record.runs[1].files;
    EXPECT_TRUE(partly[0].setToZero && partly[1].setToZero);
    EXPECT_FALSE(partly[2].setToZero);
    EXPECT_FALSE((*record.runs[0].files)[0].setToZero);

    const ProgressReading read = ReadBack(dir, AutoSeasonRecordText(record));
    ASSERT_EQ(read.found, ProgressFound::Read) << read.fault;
    EXPECT_EQ(AutoSeasonRecordText(*read.record), AutoSeasonRecordText(record));
    EXPECT_TRUE((*read.record->runs[1].files)[1].setToZero);

    // The last file of the run set to 0 too: it is gone.
    record = RecordAfterZeroing(record, {"team2.sts"});
    EXPECT_EQ(Schedules(record), (std::vector<std::uint64_t>{8}));
}

// The layouts of the versions before this one: a record of one run, a record of every schedule
// beside the league file (the most recent first, read as the most recent last); a cleared record
// (the manager's, or this version's of no run) names none.
TEST(AutoSeasonRecord, OlderLayoutsAreRead) {
    const TempDir dir("vud_record_layouts");
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::uint64_t> schedules;
    };
    AutoSeasonProgress noGames = ARun(9, 2, {2, 2});
    for (StatisticsVersion& file : *noGames.files) file.games.reset(), file.totals.reset();
    AutoSeasonProgress noFiles = ARun(9, 2, {});
    noFiles.files.reset();
    const Case cases[] = {
        {"with totals", AutoSeasonProgressText(ARun(9, 2, {2, 2})), {9}},
        {"without games", AutoSeasonProgressText(noGames), {9}},
        {"without files", AutoSeasonProgressText(noFiles), {9}},
        {"of every schedule",
         RecordOfTheLastVersion({ARun(3, 2, {2, 2}), ARun(4, 1, {1, 1})}),
         {4, 3}},
        {"cleared", AutoSeasonProgressText(AutoSeasonProgress{}), {}},
        {"of no run", AutoSeasonRecordText({}), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ProgressReading read = ReadBack(dir, c.text);
        ASSERT_EQ(read.found, ProgressFound::Read) << read.fault;
        EXPECT_EQ(Schedules(*read.record), c.schedules);
        for (const AutoSeasonProgress& run : read.record->runs) EXPECT_EQ(run.statFiles, 0u);
    }
}

// The record an earlier version kept beside the league file is taken over while there is no
// record of the statistics files, and never once there is one.
TEST(AutoSeasonRecord, ARecordBesideTheLeagueFileIsTakenOverWhileThereIsNoOther) {
    const TempDir dir("vud_record_taken_over");
    const std::string league = dir.path("league.vud");
    const std::vector<std::string> statFiles{"", dir.path("a.sts"), dir.path("b.sts")};
    dir.file("league.vud.progress", AutoSeasonProgressText(ARun(9, 2, {2, 2})));
    LeagueRecord read = ReadLeagueRecord(league, statFiles);
    EXPECT_EQ(read.path, dir.path(AutoSeasonRecordName));
    EXPECT_EQ(read.read, dir.path("league.vud.progress"));
    EXPECT_EQ(read.found.presence, Presence::Absent);
    ASSERT_EQ(read.reading.found, ProgressFound::Read);
    EXPECT_EQ(Schedules(*read.reading.record), (std::vector<std::uint64_t>{9}));

    const std::string text = AutoSeasonRecordText({});
    dir.file(AutoSeasonRecordName, text);
    read = ReadLeagueRecord(league, statFiles);
    EXPECT_EQ(read.read, read.path);
    EXPECT_EQ(read.found, PresentVersion(VersionOfBytes(text)));
    ASSERT_EQ(read.reading.found, ProgressFound::Read);
    EXPECT_TRUE(read.reading.record->runs.empty());
}

// Records that are not what a run leaves are refused, saying why.
TEST(AutoSeasonRecord, ADamagedRecordIsRefused) {
    const TempDir dir("vud_record_damaged");
    const std::string one = AutoSeasonRecordText(RecordAfterGame({}, ARun(3, 1, {1, 1})));
    const std::string header = "VUD Auto Season record of statistics files\r\n";
    const std::string last = "VUD Auto Season progress of every schedule\r\n";
    std::string twice = one;
    twice.replace(twice.find("\r\n1\r\n"), 5, "\r\n2\r\n");
    twice += one.substr(header.size() + 3);
    AutoSeasonProgress marked = ARun(3, 1, {1, 1, 1});
    (*marked.files)[2].setToZero = true;
    std::string markedBackwards = AutoSeasonRecordText(RecordAfterGame({}, marked));
    markedBackwards.replace(markedBackwards.rfind("\r\n3\r\n"), 5, "\r\n3\r\n1\r\n");
    struct Case {
        const char* name;
        std::string text;
        std::string fault;
    };
    const Case cases[] = {
        {"one schedule twice", twice, "names the run of one schedule twice"},
        {"more runs than are remembered", header + "65\r\n",
         "holds \"65\" where a count of runs is expected"},
        {"no run in the last version's layout", last + "0\r\n",
         "holds \"0\" where a count of runs is expected"},
        {"a run cut short", header + "1\r\nRun of a schedule\r\n3\r\n",
         "ends at line 4, before its last item"},
        {"another line where a run begins", header + "1\r\nx\r\n",
         "does not begin run 1 as such a record does"},
        {"files set to 0 not in rising order", markedBackwards,
         "holds \"1\" where the number of a statistics file set to 0 is expected"},
        {"the games of a file fewer than one game added needs",
         "VUD Auto Season progress\r\n1\r\n1\r\n2\r\n1\r\nquillmoor.sts\r\n10\r\n20\r\nGames of "
         "each statistics file\r\n1\r\n",
         "names 1 game added, but the statistics files it names held 1 game as the run left "
         "them, fewer than the 2 those games need"},
        {"longer than a record is", std::string(MaxRecordSize + 1, '\n'),
         "is " + std::to_string(MaxRecordSize + 1) + " bytes long; such a record is at most " +
             std::to_string(MaxRecordSize) + " bytes long"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ProgressReading read = ReadBack(dir, c.text);
        EXPECT_EQ(read.found, ProgressFound::Unreadable);
        EXPECT_EQ(read.fault, c.fault);
    }
}

} // namespace
