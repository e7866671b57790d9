// The repair of half-made changes in a league's folder, given folders crafted to harm: whatever a
// journal names, nothing outside the league's files is read, written, renamed or removed, and the
// call returns.
#include "common/file_set_recovery.h"
#include "common/file_set_recovery_log.h"
#include "common/file_set_recovery_words.h"
#include "common/file_set_write.h"
#include "common/league_file_set.h"

#include "hostile_folders.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A writer's id in the crafted names: no process of the test.
const std::string P = "31999";

struct Killed {};

// A season folder of two teams beside a folder of someone else's files, and a subfolder of the
// season that is a link to that other folder.
struct LeagueFolder {
    TempDir season{"vud_hostile_season"};
    TempDir outside{"vud_hostile_outside"};
    League league;
    std::string leaguePath = season.file("league.vud", "the league");

    LeagueFolder() {
        league.NumTeams = 2;
        for (int row : {1, 2}) {
            const std::string team = row == 1 ? "a" : "b";
            league.Teams[row].TeamFile = season.file(team + ".tm", "team " + team);
            league.Teams[row].StatFile = season.file(team + ".sts", "stats " + team);
        }
        season.file("league.vud.progress", "progress");
        season.file("notes.txt", "mine");
        outside.file("x", "outside x");
        outside.file("y", "outside y");
        outside.file("x." + P + "-1.vudtmp", "evil x");
        outside.file("y." + P + "-2.vudtmp", "evil y");
        fs::create_directory_symlink(outside.dir, season.dir / "link");
    }
    std::vector<std::string> files() const {
        return LeagueFiles(leaguePath, league, LeagueRows::List);
    }
    std::string journal(const std::string& name, const std::vector<JournalEntry>& entries) const {
        return season.file(name, JournalText(entries));
    }
    // Killed after its journal stands: the journal and the temporary files stay.
    void killedChange(const std::vector<FileChange>& change) const {
        SetFileSetStepForTests([](FileSetStep step) {
            if (step == FileSetStep::JournalWritten) throw Killed{};
        });
        EXPECT_THROW(WriteFileSet(change, nullptr), Killed);
        SetFileSetStepForTests(nullptr);
    }
    std::vector<std::string> journals() const {
        std::vector<std::string> names;
        for (const auto& [name, what] : FolderSnapshot(season.dir))
            if (JournalOwner(name)) names.push_back(name);
        return names;
    }
};

const std::string J = "vud-files." + P + "-7.journal";

} // namespace

