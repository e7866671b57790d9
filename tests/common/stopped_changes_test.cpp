// What a stopped program left is finished before anything writes its files, file by file: a
// writer finishes the part over its own files first or writes nothing; nothing is renamed over a
// file changed after the journal was written; a league whose change cannot be finished now (a
// read-only folder, a journal unreadable now, journals not reached) is not used half made.
#include "common/file_set_journal.h"
#include "common/file_set_recovery.h"
#include "common/file_set_write.h"
#include "common/regular_file.h"
#include "common/text_file.h"

#include "hostile_folders.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Two leagues over one folder: "league.vud" names a.sts, b.sts and its progress record; "copy.vud"
// names a.sts and c.sts. A change of league.vud (a game added, with the record) was stopped after
// its journal stood.
struct TwoLeagues {
    TempDir dir{"vud_stopped_changes"};
    std::string a = dir.file("a.sts", "old a"), b = dir.file("b.sts", "old b"),
                c = dir.file("c.sts", "old c");
    std::string league = dir.path("league.vud"), copy = dir.path("copy.vud");
    std::string progress = dir.file("league.vud.progress", "old progress");

    TwoLeagues() {
        WriteLeague(league, {{dir.file("a.tm", "team a"), a}, {dir.file("b.tm", "team b"), b}});
        WriteLeague(copy, {{dir.path("a.tm"), a}, {dir.file("c.tm", "team c"), c}});
    }
    void stopAfterJournal() const {
        WriteKilledAt(FileSetStep::JournalWritten,
                      {{a, "new a"}, {b, "new b"}, {progress, "new progress"}});
    }
    std::vector<std::string> leagueFiles() const {
        return {league, dir.path("a.tm"), a, dir.path("b.tm"), b, progress};
    }
    std::vector<std::string> copyFiles() const {
        return {copy, dir.path("a.tm"), a, dir.path("c.tm"), c, dir.path("copy.vud.progress")};
    }
};

// Every failure of a write to the folder given, as a folder without write access gives it.
struct ReadOnlyFolder {
    explicit ReadOnlyFolder(const fs::path& folder) {
        SetWriteFailureForTests([folder](const std::string& path) {
            return fs::path(path).parent_path() == folder ? EROFS : 0;
        });
    }
    ~ReadOnlyFolder() { SetWriteFailureForTests(nullptr); }
};

} // namespace

// A writer over a file a stopped change waits in: the guard of every writer refuses, naming the
// file; finishing the stopped change's part first lets it write, and the rest of the change waits
// for its own league, which finishes it without touching the writer's file again.
TEST(StoppedChanges, AWriterFinishesThePartOverItsFilesFirstAndNothingIsUndone) {
    const TwoLeagues f;
    f.stopAfterJournal();
    std::string error;
    EXPECT_FALSE(WriteFileSet({{f.a, "copy's a"}, {f.c, "copy's c"}}, &error));
    EXPECT_EQ(error, "A change that a program stopped part-way is not finished in \"" + f.a +
                         "\", so nothing was written. Open the league again, which finishes it, "
                         "and try again.");
    EXPECT_EQ(Slurp(f.c), "old c");

    const FileSetRecovery before = FinishStoppedChanges(f.copy, {f.a, f.c});
    ASSERT_TRUE(before.ready);
    EXPECT_EQ(FileSetRecoveryText(before),
              "A change that a program stopped part-way was finished: \"" + f.a +
                  "\" was given its new version.\r\nA change that a program stopped part-way "
                  "also changes \"b.sts\" and \"league.vud.progress\", which are not written "
                  "here: that part waits for the league \"league.vud\" to be opened.");
    EXPECT_EQ(Slurp(f.a), "new a");
    ASSERT_TRUE(WriteFileSet({{f.a, "new a and copy's"}, {f.c, "copy's c"}}, &error)) << error;

    const FileSetRecovery own = RecoverFileSets(f.leagueFiles());
    EXPECT_TRUE(own.ready);
    EXPECT_EQ(FileSetRecoveryText(own),
              "A change that a program stopped part-way was finished: \"" + f.b +
                  "\" and \"league.vud.progress\" were given their new "
                  "versions.");
    EXPECT_EQ(Slurp(f.a), "new a and copy's");
    EXPECT_EQ(Slurp(f.b), "new b");
    EXPECT_EQ(Slurp(f.progress), "new progress");
    EXPECT_TRUE(ChangeLeftovers(f.dir.dir).empty());
}

