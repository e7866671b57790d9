#include "common/file_set_recovery.h"
#include "common/file_set_write.h"
#include "common/text_file.h"

#include "test_files.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::vector<std::string> FilesIn(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// What a kill at a step leaves: the step's callback throws, so nothing after it runs.
struct Killed {};
struct KillAt {
    explicit KillAt(FileSetStep at) {
        SetFileSetStepForTests([at](FileSetStep step) {
            if (step == at) throw Killed{};
        });
    }
    ~KillAt() { SetFileSetStepForTests(nullptr); }
};

// Two files, a.sts and b.sts, holding "old a" and "old b", and a file of the user's beside them.
struct TwoFiles {
    TempDir tmp{std::string("vud_file_set_") +
                ::testing::UnitTest::GetInstance()->current_test_info()->name()};
    std::string a = tmp.file("a.sts", "old a"), b = tmp.file("b.sts", "old b");
    std::string notes = tmp.file("notes.tmp", "mine");

    std::vector<FileChange> change() const { return {{a, "new a"}, {b, "new b"}}; }
    // The files handed to recovery: the two of the set.
    std::vector<std::string> set() const { return {a, b}; }
    void killedAt(FileSetStep step) const {
        const KillAt kill(step);
        EXPECT_THROW(WriteFileSet(change(), nullptr), Killed);
    }
    std::vector<std::string> files() const { return FilesIn(tmp.dir); }
    std::vector<std::string> clean() const { return {"a.sts", "b.sts", "notes.tmp"}; }
    std::string journal() const {
        for (const auto& name : files())
            if (name.find(".journal") != std::string::npos &&
                name.find(".vudtmp") == std::string::npos)
                return tmp.path(name);
        return {};
    }
};

} // namespace

TEST(FileSet, WritesEveryFileAndLeavesNothingElse) {
    const TwoFiles f;
    std::string error;
    ASSERT_TRUE(WriteFileSet(f.change(), &error)) << error;
    EXPECT_EQ(Slurp(f.a), "new a");
    EXPECT_EQ(Slurp(f.b), "new b");
    EXPECT_EQ(f.files(), f.clean());
}

// A writer that read a file replaces it only while it holds the version read: one changed since
// (by another program, an older program or by hand) is a ChangedSinceRead, nothing written and
// nothing left; one removed since loses nothing and is written. For one file and for a set.
TEST(FileSet, AFileChangedSinceItWasReadIsNotReplaced) {
    enum class Since { Unchanged, Changed, Removed, NeverRead };
    const std::pair<Since, const char*> cases[] = {{Since::Unchanged, "unchanged"},
                                                   {Since::Changed, "changed"},
                                                   {Since::Removed, "removed"},
                                                   {Since::NeverRead, "never read"}};
    for (const bool set : {false, true})
        for (const auto& [since, name] : cases) {
            SCOPED_TRACE(std::string(name) + (set ? ", in a set" : ", alone"));
            const TwoFiles f;
            const FoundVersion read = PresentVersion(VersionOfBytes("old a"));
            if (since == Since::Changed) f.tmp.file("a.sts", "a by hand");
            if (since == Since::Removed) fs::remove(f.a);
            std::vector<FileChange> change = {{f.a, "new a", read}};
            if (since == Since::NeverRead) change[0].expected.reset();
            if (set) change.push_back({f.b, "new b", PresentVersion(VersionOfBytes("old b"))});
            const WriteResult result = WriteFiles(change);
            if (since != Since::Changed) {
                EXPECT_EQ(result.outcome, WriteOutcome::Written) << result.error;
                EXPECT_EQ(Slurp(f.a), "new a");
                continue;
            }
            ASSERT_EQ(result.outcome, WriteOutcome::ChangedSinceRead) << result.error;
            EXPECT_EQ(result.changed, std::vector<std::size_t>{0});
            EXPECT_EQ(result.now,
                      std::vector<FoundVersion>{PresentVersion(VersionOfBytes("a by hand"))});
            EXPECT_EQ(Slurp(f.a), "a by hand");
            EXPECT_EQ(Slurp(f.b), "old b");
            EXPECT_EQ(f.files(), f.clean());
            std::string error;
            EXPECT_FALSE(WriteFileSet(change, &error));
            EXPECT_EQ(error, "The file \"" + f.a +
                                 "\" has changed since it was read, so nothing was written.");
        }
}