// Journals naming what is not the league's, or not as the writer names it, or not readable
// within bounds: set aside whole. Besides the journal, only the set's own leftover temporary
// files (listed) go; the other folder is never touched.
TEST(FileSetRecovery, AJournalNamingAnythingElseIsSetAsideAndTouchesNothing) {
    struct Case {
        const char* name;
        std::function<void(const LeagueFolder&)> craft;
        std::vector<std::string> swept; // the set's own leftovers, removed as any are
    };
    const std::string huge(16 << 20, 'x');
    const Case cases[] = {
        {"parent paths",
         [&](const LeagueFolder& f) {
             f.journal(J,
                       {EntryOf("../" + f.outside.dir.filename().string() + "/x",
                                "../" + f.outside.dir.filename().string() + "/x." + P + "-1.vudtmp",
                                "evil x"),
                        EntryOf("../" + f.outside.dir.filename().string() + "/y",
                                "../" + f.outside.dir.filename().string() + "/y." + P + "-2.vudtmp",
                                "evil y")});
         },
         {}},
        {"absolute paths",
         [&](const LeagueFolder& f) {
             f.journal(
                 J,
                 {EntryOf(f.outside.path("x"), f.outside.path("x." + P + "-1.vudtmp"), "evil x"),
                  EntryOf(f.outside.path("y"), f.outside.path("y." + P + "-2.vudtmp"), "evil y")});
         },
         {}},
        {"a subfolder that is a link",
         [&](const LeagueFolder& f) {
             f.journal(J, {EntryOf("link/x", "link/x." + P + "-1.vudtmp", "evil x"),
                           EntryOf("link/y", "link/y." + P + "-2.vudtmp", "evil y")});
         },
         {}},
        {"a temporary file that is a link",
         [&](const LeagueFolder& f) {
             fs::create_symlink(f.outside.path("x"), f.season.path("a.sts." + P + "-1.vudtmp"));
             f.season.file("b.sts." + P + "-2.vudtmp", "new b");
             f.journal(J, {EntryOf("a.sts", "a.sts." + P + "-1.vudtmp", "outside x"),
                           EntryOf("b.sts", "b.sts." + P + "-2.vudtmp", "new b")});
         },
         {"b.sts." + P + "-2.vudtmp"}},
        {"a temporary file of another writer",
         [&](const LeagueFolder& f) {
             f.season.file("a.sts.4-1.vudtmp", "new a");
             f.journal(J, {EntryOf("a.sts", "a.sts.4-1.vudtmp", "new a"),
                           EntryOf("b.sts", "b.sts." + P + "-2.vudtmp", "new b")});
         },
         {"a.sts.4-1.vudtmp"}},
        {"the journal as a target",
         [&](const LeagueFolder& f) {
             f.journal(J, {EntryOf(J, J + "." + P + "-1.vudtmp", "x"),
                           EntryOf("a.sts", "a.sts." + P + "-2.vudtmp", "new a")});
         },
         {}},
        {"the journal as a temporary file",
         [&](const LeagueFolder& f) {
             f.journal(J, {EntryOf("a.sts", J, "x"), EntryOf("b.sts", J, "y")});
         },
         {}},
        {"the user's files as temporary files",
         [&](const LeagueFolder& f) {
             f.journal(J, {EntryOf("a.sts", "notes.txt", "not the notes"),
                           EntryOf("b.sts", "league.vud", "not the league"),
                           EntryOf("a.tm", "b.tm", "not b")});
         },
         {}},
        {"a journal's name as a target",
         [&](const LeagueFolder& f) {
             f.journal(J, {EntryOf("a.sts", "a.sts." + P + "-1.vudtmp", "new a"),
                           EntryOf("vud-files.4-4.journal",
                                   "vud-files.4-4.journal." + P + "-2.vudtmp", "x")});
         },
         {}},
        {"its first file in another folder",
         [&](const LeagueFolder& f) {
             fs::create_directory(f.season.path("sub"));
             f.journal(J, {EntryOf("sub/a.sts", "sub/a.sts." + P + "-1.vudtmp", "new a"),
                           EntryOf("a.sts", "a.sts." + P + "-2.vudtmp", "new a")});
         },
         {}},
        {"one file twice",
         [&](const LeagueFolder& f) {
             f.journal(J, {EntryOf("a.sts", "a.sts." + P + "-1.vudtmp", "new a"),
                           EntryOf("./a.sts", "a.sts." + P + "-2.vudtmp", "new a")});
         },
         {}},
        {"a count of 2^62",
         [&](const LeagueFolder& f) { f.season.file(J, CrashingJournalText()); },
         {}},
        {"counts near 2^64 and beyond the set",
         [&](const LeagueFolder& f) {
             std::string text = JournalText({EntryOf("a.sts", "a.sts." + P + "-1.vudtmp", "a"),
                                             EntryOf("b.sts", "b.sts." + P + "-2.vudtmp", "b")});
             int n = 0;
             for (const char* count : {"18446744073709551616", "18446744073709551615",
                                       "4611686018427387905", "9", "1", "02", "+2", " 2"}) {
                 std::string body = text.substr(0, text.rfind("end "));
                 body.replace(body.find("\n2\n") + 1, 1, count);
                 f.season.file("vud-files." + P + "-" + std::to_string(++n) + ".journal",
                               WithEndLine(body));
             }
         },
         {}},
        {"a huge journal",
         [&](const LeagueFolder& f) {
             f.season.file(J, WithEndLine("vud file set\n2\n" + huge + "\n"));
         },
         {}},
        {"a journal that is a link",
         [&](const LeagueFolder& f) { fs::create_symlink(f.outside.path("x"), f.season.path(J)); },
         {}},
        {"look-alikes: FIFOs, a folder, other stems",
         [&](const LeagueFolder& f) {
             MakeFifo(f.season.path(J));
             MakeFifo(f.season.path("a.sts." + P + "-3.vudtmp"));
             fs::create_directory(f.season.path("b.sts." + P + "-4.vudtmp"));
             f.season.file("notes.txt." + P + "-1.vudtmp", "notes");
             f.season.file("a.sts.x-1.vudtmp", "a");
             f.season.file("vud-files.journal", "j");
             f.season.file("league.vud.tmp", "l");
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LeagueFolder f;
        c.craft(f);
        const std::vector<std::string> journals = f.journals();
        const auto before = FolderSnapshot(f.season.dir), outside = FolderSnapshot(f.outside.dir);

        const FileSetRecovery r = RecoverFileSets(f.files());

        auto expected = before;
        for (const std::string& journal : journals) expected = SetAside(expected, journal);
        for (const std::string& name : c.swept) expected.erase(name);
        EXPECT_EQ(FolderSnapshot(f.season.dir), expected);
        EXPECT_EQ(FolderSnapshot(f.outside.dir), outside);
        EXPECT_EQ(r.setAside, static_cast<int>(journals.size()));
        EXPECT_EQ(r.completed + r.undone, 0);
        // Told once, naming the folder, never a journal's path.
        const std::string told = FileSetRecoveryText(r);
        EXPECT_NE(told.find("In the folder \"" + fs::canonical(f.season.dir).string() + "\""),
                  std::string::npos)
            << told;
        EXPECT_EQ(told.find("vud-files"), std::string::npos) << told;
        // Set aside, never read again.
        EXPECT_EQ(RecoverFileSets(f.files()).told.size(), 0u);
    }
}

// A killed change of the league's files, finished: the journal the writer wrote is taken whole
// however the league's files are named (relative to the working folder, through a link).
TEST(FileSetRecovery, AGenuineJournalIsStillFinished) {
    const LeagueFolder f;
    const std::string a = f.league.Teams[1].StatFile, b = f.league.Teams[2].StatFile;
    const std::string progress = AutoSeasonProgressPath(f.leaguePath);
    f.killedChange({{a, "new a"}, {b, "new b"}, {progress, "new progress"}});
    const FileSetRecovery r = RecoverFileSets(f.files());
    EXPECT_EQ(r.completed, 1);
    EXPECT_EQ(Slurp(a), "new a");
    EXPECT_EQ(Slurp(b), "new b");
    EXPECT_EQ(Slurp(progress), "new progress");
    // Each file named as the league names it; its progress record by its own name.
    EXPECT_EQ(FileSetRecoveryText(r), "A change that a program stopped part-way was finished: \"" +
                                          a + "\", \"" + b +
                                          "\" and \"league.vud.progress\" were given their new "
                                          "versions.");
    EXPECT_TRUE(f.journals().empty());
}

// Two journals over one file (a program of an older version, which did not finish a stopped
// change before its own, was killed too): each is a whole change, taken in the order of the
// writers' ids and counts, so the files end as the two changes made one after the other, the same
// at every opening. Today's writer refuses to write over a stopped change.
TEST(FileSetRecovery, TwoJournalsOverOneFileEndAsOneChangeAfterTheOther) {
    const LeagueFolder f;
    const std::string a = f.league.Teams[1].StatFile, b = f.league.Teams[2].StatFile,
                      c = f.league.Teams[1].TeamFile;
    f.killedChange({{a, "first a"}, {b, "first b"}});
    std::string error;
    EXPECT_FALSE(WriteFileSet({{b, "second b"}, {c, "second c"}}, &error));
    EXPECT_NE(error.find("is not finished in \"" + b + "\", so nothing was written"),
              std::string::npos)
        << error;
    // The older program's change: a journal of the first kind, which says nothing of what the
    // files held.
    const std::string older = "99999";
    f.season.file("b.sts." + older + "-1.vudtmp", "second b");
    f.season.file("a.tm." + older + "-2.vudtmp", "second c");
    f.journal("vud-files." + older + "-3.journal",
              {EntryOf("b.sts", "b.sts." + older + "-1.vudtmp", "second b"),
               EntryOf("a.tm", "a.tm." + older + "-2.vudtmp", "second c")});
    ASSERT_EQ(f.journals().size(), 2u);
    const FileSetRecovery r = RecoverFileSets(f.files());
    EXPECT_EQ(r.completed, 2);
    EXPECT_TRUE(r.problems.empty());
    EXPECT_EQ(Slurp(a), "first a");
    EXPECT_EQ(Slurp(b), "second b");
    EXPECT_EQ(Slurp(c), "second c");
    for (const auto& [name, what] : FolderSnapshot(f.season.dir))
        EXPECT_FALSE(name.ends_with(".journal") || name.ends_with(".vudtmp")) << name;
}

// Each journal is judged on its own lock. A writer at work on other files is left to it without
// a wait; a writer at work on the set's files is waited for a moment, then its files are told
// busy (the caller does not open the league). Every dead writer's journal beside them is
// finished, and once the writers are gone, theirs too.
TEST(FileSetRecovery, AWriterAtWorkIsLeftAloneAndEveryDeadOnesJournalFinished) {
    const LeagueFolder f;
    const std::string a = f.league.Teams[1].StatFile, b = f.league.Teams[2].StatFile;
    const std::string ta = f.league.Teams[1].TeamFile, tb = f.league.Teams[2].TeamFile;
    f.killedChange({{a, "new a"}, {b, "new b"}});
    const std::vector<std::string> dead = f.journals();
    f.killedChange({{ta, "new team a"}, {tb, "new team b"}});
    std::string live;
    for (const std::string& name : f.journals())
        if (name != dead.front()) live = name;
    // A writer at work on other files of the folder, with its temporary files.
    const std::string other = f.season.file("notes.txt", "mine");
    f.killedChange({{other, "new notes"}, {f.season.file("more.txt", "more"), "new more"}});
    std::vector<OpenFile> held;
    for (const auto& [name, what] : FolderSnapshot(f.season.dir))
        if (name == live || name.starts_with("a.tm.") || name.starts_with("b.tm.") ||
            name.starts_with("notes.txt.") || name.starts_with("more.txt.") ||
            (JournalOwner(name) && name != live && name != dead.front())) {
            held.push_back(*OpenRegularFile(f.season.path(name)));
            ASSERT_TRUE(held.back().lock()) << name;
        }
    ASSERT_EQ(held.size(), 6u);
    const auto lockedNames = [&] {
        std::map<std::string, std::string> kept;
        for (const auto& [name, what] : FolderSnapshot(f.season.dir))
            if (name.ends_with(".journal") || name.ends_with(".vudtmp")) kept[name] = what;
        return kept;
    };
    const auto writersFiles = lockedNames();
    const FileSetRecovery r = RecoverFileSets(f.files());
    EXPECT_EQ(r.completed, 1);
    EXPECT_EQ(Slurp(a), "new a");
    EXPECT_EQ(Slurp(b), "new b");
    EXPECT_EQ(Slurp(ta), "team a");
    EXPECT_FALSE(r.ready);
    auto left = writersFiles;
    std::erase_if(left, [&](const auto& entry) {
        return entry.first == dead.front() || entry.first.starts_with("a.sts.") ||
               entry.first.starts_with("b.sts.");
    });
    EXPECT_EQ(lockedNames(), left);
    EXPECT_EQ(FileSetRecoveryText(r),
              "Another program is writing \"" + ta + "\" and \"" + tb +
                  "\" now, so the league is not opened: nothing is read half made. Open it again "
                  "once that program is done.\r\n"
                  "A change that a program stopped part-way was finished: \"" +
                  a + "\" and \"" + b + "\" were given their new versions.");
    held.clear();
    const FileSetRecovery after = RecoverFileSets(f.files());
    EXPECT_EQ(after.completed, 1);
    EXPECT_TRUE(after.ready);
    EXPECT_EQ(Slurp(ta), "new team a");
    EXPECT_EQ(Slurp(tb), "new team b");
}

// A writer that died leaves no lock: its journal is finished even when its process id now
// belongs to a running program (ids are reused, and start over after a power cut).
TEST(FileSetRecovery, ADeadWritersJournalIsFinishedWhateverNowHasItsId) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        pause();
        _exit(0);
    }
    const std::string id = std::to_string(child);
    for (const std::string& writer : {id, std::to_string(getpid())}) {
        SCOPED_TRACE(writer);
        const LeagueFolder f;
        f.season.file("a.sts." + writer + "-1.vudtmp", "new a");
        f.season.file("b.sts." + writer + "-2.vudtmp", "new b");
        f.journal("vud-files." + writer + "-3.journal",
                  {EntryOf("a.sts", "a.sts." + writer + "-1.vudtmp", "new a"),
                   EntryOf("b.sts", "b.sts." + writer + "-2.vudtmp", "new b")});
        const FileSetRecovery r = RecoverFileSets(f.files());
        EXPECT_EQ(r.completed, 1);
        EXPECT_EQ(Slurp(f.season.path("a.sts")), "new a");
        EXPECT_EQ(Slurp(f.season.path("b.sts")), "new b");
        EXPECT_TRUE(f.journals().empty());
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
}

// A temporary file whose writer is at work keeps its lock: it is never removed, whatever its id.
TEST(FileSetRecovery, ATemporaryFileOfAWriterAtWorkStays) {
    const LeagueFolder f;
    const std::string temp = f.season.file("a.sts." + P + "-1.vudtmp", "half");
    const std::string dead = f.season.file("b.sts." + P + "-2.vudtmp", "half");
    const auto held = OpenRegularFile(temp);
    ASSERT_TRUE(held && held->lock());
    const FileSetRecovery r = RecoverFileSets(f.files());
    EXPECT_TRUE(fs::exists(temp));
    EXPECT_FALSE(fs::exists(dead));
    EXPECT_EQ(r.removed, 1);
    EXPECT_EQ(FileSetRecoveryText(r),
              "Unfinished new versions that a program stopped while writing them were removed: "
              "\"" +
                  f.league.Teams[2].StatFile + "\" was left as it is.");
}

// Where the file system cannot make a file without a name, a writer names its temporary file
// first and locks it a moment later: an empty file whose writer still runs is never removed nor
// told as removed; once that process has ended, it is a leftover like any other.
TEST(FileSetRecovery, AnEmptyTemporaryFileOfARunningWriterIsNotALeftover) {
    const LeagueFolder f;
    const pid_t ended = fork();
    ASSERT_GE(ended, 0);
    if (ended == 0) _exit(0);
    ASSERT_EQ(::waitpid(ended, nullptr, 0), ended);
    const std::string live = f.season.file("a.sts." + std::to_string(::getpid()) + "-1.vudtmp", "");
    const std::string dead = f.season.file("b.sts." + std::to_string(ended) + "-1.vudtmp", "");
    const FileSetRecovery r = RecoverFileSets(f.files());
    EXPECT_TRUE(fs::exists(live));
    EXPECT_FALSE(fs::exists(dead));
    EXPECT_EQ(r.removed, 1);
    EXPECT_EQ(FileSetRecoveryText(r),
              "Unfinished new versions that a program stopped while writing them were removed: "
              "\"" +
                  f.league.Teams[2].StatFile + "\" was left as it is.");
}

// A journal that meets every rule of the writer but names a file that is not one of the set (the
// user's notes, as a copy of the league or another league would): another set's change. Its part
// in the set's files is finished; the rest, the journal and the other file's new version, are
// left exactly as they are for the league that names that file, and told.
TEST(FileSetRecovery, AWellFormedJournalOfOtherFilesHasOnlyItsPartInTheSetFinished) {
    const LeagueFolder f;
    f.season.file("notes.txt." + P + "-1.vudtmp", "new notes");
    f.season.file("a.sts." + P + "-2.vudtmp", "new a");
    f.journal(J, {EntryOf("notes.txt", "notes.txt." + P + "-1.vudtmp", "new notes"),
                  EntryOf("a.sts", "a.sts." + P + "-2.vudtmp", "new a")});
    auto expected = FolderSnapshot(f.season.dir);
    expected.erase("a.sts." + P + "-2.vudtmp");
    expected["a.sts"] = "file new a";
    const auto outside = FolderSnapshot(f.outside.dir);
    const FileSetRecovery r = RecoverFileSets(f.files());
    EXPECT_EQ(FolderSnapshot(f.season.dir), expected);
    EXPECT_EQ(FolderSnapshot(f.outside.dir), outside);
    EXPECT_TRUE(r.ready);
    EXPECT_EQ(r.left, 1);
    EXPECT_EQ(r.completed, 1);
    EXPECT_EQ(FileSetRecoveryText(r),
              "A change that a program stopped part-way was finished: \"" +
                  f.league.Teams[1].StatFile +
                  "\" was given its new version.\r\nA change that a program stopped part-way "
                  "also changes \"notes.txt\", which this league does not name: that part waits "
                  "for a league that names it to be opened.");
    // A second opening finds nothing more to do of this league's and tells the waiting part once.
    const FileSetRecovery again = RecoverFileSets(f.files());
    EXPECT_EQ(again.completed, 0);
    EXPECT_EQ(FileSetRecoveryText(again),
              "A change that a program stopped part-way also changes \"notes.txt\", which this "
              "league does not name: that part waits for a league that names it to be opened.");
}

// What is told is true of every file and names it once: a file a stopped change finished is not
// also told to hold what it held before because an older temporary file of it was removed.
TEST(FileSetRecovery, EachFileIsToldOnceAndTruly) {
    const LeagueFolder f;
    const std::string a = f.league.Teams[1].StatFile, b = f.league.Teams[2].StatFile;
    f.season.file("a.sts.4-1.vudtmp", "an older save of a, killed");
    f.season.file("b.tm.4-2.vudtmp", "a save of b.tm, killed");
    WriteKilledAt(FileSetStep::FirstFileRenamed, {{a, "new a"}, {b, "new b"}});
    const FileSetRecovery r = RecoverFileSets(f.files());
    EXPECT_EQ(r.completed, 1);
    EXPECT_EQ(r.removed, 2);
    // a.sts was renamed by the stopped program itself: this opening says only what it did.
    EXPECT_EQ(FileSetRecoveryText(r),
              "A change that a program stopped part-way was finished: \"" + b +
                  "\" was given its new version.\r\n"
                  "Unfinished new versions that a program stopped while writing them were "
                  "removed: \"" +
                  f.league.Teams[2].TeamFile + "\" and \"" + a + "\" were left as they are.");
    EXPECT_TRUE(ChangeLeftovers(f.season.dir).empty());
}

// A file named as an unfinished journal's temporary file is removed only when it holds the
// start of a journal (or nothing); a user's file of that name stays.
TEST(FileSetRecovery, OnlyTheStartOfAJournalIsRemovedAsAnUnfinishedOne) {
    const LeagueFolder f;
    const std::string name = "vud-files." + P + "-2.journal." + P + "-3.vudtmp";
    for (const auto& [holds, removed] :
         std::vector<std::pair<std::string, bool>>{{"", true},
                                                   {"vud fi", true},
                                                   {"vud file set\n2\na.sts\n", true},
                                                   {"mine", false},
                                                   {"vud file set and more of mine", false}}) {
        SCOPED_TRACE(holds);
        const std::string path = f.season.file(name, holds);
        RecoverFileSets(f.files());
        EXPECT_EQ(fs::exists(path), !removed);
    }
}

namespace {

// Runs check in a child process whose descriptors are limited to limit; fails when the child
// does not end with 0.
void InAChildWithDescriptors(rlim_t limit, const std::function<int()>& check) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const rlimit lower{limit, limit};
        if (setrlimit(RLIMIT_NOFILE, &lower) != 0) _exit(100);
        _exit(check());
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "failed check " << WEXITSTATUS(status);
}

} // namespace