// A writer of a league that finishes its part of that league's own stopped change says truly
// where the rest goes: the league open in it names those files, so opening it again finishes them
// (whether the change names the league's progress record or only files its rows name).
TEST(StoppedChanges, TheRestOfTheOpenLeaguesOwnChangeIsFinishedByOpeningItAgain) {
    struct Case {
        const char* name;
        std::function<std::vector<FileChange>(const TwoLeagues&)> change;
        std::string waiting;
    };
    const std::vector<Case> cases = {
        {"with its progress record",
         [](const TwoLeagues& f) {
             return std::vector<FileChange>{{f.a, "new a"}, {f.b, "new b"}, {f.progress, "new"}};
         },
         "\"b.sts\" and \"league.vud.progress\", which are not written here"},
        {"of its rows' files only",
         [](const TwoLeagues& f) {
             return std::vector<FileChange>{{f.a, "new a"}, {f.dir.path("b.tm"), "new team b"}};
         },
         "\"b.tm\", which is not written here"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TwoLeagues f;
        WriteKilledAt(FileSetStep::JournalWritten, c.change(f));
        const FileSetRecovery r = FinishStoppedChanges(f.league, {f.a});
        EXPECT_TRUE(r.ready);
        EXPECT_EQ(FileSetRecoveryText(r),
                  "A change that a program stopped part-way was finished: \"" + f.a +
                      "\" was given its new version.\r\nA change that a program stopped "
                      "part-way also changes " +
                      c.waiting +
                      ": that part is finished when the league \"league.vud\" is opened again.");
        EXPECT_TRUE(RecoverFileSets(f.leagueFiles()).ready);
        EXPECT_TRUE(ChangeLeftovers(f.dir.dir).empty());
    }
}

// A transfer of a player between two team files, stopped at a step, then one of the files written
// by a program that did not finish it first (an older version, or a hand edit): what the change
// moves is never lost. Nothing in place yet: the whole change is undone. Part in place: the
// change's new version of the changed file is kept beside it, named, and told.
struct StoppedTransfer {
    TempDir dir{"vud_changed_since"};
    std::string from = dir.file("quillmoor.tm", "Quillmoor: Dalinger Ashby\n");
    std::string to = dir.file("tarrowvale.tm", "Tarrowvale: Corbel\n");
    std::string league = dir.path("league.vud");
    StoppedTransfer() {
        WriteLeague(league, {{from, dir.file("q.sts", "")}, {to, dir.file("t.sts", "")}});
    }
    std::vector<std::string> leagueFiles() const {
        return {league,
                from,
                dir.path("q.sts"),
                to,
                dir.path("t.sts"),
                dir.path("league.vud.progress")};
    }
    void stopAt(FileSetStep step) const {
        WriteKilledAt(step, {{from, "Quillmoor: Ashby\n"}, {to, "Tarrowvale: Corbel Dalinger\n"}});
    }
    std::string journalName() const {
        for (const std::string& name : ChangeLeftovers(dir.dir))
            if (name.ends_with(".journal")) return name;
        return {};
    }
    // Every player on exactly one of the two teams.
    void expectEachPlayerOnce(const std::string& fromText, const std::string& toText) const {
        for (const std::string player : {"Dalinger", "Ashby", "Corbel", "Sholto"})
            EXPECT_LE((fromText.find(player) != std::string::npos) +
                          (toText.find(player) != std::string::npos),
                      1)
                << player;
    }
};

TEST(StoppedChanges, AFileChangedSinceTheJournalWithNothingInPlaceUndoesTheWholeChange) {
    for (const bool opening : {true, false}) {
        SCOPED_TRACE(opening ? "an opening" : "a writer");
        const StoppedTransfer f;
        f.stopAt(FileSetStep::JournalWritten);
        // An older program signs Sholto to Tarrowvale over the stopped transfer.
        f.dir.file("tarrowvale.tm", "Tarrowvale: Corbel Sholto\n");
        const FileSetRecovery r = opening ? RecoverFileSets(f.leagueFiles())
                                          : FinishStoppedChanges(f.league, {f.from, f.to});
        EXPECT_TRUE(r.ready);
        EXPECT_EQ(r.undone, 1);
        EXPECT_EQ(FileSetRecoveryText(r),
                  "The file \"" + f.to +
                      "\" was changed after a program stopped part-way through a change of it, "
                      "before any file of that change was replaced: the whole change was undone, "
                      "and \"" +
                      f.from + "\" and \"" + f.to + "\" were left as they are.");
        EXPECT_EQ(Slurp(f.from), "Quillmoor: Dalinger Ashby\n");
        EXPECT_EQ(Slurp(f.to), "Tarrowvale: Corbel Sholto\n");
        f.expectEachPlayerOnce(Slurp(f.from), Slurp(f.to));
        EXPECT_TRUE(ChangeLeftovers(f.dir.dir).empty());
        EXPECT_TRUE(RecoverFileSets(f.leagueFiles()).told.empty());
    }
}

TEST(StoppedChanges, AFileChangedSinceTheFirstRenameKeepsTheChangesNewVersionBesideIt) {
    for (const bool keptBefore : {false, true}) {
        // An opening stopped after it kept the new version, before it told so: the next tells it.
        SCOPED_TRACE(keptBefore ? "kept by an opening stopped before it told" : "kept now");
        const StoppedTransfer f;
        f.stopAt(FileSetStep::FirstFileRenamed); // Quillmoor no longer holds Dalinger
        const auto owner = JournalOwner(f.journalName());
        ASSERT_TRUE(owner);
        f.dir.file("tarrowvale.tm", "Tarrowvale: Corbel Sholto\n");
        const std::string kept = "tarrowvale.tm.unapplied-" + std::to_string(owner->processId) +
                                 "-" + std::to_string(owner->count);
        if (keptBefore)
            for (const std::string& name : ChangeLeftovers(f.dir.dir))
                if (name.starts_with("tarrowvale.tm."))
                    fs::rename(f.dir.path(name), f.dir.path(kept));
        const FileSetRecovery r = RecoverFileSets(f.leagueFiles());
        EXPECT_TRUE(r.ready);
        const std::string shownKept = f.to + kept.substr(std::string("tarrowvale.tm").size());
        const std::string advice = " To take that change, rename \"" + shownKept + "\" to \"" +
                                   f.to +
                                   "\", in place of the file, then make again what was "
                                   "changed in \"" +
                                   f.to + "\" since.";
        EXPECT_EQ(FileSetRecoveryText(r),
                  "The file \"" + f.to +
                      "\" was changed after a program stopped part-way through a change of \"" +
                      f.from + "\" and \"" + f.to + "\", so that change's new version of \"" +
                      f.to + "\" was not put in its place: it is kept beside it as \"" + shownKept +
                      "\"." + advice);
        EXPECT_EQ(Slurp(f.from), "Quillmoor: Ashby\n");
        EXPECT_EQ(Slurp(f.to), "Tarrowvale: Corbel Sholto\n");
        // The only copy of the moved player is the kept new version, which stays, and which the
        // next openings tell again while it lies there.
        EXPECT_EQ(Slurp(f.dir.path(kept)), "Tarrowvale: Corbel Dalinger\n");
        EXPECT_TRUE(ChangeLeftovers(f.dir.dir).empty());
        for (int opening = 2; opening <= 3; ++opening)
            EXPECT_EQ(FileSetRecoveryText(RecoverFileSets(f.leagueFiles())),
                      "\"" + shownKept + "\" lies beside \"" + f.to +
                          "\": it is the new version of \"" + f.to +
                          "\" from a change that a program stopped part-way, kept there as the "
                          "file was changed after that change began." +
                          advice)
                << "opening " << opening;
        EXPECT_EQ(Slurp(f.dir.path(kept)), "Tarrowvale: Corbel Dalinger\n");
        // Done as told: the kept version put in place, then Sholto signed again. Every player is
        // on one team, nothing is lost, and nothing more is told.
        fs::rename(f.dir.path(kept), f.to);
        f.dir.file("tarrowvale.tm", Slurp(f.to).substr(0, Slurp(f.to).size() - 1) + " Sholto\n");
        f.expectEachPlayerOnce(Slurp(f.from), Slurp(f.to));
        EXPECT_NE(Slurp(f.to).find("Dalinger"), std::string::npos);
        EXPECT_TRUE(RecoverFileSets(f.leagueFiles()).told.empty());
    }
}

// An older version of these programs knew journals only as "vud-files.<pid>-<n>.journal" and new
// versions only as "<file>.<pid>-<n>.vudtmp", and set aside (removing its new versions) any such
// journal it could not read. Today's stopped change has names it does not know, so it passes over
// them; when it then writes over a file of the change, today's opening undoes the change whole.
TEST(StoppedChanges, AnOlderVersionPassesOverTodaysStoppedChange) {
    const StoppedTransfer f;
    f.stopAt(FileSetStep::JournalWritten);
    const std::vector<std::string> left = ChangeLeftovers(f.dir.dir);
    ASSERT_EQ(left.size(), 3u);
    for (const std::string& name : left) {
        SCOPED_TRACE(name);
        const auto olderJournal = OwnedFileOf(name, ".journal");
        EXPECT_FALSE(olderJournal && olderJournal->target == "vud-files");
        const auto olderTemp = TemporaryFileOf(name);
        EXPECT_FALSE(olderTemp &&
                     (olderTemp->target == "quillmoor.tm" || olderTemp->target == "tarrowvale.tm"));
        // Today's recovery knows each of them.
        EXPECT_TRUE(JournalOwner(name) || ChangeTemporaryFileOf(name));
    }
    std::string error;
    ASSERT_TRUE(WriteFileSafely(f.to, "Tarrowvale: Corbel Sholto\n", &error)) << error;
    const FileSetRecovery r = RecoverFileSets(f.leagueFiles());
    EXPECT_TRUE(r.ready);
    EXPECT_EQ(r.undone, 1);
    EXPECT_EQ(Slurp(f.from), "Quillmoor: Dalinger Ashby\n");
    EXPECT_EQ(Slurp(f.to), "Tarrowvale: Corbel Sholto\n");
    EXPECT_TRUE(ChangeLeftovers(f.dir.dir).empty());
}

// What cannot be finished now keeps the league from being opened and the writers from writing,
// and is told truly (nothing is said to be finished); once it can be, it is.
TEST(StoppedChanges, AChangeThatCannotBeFinishedNowKeepsTheFilesUnused) {
    struct Case {
        const char* name;
        std::function<std::function<void()>(const TwoLeagues&)> hinder; // gives the undoing
        std::function<std::string(const TwoLeagues&)> told, writingTold;
    };
    const auto journalOf = [](const TwoLeagues& f) {
        for (const std::string& name : ChangeLeftovers(f.dir.dir))
            if (name.ends_with(".journal")) return f.dir.path(name);
        return std::string();
    };
    const auto named = [](const std::string& text) {
        return [text](const TwoLeagues&) { return text; };
    };
    const auto newVersionOfB = [](const TwoLeagues& f) {
        for (const std::string& name : ChangeLeftovers(f.dir.dir))
            if (name.starts_with("b.sts.")) return f.dir.path(name);
        return std::string();
    };
    const std::vector<Case> cases = {
        {"a read-only folder",
         [](const TwoLeagues& f) {
             auto folder = std::make_shared<ReadOnlyFolder>(fs::canonical(f.dir.dir));
             return std::function<void()>([folder]() mutable { folder.reset(); });
         },
         named("cannot be replaced: Read-only file system. A change that a program stopped "
               "part-way is not finished in them, so the league is not opened. Open it again once "
               "they can be replaced."),
         named("so nothing was written. Try again once they can be replaced.")},
        {"a journal that cannot be read now",
         [&journalOf](const TwoLeagues& f) {
             const std::string journal = fs::canonical(journalOf(f)).string();
             SetReadFailureForTests(
                 [journal](const std::string& path) { return path == journal ? EACCES : 0; });
             return std::function<void()>([] { SetReadFailureForTests(nullptr); });
         },
         [&journalOf](const TwoLeagues& f) {
             return "In the folder \"" + fs::canonical(f.dir.dir).string() +
                    "\", a record of a change that a program stopped part-way, \"" +
                    fs::path(journalOf(f)).filename().string() +
                    "\", cannot be read now (Permission denied): it may change this league's "
                    "files, so the league is not opened. Open it again once it can be read.";
         },
         [](const TwoLeagues& f) {
             return "cannot be read now (Permission denied): it may change \"" + f.a + "\" and \"" +
                    f.b + "\", so nothing was written. Try again once it can be read.";
         }},
        {"a new version that cannot be read now",
         [](const TwoLeagues&) {
             SetReadFailureForTests([](const std::string& path) {
                 return fs::path(path).filename().string().starts_with("b.sts.") ? EACCES : 0;
             });
             return std::function<void()>([] { SetReadFailureForTests(nullptr); });
         },
         [&newVersionOfB](const TwoLeagues& f) {
             return "The new version of \"" + f.b +
                    "\" that a program stopped part-way was writing, \"" + newVersionOfB(f) +
                    "\", cannot be read now: Permission denied. That change is not finished in \"" +
                    f.b +
                    "\", so the league is not opened. Open it again once that new version can be "
                    "read.";
         },
         named("so nothing was written. Try again once that new version can be read.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TwoLeagues f;
        f.stopAfterJournal();
        const auto before = FolderSnapshot(f.dir.dir);
        std::function<void()> undo = c.hinder(f);
        const FileSetRecovery opening = RecoverFileSets(f.leagueFiles());
        const FileSetRecovery writing = FinishStoppedChanges(f.league, {f.a, f.b});
        std::string error;
        const bool wrote = WriteFileSet({{f.a, "x"}, {f.b, "y"}}, &error);
        undo();
        EXPECT_FALSE(opening.ready);
        EXPECT_FALSE(writing.ready);
        EXPECT_FALSE(wrote);
        const std::string told = FileSetRecoveryText(opening);
        EXPECT_NE(told.find(c.told(f)), std::string::npos) << told;
        EXPECT_EQ(told.find("finished:"), std::string::npos) << told;
        EXPECT_NE(FileSetRecoveryText(writing).find(c.writingTold(f)), std::string::npos)
            << FileSetRecoveryText(writing);
        EXPECT_EQ(FolderSnapshot(f.dir.dir), before);

        const FileSetRecovery later = RecoverFileSets(f.leagueFiles());
        EXPECT_TRUE(later.ready);
        EXPECT_EQ(Slurp(f.a), "new a");
        EXPECT_EQ(Slurp(f.b), "new b");
        EXPECT_TRUE(ChangeLeftovers(f.dir.dir).empty());
    }
}

// More journals than one opening looks at, the stopped change's writer id sorting after them:
// the league is not opened while some are not reached, and is at the next opening, which finds
// the change once the damaged ones were set aside.
TEST(StoppedChanges, JournalsNotReachedKeepTheLeagueClosed) {
    const TwoLeagues f;
    f.stopAfterJournal();
    for (int i = 1; i <= 1100; ++i)
        f.dir.file("vud-files.1-" + std::to_string(i) + ".journal", "junk");
    {
        // In a read-only folder none can be set aside: opening again would not help, and the
        // text does not say it would.
        const ReadOnlyFolder readOnly(fs::canonical(f.dir.dir));
        const std::string told = FileSetRecoveryText(RecoverFileSets(f.leagueFiles()));
        EXPECT_NE(told.find("101 more records of changes were not looked at this time: one of "
                            "them may change this league's files, so the league is not opened. "
                            "Opening it again reaches no more of them until the records looked "
                            "at first can be read and set aside or finished."),
                  std::string::npos)
            << told;
        EXPECT_EQ(told.find("Open it again"), std::string::npos) << told;
    }
    // No writer writes while a journal it did not reach may name its files.
    std::string error;
    EXPECT_FALSE(WriteSharedFile(f.c, "c", &error));
    EXPECT_NE(error.find("so nothing was written"), std::string::npos) << error;
    const FileSetRecovery first = RecoverFileSets(f.leagueFiles());
    EXPECT_FALSE(first.ready);
    EXPECT_EQ(Slurp(f.a), "old a");
    EXPECT_NE(
        FileSetRecoveryText(first).find("101 more records of changes were not looked at this time"),
        std::string::npos)
        << FileSetRecoveryText(first);
    const FileSetRecovery second = RecoverFileSets(f.leagueFiles());
    EXPECT_TRUE(second.ready) << FileSetRecoveryText(second);
    EXPECT_EQ(Slurp(f.a), "new a");
    EXPECT_EQ(Slurp(f.progress), "new progress");
}

// More well-formed journals of other files than one opening judges, all sorting before the
// stopped change: they are known at a glance and left as they are, so the league opens, its change
// is finished, and writers write.
TEST(StoppedChanges, JournalsOfOtherFilesNeverKeepTheLeagueClosed) {
    const TwoLeagues f;
    f.stopAfterJournal();
    for (int i = 1; i <= 1001; ++i) {
        const std::string n = std::to_string(i);
        f.dir.file("vud-files.1-" + n + ".journal",
                   JournalText({EntryOf("o.sts", "o.sts.1-" + n + "1.vudtmp", "new o"),
                                EntryOf("p.sts", "p.sts.1-" + n + "2.vudtmp", "new p")}));
    }
    const auto others = [&f] {
        int count = 0;
        for (const std::string& name : ChangeLeftovers(f.dir.dir))
            count += name.starts_with("vud-files.1-");
        return count;
    };
    std::string error;
    EXPECT_FALSE(WriteSharedFile(f.a, "x", &error)); // the league's own change waits over it
    const FileSetRecovery r = RecoverFileSets(f.leagueFiles());
    EXPECT_TRUE(r.ready) << FileSetRecoveryText(r);
    EXPECT_EQ(Slurp(f.a), "new a");
    EXPECT_EQ(Slurp(f.progress), "new progress");
    EXPECT_EQ(FileSetRecoveryText(r),
              "A change that a program stopped part-way was finished: \"" + f.a + "\", \"" + f.b +
                  "\" and \"league.vud.progress\" were given their new versions.\r\nIn the folder "
                  "\"" +
                  fs::canonical(f.dir.dir).string() +
                  "\", 1001 changes of other files that programs stopped part-way wait for the "
                  "leagues that made them: they change no file of this league and were left as "
                  "they are.");
    EXPECT_EQ(others(), 1001);
    EXPECT_TRUE(FinishStoppedChanges(f.league, {f.a, f.b}).ready);
    EXPECT_TRUE(WriteFileSet({{f.a, "a again"}, {f.b, "b again"}}, &error)) << error;
    EXPECT_EQ(others(), 1001);
}

// As many journals of other files, each too large for the glance the writer's own journals get
// (40 files with long names), all sorting before the stopped change and more than one look judges
// whole: they are known at a glance all the same, so the league opens and a writer writes.
TEST(StoppedChanges, LargeJournalsOfOtherFilesNeverKeepTheLeagueClosed) {
    const TwoLeagues f;
    f.stopAfterJournal();
    const std::string longName(200, 'o');
    for (int i = 1; i <= 1001; ++i) {
        std::vector<JournalEntry> entries;
        for (int k = 1; k <= 40; ++k) {
            const std::string target = longName + std::to_string(k) + ".sts";
            entries.push_back(
                EntryOf(target, target + ".1-" + std::to_string(i * 100 + k) + ".vudtmp", "new"));
        }
        const std::string text = JournalText(entries);
        ASSERT_GT(text.size(), 16u * 1024);
        f.dir.file("vud-files.1-" + std::to_string(i) + ".journal", text);
    }
    const FileSetRecovery opening = RecoverFileSets(f.leagueFiles());
    EXPECT_TRUE(opening.ready) << FileSetRecoveryText(opening);
    EXPECT_EQ(Slurp(f.a), "new a");
    EXPECT_NE(FileSetRecoveryText(opening).find("1001 changes of other files that programs "
                                                "stopped part-way wait for the leagues that "
                                                "made them"),
              std::string::npos)
        << FileSetRecoveryText(opening);
    const FileSetRecovery writer = FinishStoppedChanges(f.league, {f.a, f.b});
    EXPECT_TRUE(writer.ready) << FileSetRecoveryText(writer);
    EXPECT_EQ(ChangeLeftovers(f.dir.dir).size(), 1001u);
}

// An undo that cannot remove its journal keeps the new versions beside it: a journal never stands
// beside a missing new version that was not renamed.
TEST(StoppedChanges, AnUndoRemovesTheJournalBeforeTheNewVersions) {
    const TwoLeagues f;
    f.stopAfterJournal();
    for (const std::string& name : ChangeLeftovers(f.dir.dir))
        if (name.starts_with("b.sts.")) f.dir.file(name, "cut"); // not whole: undone
    {
        const ReadOnlyFolder readOnly(fs::canonical(f.dir.dir));
        EXPECT_FALSE(RecoverFileSets(f.leagueFiles()).ready);
    }
    EXPECT_EQ(ChangeLeftovers(f.dir.dir).size(), 4u);
    const FileSetRecovery r = RecoverFileSets(f.leagueFiles());
    EXPECT_TRUE(r.ready);
    EXPECT_EQ(r.undone, 1);
    EXPECT_EQ(Slurp(f.a), "old a");
    EXPECT_TRUE(ChangeLeftovers(f.dir.dir).empty());
}

// A save at work is never taken for a stopped program's leftover: its temporary file gets its
// name only once it is whole and locked, so openings made all the while remove nothing of it.
TEST(StoppedChanges, ASaveAtWorkIsNeverCalledAStoppedOnes) {
    const TwoLeagues f;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        for (int n = 0;; ++n)
            if (!WriteSharedFile(f.a, "save " + std::to_string(n), nullptr)) _exit(2);
    }
    int removed = 0;
    for (int i = 0; i < 400; ++i) removed += RecoverFileSets(f.leagueFiles()).removed;
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status)) << "the saves stopped by themselves";
    EXPECT_EQ(removed, 0);
}