// The question comes before a file changed since it was read is replaced: No writes nothing; Yes
// writes over what the file holds when asked, and asks again when it changes once more.
TEST(FileSet, AFileChangedSinceItWasReadIsReplacedAfterAYes) {
    const TwoFiles f;
    const FoundVersion read = PresentVersion(VersionOfBytes("old a"));
    f.tmp.file("a.sts", "a by hand");
    std::vector<std::size_t> asked;
    const auto no = [&](std::size_t i) {
        asked.push_back(i);
        return false;
    };
    std::string error;
    EXPECT_EQ(WriteFilesAsking({{f.b, "new b"}, {f.a, "new a", read}}, no, &error),
              WriteOutcome::ChangedSinceRead);
    EXPECT_EQ(asked, std::vector<std::size_t>{1});
    EXPECT_EQ(Slurp(f.a), "a by hand");
    EXPECT_EQ(Slurp(f.b), "old b");
    // Changed again while the question is open: asked again, then written.
    int questions = 0;
    const auto yes = [&](std::size_t) {
        if (++questions == 1) f.tmp.file("a.sts", "a by hand, again");
        return true;
    };
    EXPECT_EQ(WriteFilesAsking({{f.b, "new b"}, {f.a, "new a", read}}, yes, &error),
              WriteOutcome::Written)
        << error;
    EXPECT_EQ(questions, 2);
    EXPECT_EQ(Slurp(f.a), "new a");
    EXPECT_EQ(Slurp(f.b), "new b");
    EXPECT_EQ(f.files(), f.clean());
}

// A writer looks at what each target holds (for its journal, and for a version read) within the
// reader's cap: a 3 GB target is refused at once, never read whole, and nothing is written.
TEST(FileSet, ATargetAboveTheCapIsRefusedWithoutBeingRead) {
    for (const bool expected : {false, true}) {
        SCOPED_TRACE(expected ? "a version read" : "no version read");
        const TwoFiles f;
        ASSERT_TRUE(PadWithZeros(f.b, ThreeGigabytes));
        std::vector<FileChange> change = f.change();
        if (expected) change[1].expected = PresentVersion(VersionOfBytes("old b"));
        const WriteResult result = WriteFiles(change);
        EXPECT_EQ(result.outcome, WriteOutcome::Failed);
        EXPECT_EQ(result.error, "The file \"" + f.b +
                                    "\" is 3221225472 bytes long; such a file is at most 4194304 "
                                    "bytes long.");
        EXPECT_EQ(Slurp(f.a), "old a");
        EXPECT_EQ(fs::file_size(f.b), ThreeGigabytes);
        EXPECT_EQ(f.files(), f.clean());
        // Alone, with a version read, the same.
        if (expected) {
            EXPECT_EQ(WriteFiles({change[1]}).error, result.error);
        }
    }
}