// A folder crowded with 300 junk journals (damaged ones and other sets' changes) beside a killed
// change, opened by a program limited to 96 descriptors: journals are opened one at a time, the
// change is finished, and what is told stays a few lines.
TEST(FileSetRecovery, ManyJournalsBesideAKilledChangeInFewDescriptors) {
    const LeagueFolder f;
    const std::string a = f.league.Teams[1].StatFile, b = f.league.Teams[2].StatFile;
    for (int i = 0; i < 300; ++i) {
        const std::string id = std::to_string(i + 1);
        if (i % 2 == 0)
            f.season.file("vud-files.1-" + id + ".journal", "junk " + id);
        else {
            // Another league's change, of which only a.sts is in place.
            f.season.file("x" + id + ".1-" + id + ".vudtmp", "x");
            f.journal("vud-files.1-" + id + ".journal",
                      {EntryOf("x" + id, "x" + id + ".1-" + id + ".vudtmp", "x"),
                       EntryOf("a.sts", "a.sts.1-" + id + ".vudtmp", "a")});
        }
    }
    WriteKilledAt(FileSetStep::FirstFileRenamed, {{a, "new a"}, {b, "new b"}});
    InAChildWithDescriptors(96, [&] {
        const FileSetRecovery r = RecoverFileSets(f.files());
        const std::string told = FileSetRecoveryText(r);
        if (r.completed != 1) return 1;
        if (Slurp(a) != "new a" || Slurp(b) != "new b") return 2;
        if (r.setAside != 150 || r.left != 150) return 3;
        if (std::count(told.begin(), told.end(), '\n') > 3 || told.size() > 1000) return 4;
        return 0;
    });
    EXPECT_EQ(Slurp(a), "new a");
    EXPECT_EQ(Slurp(b), "new b");
    EXPECT_EQ(f.journals().size(), 150u); // the other sets' changes, left as they are
    for (const auto& [name, what] : FolderSnapshot(f.season.dir))
        EXPECT_FALSE(name.starts_with("b.sts.")) << name;
}