// A change whose files lie in three folders has a copy of its journal in each. A league of two
// of those folders finds two copies: it finishes its part once, tells the waiting part once, and
// the league of the third folder, finishing the rest, removes every copy.
TEST(StoppedChanges, AChangeWithCopiesInSeveralFoldersIsToldOnce) {
    const TempDir one("vud_copies_one"), two("vud_copies_two"), three("vud_copies_three");
    const std::string a = one.file("a.sts", "old a"), b = two.file("b.sts", "old b"),
                      z = three.file("z.sts", "old z");
    WriteKilledAt(FileSetStep::JournalWritten, {{a, "new a"}, {b, "new b"}, {z, "new z"}});
    ASSERT_EQ(ChangeLeftovers(one.dir).size(), 2u);
    ASSERT_EQ(ChangeLeftovers(two.dir).size(), 2u);
    const std::string league = one.file("l.vud", "league");
    const FileSetRecovery r = RecoverFileSets({league, a, b});
    EXPECT_TRUE(r.ready);
    EXPECT_EQ(r.completed, 1);
    EXPECT_EQ(FileSetRecoveryText(r),
              "A change that a program stopped part-way was finished: \"" + a + "\" and \"" + b +
                  "\" were given their new versions.\r\nA change that a program stopped part-way "
                  "also changes \"" +
                  fs::canonical(three.dir).string() +
                  "/z.sts\", which this league does not name: that part waits for a league that "
                  "names it to be opened.");
    const FileSetRecovery rest = RecoverFileSets({three.file("m.vud", "league"), z});
    EXPECT_TRUE(rest.ready);
    EXPECT_EQ(Slurp(z), "new z");
    for (const TempDir* dir : {&one, &two, &three})
        EXPECT_TRUE(ChangeLeftovers(dir->dir).empty()) << dir->dir;
}