// A file that cannot be written, or a journal that cannot: no file changes, nothing is left.
TEST(FileSet, AFailureBeforeTheRenamesChangesNothing) {
    struct Case {
        const char* name;
        std::function<int(const std::string&)> fails;
        const char* said;
    };
    const Case cases[] = {
        {"second file, disk full",
         [](const std::string& p) { return p.ends_with("b.sts") ? ENOSPC : 0; },
         "b.sts\" cannot be written: No space left on device"},
        {"first file, no write access",
         [](const std::string& p) { return p.ends_with("a.sts") ? EACCES : 0; },
         "a.sts\" cannot be written: Permission denied"},
        {"the journal", [](const std::string& p) { return p.ends_with(".journal") ? ENOSPC : 0; },
         "cannot be written: No space left on device"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TwoFiles f;
        SetWriteFailureForTests(c.fails);
        std::string error;
        EXPECT_FALSE(WriteFileSet(f.change(), &error));
        SetWriteFailureForTests(nullptr);
        EXPECT_NE(error.find(c.said), std::string::npos) << error;
        // The user's files are named, never the system's own journal.
        EXPECT_EQ(error.find("journal"), std::string::npos) << error;
        EXPECT_EQ(Slurp(f.a), "old a");
        EXPECT_EQ(Slurp(f.b), "old b");
        EXPECT_EQ(f.files(), f.clean());
    }
}

// Killed with the journal in place (before any rename, or after the first): the next opening
// finishes the change.
TEST(FileSet, AWholeJournalIsFinished) {
    for (FileSetStep step : {FileSetStep::JournalWritten, FileSetStep::FirstFileRenamed}) {
        const TwoFiles f;
        f.killedAt(step);
        EXPECT_FALSE(f.journal().empty());
        const FileSetRecovery r = RecoverFileSets(f.set());
        EXPECT_EQ(r.completed, 1);
        EXPECT_TRUE(r.problems.empty());
        EXPECT_EQ(Slurp(f.a), "new a");
        EXPECT_EQ(Slurp(f.b), "new b");
        EXPECT_EQ(f.files(), f.clean());
    }
}

// Another program opening the files while a set is written (here a recovery at each step of the
// write) leaves the write alone: its temporary files and its journal are locked until renamed or
// removed, whatever the process id in their names.
TEST(FileSet, ARecoveryWhileTheSetIsWrittenLeavesTheWriteAlone) {
    for (FileSetStep at : {FileSetStep::TemporaryFilesWritten, FileSetStep::JournalWritten,
                           FileSetStep::FirstFileRenamed}) {
        const TwoFiles f;
        FileSetRecovery during;
        SetFileSetStepForTests([&](FileSetStep step) {
            if (step == at) during = RecoverFileSets(f.set());
        });
        std::string error;
        EXPECT_TRUE(WriteFileSet(f.change(), &error)) << error;
        SetFileSetStepForTests(nullptr);
        EXPECT_EQ(during.completed + during.undone + during.removed + during.setAside, 0);
        EXPECT_EQ(Slurp(f.a), "new a");
        EXPECT_EQ(Slurp(f.b), "new b");
        EXPECT_EQ(f.files(), f.clean());
    }
}

// A journal naming a file that is not whole: the old files stay, the temporary files go.
TEST(FileSet, AStandingJournalIsUndoneOnlyBeforeAnyRename) {
    struct Case {
        const char* name;
        std::function<void(const TwoFiles&)> spoil;
        int undone, completed;
        const char *a, *b;
    };
    // A journal stands only over whole new versions, and records what each file held: a
    // temporary file missing beside it whose file still holds that was never renamed (it was
    // removed by hand, or as a leftover), so nothing of that change is in place and it is undone.
    const Case cases[] = {
        {"a temporary file cut short before any rename",
         [](const TwoFiles& f) {
             for (const auto& name : f.files())
                 if (name.starts_with("b.sts.")) f.tmp.file(name, "new");
         },
         1, 0, "old a", "old b"},
        {"a temporary file missing",
         [](const TwoFiles& f) {
             for (const auto& name : f.files())
                 if (name.starts_with("b.sts.")) fs::remove(f.tmp.path(name));
         },
         1, 0, "old a", "old b"},
        {"a temporary file missing, the other cut short",
         [](const TwoFiles& f) {
             for (const auto& name : f.files()) {
                 if (name.starts_with("b.sts.")) fs::remove(f.tmp.path(name));
                 if (name.starts_with("a.sts.")) f.tmp.file(name, "new");
             }
         },
         1, 0, "old a", "old b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TwoFiles f;
        f.killedAt(FileSetStep::JournalWritten);
        c.spoil(f);
        const FileSetRecovery r = RecoverFileSets(f.set());
        EXPECT_TRUE(r.ready);
        EXPECT_EQ(r.undone, c.undone);
        EXPECT_EQ(r.completed, c.completed);
        EXPECT_EQ(Slurp(f.a), c.a);
        EXPECT_EQ(Slurp(f.b), c.b);
        EXPECT_EQ(f.files(), f.clean());
    }
}

// A journal cut short or changed proves nothing of what it names: it is set aside unread, and
// the set's temporary files go with the other leftovers; the old files stay.
TEST(FileSet, ADamagedJournalIsSetAside) {
    struct Case {
        const char* name;
        std::function<std::string(const std::string&)> spoil;
    };
    const Case cases[] = {
        {"journal cut short",
         [](const std::string& text) { return text.substr(0, text.size() / 2); }},
        {"journal changed",
         [](std::string text) {
             text[text.find('\n') + 1] = '3';
             return text;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TwoFiles f;
        f.killedAt(FileSetStep::JournalWritten);
        const std::string journal = fs::path(f.journal()).filename();
        f.tmp.file(journal, c.spoil(Slurp(f.journal())));
        const FileSetRecovery r = RecoverFileSets(f.set());
        EXPECT_EQ(r.setAside, 1);
        EXPECT_EQ(r.undone + r.completed, 0);
        EXPECT_EQ(r.removed, 2);
        EXPECT_EQ(Slurp(f.a), "old a");
        EXPECT_EQ(Slurp(f.b), "old b");
        std::vector<std::string> left = f.clean();
        left.push_back(journal + ".refused");
        EXPECT_EQ(f.files(), left);
    }
}

// Killed before the journal: the temporary files go, and only the set's own of writers no
// longer at work; every other file stays as it is.
TEST(FileSet, StrayTemporaryFilesAreRemovedAndNothingElse) {
    const TwoFiles f;
    f.killedAt(FileSetStep::TemporaryFilesWritten);
    EXPECT_EQ(f.files().size(), 5u); // two temporary files beside the three
    // A writer still at work holds its file's lock: its file is left to it.
    const std::string running = f.tmp.file("a.sts.1-7.vudtmp", "x");
    const auto held = OpenRegularFile(running);
    ASSERT_TRUE(held && held->lock());
    // Names like the system's but not its own, or of no file of the set.
    const std::vector<std::string> others = {
        "a.sts.12-3.tmp",    "a.sts.x-3.vudtmp",      ".vudtmp",
        "vud-files.journal", "notes.tmp.12-3.vudtmp", "c.sts.12-3.vudtmp"};
    for (const auto& name : others) f.tmp.file(name, "keep");
    const FileSetRecovery r = RecoverFileSets(f.set());
    EXPECT_EQ(r.removed, 2);
    EXPECT_EQ(r.undone + r.completed + r.setAside, 0);
    EXPECT_TRUE(fs::exists(running));
    for (const auto& name : others) EXPECT_EQ(Slurp(f.tmp.path(name)), "keep") << name;
    EXPECT_EQ(Slurp(f.a), "old a");
    EXPECT_EQ(Slurp(f.b), "old b");
    EXPECT_EQ(Slurp(f.notes), "mine");
}

TEST(FileSet, TheSafeWritersTemporaryNamesAreKnownAgain) {
    const auto owner = TemporaryFileOf("team-1.tm.4321-17.vudtmp");
    ASSERT_TRUE(owner);
    EXPECT_EQ(owner->target, "team-1.tm");
    EXPECT_EQ(owner->processId, 4321);
    for (const char* other : {"team.tm", "team.tm.4321-17.tmp", "team.tm.43a1-17.vudtmp",
                              "team.tm.4321.vudtmp", ".4321-17.vudtmp"})
        EXPECT_FALSE(TemporaryFileOf(other)) << other;
}

// A failed write says why: the system's reason, carried from the safe writer to its message.
TEST(SafeWriter, AFailureGivesTheSystemsReason) {
    const TempDir tmp("vud_safe_writer_reason");
    const std::string target = tmp.file("team.tm", "old");
    struct Case {
        int errnum;
        const char* said;
    };
    for (const Case& c :
         {Case{ENOSPC, "No space left on device"}, Case{EACCES, "Permission denied"}}) {
        const FailWritesTo fails(target, c.errnum);
        std::string error;
        EXPECT_FALSE(WriteFileSafely(target, "new", &error));
        EXPECT_EQ(error, "The file \"" + target + "\" cannot be written: " + c.said + ".");
        EXPECT_EQ(Slurp(target), "old");
    }
    std::string error;
    EXPECT_FALSE(WriteFileSafely(tmp.path("none/team.tm"), "new", &error));
    EXPECT_NE(error.find("cannot be written: No such file or directory"), std::string::npos)
        << error;
}