// With no descriptor left to open a temporary file, a started change is not taken for one whose
// file is missing: nothing is undone or removed, it is told, and the next opening finishes it.
TEST(FileSetRecovery, AFileThatCannotBeOpenedNowIsNeverTakenAsMissing) {
    const LeagueFolder f;
    const std::string a = f.league.Teams[1].StatFile, b = f.league.Teams[2].StatFile;
    f.killedChange({{a, "new a"}, {b, "new b"}});
    const auto before = FolderSnapshot(f.season.dir);
    // The folder listing, the journal and one temporary file open; the second does not.
    InAChildWithDescriptors(64, [&] {
        std::vector<int> taken;
        for (int fd; (fd = ::open("/dev/null", O_RDONLY)) >= 0;) taken.push_back(fd);
        for (int i = 0; i < 2 && !taken.empty(); ++i) {
            ::close(taken.back());
            taken.pop_back();
        }
        const FileSetRecovery r = RecoverFileSets(f.files());
        for (int fd : taken) ::close(fd);
        if (r.completed + r.undone + r.removed + r.setAside != 0) return 1;
        if (r.left != 1 || r.ready) return 2;
        if (FileSetRecoveryText(r).find("cannot be read now: Too many open files") ==
            std::string::npos)
            return 3;
        return 0;
    });
    EXPECT_EQ(FolderSnapshot(f.season.dir), before);
    const FileSetRecovery r = RecoverFileSets(f.files());
    EXPECT_EQ(r.completed, 1);
    EXPECT_EQ(Slurp(a), "new a");
    EXPECT_EQ(Slurp(b), "new b");
    EXPECT_TRUE(ChangeLeftovers(f.season.dir).empty());
}

// Where journals of other files too large for a glance fill what one look judges whole and keep
// the rest from being reached, the text says where the bounds lie and names (a few of) those
// journals, which moving away lets the next look reach the rest.
TEST(FileSetRecovery, JournalsOfOtherFilesFillingTheBoundAreNamedToBeMoved) {
    const LeagueFolder f;
    const RecoverySet set(f.files(), f.leaguePath, true);
    FileSetRecovery report;
    RecoveryLog log(set, report);
    const fs::path folder = fs::canonical(f.season.dir);
    for (int i = 1; i <= 1000; ++i)
        log.judgedOther({folder / ("vud-changes.7-" + std::to_string(i) + ".journal"), 7,
                         static_cast<std::uint64_t>(i)});
    log.notes(folder).notLooked = 3;
    TellRecovery(log, RecoveryFor::Opening);
    EXPECT_EQ(FileSetRecoveryText(report),
              "In the folder \"" + folder.string() +
                  "\", 3 more records of changes were not looked at this time: one of them may "
                  "change this league's files, so the league is not opened. One look reads at "
                  "most 1000 records of changes whole, besides those it knows at a glance (each "
                  "of at most 16 KB, and larger ones up to 64 MB in all), and records of changes "
                  "of other files alone fill that here: move them, \"vud-changes.7-1.journal\", "
                  "\"vud-changes.7-2.journal\", \"vud-changes.7-3.journal\", "
                  "\"vud-changes.7-4.journal\", \"vud-changes.7-5.journal\", "
                  "\"vud-changes.7-6.journal\", \"vud-changes.7-7.journal\", "
                  "\"vud-changes.7-8.journal\" and 992 more files, out of this folder, then open "
                  "it again.");
}
