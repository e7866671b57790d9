// No name the keeper types for a file to write destroys one of the league's own files: Save
// League's Filename box, Convert to DOS's prompt and a row's statistics file refuse alike,
// naming the file and what it is. Shown on the sample league in a scratch folder that is the
// working folder, where Game.dat and Manager.dat lie beside it.

#include "common/auto_season_progress.h"
#include "common/league_file.h"
#include "common/regular_file.h"
#include "hostile_folders.h"
#include "league_opened.h"
#include "manager/core/league_own_files.h"
#include "manager/core/old_team_format.h"
#include "manager/core/stat_files.h"

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The sample league opened, a run of Auto Season recorded on it, and Quillmoor on the roster
// screen while its row names another team file: "quillmoor.tm" is then the screen's alone.
std::unique_ptr<Manager> OpenedWithTeamOnScreen(LeagueScreen& s) {
    std::ofstream("sample.vud.progress", std::ios::binary)
        << AutoSeasonProgressText({1234, 40, 81});
    auto m = Opened("sample.vud", s);
    std::string error;
    EXPECT_TRUE(ClickLoadNewTeam(*m, s, 1, &error)) << error;
    SetGridText(*m, s, GridColumn::Filename, 1, "quillmoor2.tm");
    return m;
}

// Save League to the name typed into the Filename box, every question answered Yes and kept in
// asked; whether it saved, with its refusal or failure in error.
bool SavedAs(Manager& m, LeagueScreen& s, const std::string& name, std::vector<std::string>& asked,
             std::string& error) {
    SetHeaderText(m, s, HeaderBox::LeagueFilename, name);
    const AskYesNo yes = [&asked](const std::string& q) {
        asked.push_back(q);
        return true;
    };
    return ClickSaveNew(m, yes, &error);
}

} // namespace

// Each own file typed into the Filename box is refused, naming it and what it is, before
// anything is asked or written: every file of the folder keeps its bytes and no temporary file
// is left. The name stays in the box, and every save refuses it alike.
TEST(LeagueOwnFiles, SaveLeagueRefusesEachOfTheLeaguesOwnFiles) {
    const SampleFolder f("mgr_save_own_files");
    LeagueScreen s;
    auto m = OpenedWithTeamOnScreen(s);
    const auto before = FolderSnapshot(f.dir.dir);
    struct Case {
        std::string name, what;
    };
    const Case cases[] = {
        {"tarrowvale.tm", "the team file of Tarrowvale"},
        {"./tarrowvale.tm", "the team file of Tarrowvale"},
        {"ostrevik.sts", "the statistics file of Ostrevik"},
        {"pelloran.jpg", "the logo of Pelloran"},
        {"quillmoor.tm", "the team file of the team on the roster screen"},
        {"sample.vud.progress",
         "the record of how far Auto Season got on the season of \"sample.vud\""},
        {"vud-auto-season.record",
         "the record of how far Auto Season got on the league's statistics files"},
        {"Manager.dat", "the manager's tables"},
        {"Game.dat", "the game's tables"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetHeaderText(*m, s, HeaderBox::LeagueFilename, c.name);
        std::vector<std::string> asked;
        const AskYesNo yes = [&asked](const std::string& q) {
            asked.push_back(q);
            return true;
        };
        std::string error, told;
        EXPECT_FALSE(ClickSaveNew(*m, yes, &error, &told));
        EXPECT_EQ(error,
                  "\"" + c.name + "\" is " + c.what + ". Choose another name for the league file.");
        EXPECT_TRUE(asked.empty());
        EXPECT_FALSE(SaveLeagueNewFormat(*m, &error));
        EXPECT_EQ(m->League.FileName, c.name);
        EXPECT_EQ(s.header(HeaderBox::LeagueFilename), c.name);
        EXPECT_TRUE(LeagueChanged(*m));
        EXPECT_EQ(FolderSnapshot(f.dir.dir), before);
        EXPECT_TRUE(ChangeLeftovers(f.dir.dir).empty());
    }
}

// The league read, a new name and an older copy of the league under another name are written,
// the last without a question, as before.
TEST(LeagueOwnFiles, SaveLeagueWritesTheLeagueReadANewNameAndAnOlderCopy) {
    const SampleFolder f("mgr_save_other_names");
    f.MakeBackup();
    LeagueScreen s;
    auto m = OpenedWithTeamOnScreen(s);
    std::vector<std::string> asked;
    const AskYesNo yes = [&asked](const std::string& q) {
        asked.push_back(q);
        return true;
    };
    for (const std::string name : {"sample.vud", "./sample.vud", "new.vud", "backup2025.vud"}) {
        SCOPED_TRACE(name);
        SetHeaderText(*m, s, HeaderBox::LeagueFilename, name);
        std::string error;
        ASSERT_TRUE(ClickSaveNew(*m, yes, &error)) << error;
        EXPECT_NE(Slurp(name).find("quillmoor2.tm"), std::string::npos);
        EXPECT_FALSE(LeagueChanged(*m));
    }
    EXPECT_TRUE(asked.empty());
    EXPECT_TRUE(ChangeLeftovers(f.dir.dir).empty());
}

// Save League writes only over a league. Names typed into the Filename box and saved: a file
// that is no league file (the hand-made schedule, a text file, a saved game, another league's
// team or statistics file; the refusal says that no load reads it only where none does), a name any
// league's Auto Season takes for its record (of this league or another, existing or not), a folder
// and a name with a blank at an end are refused, naming the file and why, before anything is asked
// or written: every byte is kept. An empty file, an older league file of either layout and a new
// name are written, byte for byte the league as held.
TEST(LeagueOwnFiles, SaveLeagueWritesOnlyOverALeague) {
    const SampleFolder f("mgr_save_only_over_a_league");
    f.MakeBackup();
    fs::create_directories("other");
    fs::copy_file("ostrevik.tm", "other/ostrevik.tm");
    fs::copy_file("ostrevik.sts", "other/ostrevik.sts");
    fs::create_directories("season");
    fs::copy_file(FixturePath("window", "saved_games/home_convert.dat"), "VUDSave.dat");
    std::ofstream("notes.txt", std::ios::binary) << "Ring Pelloran about the kickoff time.\r\n";
    std::ofstream("backup2025.vud.progress", std::ios::binary)
        << AutoSeasonProgressText({99, 3, 81});
    fs::copy_file(FixturePath("manager", "old_1x3.lg"), "old.lg");
    std::ofstream("empty.vud", std::ios::binary);
    LeagueScreen s;
    auto m = OpenedWithTeamOnScreen(s);

    const std::string other = " Choose another name for the league file.";
    const std::string noLeague = " is no league file: neither \"Load League (old format)\" nor "
                                 "\"Load League (new format)\" reads it as one, and saving would "
                                 "replace what it holds." +
                                 other;
    // The schedule and a statistics file read as a league of no team, their lines after it.
    const std::string moreThan = " holds more than a league: \"Load League (new format)\" reads a "
                                 "league from its first lines, but more lines follow them, and "
                                 "saving would replace what it holds." +
                                 other;
    const std::string record = " is the name Auto Season gives its record of how far it got on "
                               "the season of ";
    const std::string blank = " with a blank, which the file's name would keep. Take the blank out "
                              "of the Filename box, or choose another name for the league file.";
    struct Case {
        std::string name;
        std::string refusal; // after the quoted name; empty: written
    };
    const Case cases[] = {
        {"sample.as", moreThan},
        {"notes.txt", noLeague},
        {"VUDSave.dat", noLeague},
        {"tarrowvale2025.tm", noLeague}, // the backup's own team file
        {"other/ostrevik.tm", noLeague},
        {"other/ostrevik.sts", moreThan},
        {"sample.vud.progress",
         " is the record of how far Auto Season got on the season of \"sample.vud\"." + other},
        {"backup2025.vud.progress", record + "\"backup2025.vud\"." + other},
        {"other.vud.progress", record + "\"other.vud\"." + other},
        {"other/vud-auto-season.record",
         " is the name Auto Season gives its record of the statistics files in its folder." +
             other},
        {"season", " is a folder." + other},
        {"sample.vud ", " ends" + blank},
        {" new.vud", " begins" + blank},
        {" new.vud ", " begins and ends" + blank},
        {"empty.vud", ""},
        {"old.lg", ""},
        {"backup2025.vud", ""},
        {"new.vud", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("\"" + c.name + "\"");
        const auto before = FolderSnapshot(f.dir.dir);
        const auto otherBefore = FolderSnapshot(f.dir.dir / "other");
        std::vector<std::string> asked;
        std::string error;
        const bool saved = SavedAs(*m, s, c.name, asked, error);
        if (!c.refusal.empty()) {
            EXPECT_FALSE(saved);
            EXPECT_EQ(error, "\"" + c.name + "\"" + c.refusal);
            EXPECT_TRUE(asked.empty());
            EXPECT_EQ(FolderSnapshot(f.dir.dir), before);
            EXPECT_EQ(FolderSnapshot(f.dir.dir / "other"), otherBefore);
            EXPECT_EQ(s.header(HeaderBox::LeagueFilename), c.name); // the name stays in the box
            // The refusal is true to the loads: it says that none reads the file only when none
            // does (a schedule reads as a league of no team, with its games after it).
            if (c.refusal == noLeague || c.refusal.starts_with(" holds more than a league")) {
                LeagueScreen loaded;
                auto fresh = NewManager();
                std::string why;
                const bool reads = ClickLoadNew(*fresh, loaded, c.name, &why) ||
                                   ClickLoadOld(*fresh, loaded, c.name, &why);
                EXPECT_EQ(reads, c.refusal != noLeague);
            }
            continue;
        }
        ASSERT_TRUE(saved) << error;
        EXPECT_EQ(Slurp(c.name), FormatLeagueFile(m->League, LeagueRows::ByDivision));
        // Only the older layout is asked about: its load cannot read what replaces it.
        EXPECT_EQ(asked.size(), c.name == "old.lg" ? 1u : 0u);
    }
    EXPECT_FALSE(fs::exists("other.vud.progress"));
    EXPECT_TRUE(ChangeLeftovers(f.dir.dir).empty());
}

// The same list serves Convert to DOS and a row's statistics file: each refuses what Save League
// refuses (and the DOS version the league file itself), naming the file and what it is.
TEST(LeagueOwnFiles, ConvertToDosAndARowsStatisticsFileRefuseTheSameFiles) {
    const SampleFolder f("mgr_own_files_shared");
    LeagueScreen s;
    auto m = OpenedWithTeamOnScreen(s);
    // A new name in the box: the league read is still one of the league's files.
    SetHeaderText(*m, s, HeaderBox::LeagueFilename, "renamed.vud");
    const auto before = FolderSnapshot(f.dir.dir);
    struct Case {
        std::string name, what;
        bool statFile; // refused as a row's statistics file too
    };
    const Case cases[] = {
        {"tarrowvale.tm", "the team file of Tarrowvale", true},
        {"pelloran.jpg", "the logo of Pelloran", true},
        {"quillmoor.tm", "the team file of the team on the roster screen", true},
        {"renamed.vud", "the league file", true},
        {"sample.vud", "the league file last read or saved", true},
        {"renamed.vud.progress",
         "the record of how far Auto Season got on the season of \"renamed.vud\"", true},
        {"sample.vud.progress",
         "the record of how far Auto Season got on the season of \"sample.vud\"", true},
        {"vud-auto-season.record",
         "the record of how far Auto Season got on the league's statistics files", true},
        {"Game.dat", "the game's tables", true},
        {"Manager.dat", "the manager's tables", true},
        // Two rows may share a statistics file; the DOS version may not take it.
        {"ostrevik.sts", "the statistics file of Ostrevik", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string message;
        EXPECT_FALSE(ClickConvertToDos(
            *m, c.name, [](const std::string&) { return true; }, &message));
        EXPECT_EQ(message,
                  "\"" + c.name + "\" is " + c.what + ". Choose another name for the DOS version.");
        LeagueTeam row = *LeagueRow(*m, 1, 2);
        row.StatFile = c.name;
        EXPECT_EQ(StatFileProblem(*m, row),
                  c.statFile ? "its statistics file \"" + c.name + "\" is " + c.what : "");
    }
    // The programs' temporary and journal names, of today and of older versions, whatever the
    // league: the next load or save in the folder would remove them or set them aside.
    for (const std::string name : {"quillmoor.dos.12-3.vudtmp", "quillmoor.dos.12-3.change.vudtmp",
                                   "vud-changes.12-3.journal", "vud-files.12-3.journal"}) {
        SCOPED_TRACE(name);
        const std::string working = "\"" + name +
                                    "\" has the name of a temporary file or a journal of these "
                                    "programs, which the next load or save in its folder removes "
                                    "or sets aside";
        std::string message;
        EXPECT_FALSE(ClickConvertToDos(
            *m, name, [](const std::string&) { return true; }, &message));
        EXPECT_EQ(message, working + ". Choose another name for the DOS version.");
        LeagueTeam row = *LeagueRow(*m, 1, 2);
        row.StatFile = name;
        EXPECT_EQ(StatFileProblem(*m, row), "its statistics file " + working);
    }
    EXPECT_EQ(FolderSnapshot(f.dir.dir), before);
    // A row without a city is named by its place.
    LeagueRow(*m, 2, 3)->City.clear();
    EXPECT_EQ(OwnFileNamed(*m, LeagueRow(*m, 2, 3)->TeamFile)->What,
              "the team file of row 3 of division 2");
    EXPECT_FALSE(OwnFileNamed(*m, "other.tm"));
    EXPECT_FALSE(OwnFileNamed(*m, ""));
}

// Save League replaces any file a load reads as a league, whatever a file's end holds after its
// teams, and never a file of another kind under a name that hides it. League files saved over:
// the sample league and an older-layout league, each with a trailing Ctrl-Z (as DOS editors
// leave), a NUL or a line after its teams, and a file of line ends only, are written (the
// loads read each of them first); a link to a league writes the league it points at and keeps
// the link; a link to a text file, a link leading nowhere, a file that cannot be read, the
// programs' temporary and journal names (those of today and of older versions), a FIFO and names
// with a Unicode blank at an end are refused, naming the file, every byte kept.
TEST(LeagueOwnFiles, SaveLeagueReplacesWhatALoadReadsAsALeagueAndNothingElse) {
    const SampleFolder f("mgr_save_over_league_ends");
    const std::string sample = Slurp("sample.vud");
    const std::string older = Slurp(FixturePath("manager", "old_1x3.lg"));
    std::ofstream("notes.txt", std::ios::binary) << "Ring Pelloran about the kickoff time.\r\n";
    struct Ending {
        std::string name, bytes;
    };
    const Ending endings[] = {
        {"ctrlz", std::string("\x1a")},
        {"nul", std::string(1, '\0')},
        {"line", "Copied from the league office's disk.\r\n"},
    };
    std::vector<std::string> ends; // the files with an end after their teams, both layouts
    for (const Ending& e : endings) {
        std::ofstream(e.name + ".vud", std::ios::binary) << sample << e.bytes;
        std::ofstream(e.name + ".lg", std::ios::binary) << older << e.bytes;
        ends.push_back(e.name + ".vud");
        ends.push_back(e.name + ".lg");
    }
    std::ofstream("blank.vud", std::ios::binary) << "\r\n\r\n";
    // Lines of another file after a league's first lines: a load reads the league, and the
    // refusal says so rather than that no load reads it.
    std::ofstream("more.vud", std::ios::binary) << sample << "Game 1\r\nGame 2\r\n";
    fs::create_symlink("ctrlz.vud", "link.vud");
    fs::create_symlink("notes.txt", "notes.vud");
    fs::create_symlink("gone.vud", "nowhere.vud");
    ASSERT_EQ(::mkfifo("pipe.vud", 0644), 0);
    const std::string noLeague = " is no league file: neither \"Load League (old format)\" nor "
                                 "\"Load League (new format)\" reads it as one, and saving would "
                                 "replace what it holds. Choose another name for the league file.";
    // The loads read each of them: the file just loaded is saved over too.
    for (const std::string& name : ends) {
        SCOPED_TRACE(name);
        LeagueScreen s;
        auto m = NewManager();
        std::string error;
        const bool old = name.ends_with(".lg");
        ASSERT_TRUE(old ? ClickLoadOld(*m, s, name, &error) : ClickLoadNew(*m, s, name, &error))
            << error;
        EXPECT_EQ(m->League.LeagueName, old ? "Old League" : "VUD Sample League");
        EXPECT_EQ(SaveNameProblem(*m), "");
    }
    LeagueScreen s;
    auto m = Opened("sample.vud", s);
    SetGridText(*m, s, GridColumn::City, 1, "Quillmoor Heights");
    const std::string written = FormatLeagueFile(m->League, LeagueRows::ByDivision);
    const std::string blank = " with a blank, which the file's name would keep. Take the blank out "
                              "of the Filename box, or choose another name for the league file.";
    const std::string working =
        " has the name of a temporary file or a journal of these programs, which the next load or "
        "save in its folder removes or sets aside. Choose another name for the league file.";
    struct Case {
        std::string name;
        std::string refusal; // after the quoted name; empty: written
        std::string file;    // the file written, when it is not the name
    };
    std::vector<Case> cases;
    for (const std::string& name : ends) cases.push_back({name, "", ""});
    const std::vector<Case> others = {
        {"blank.vud", "", ""},
        {"more.vud",
         " holds more than a league: \"Load League (new format)\" reads a league from its first "
         "lines, but more lines follow them, and saving would replace what it holds. Choose "
         "another name for the league file.",
         ""},
        {"link.vud", "", "ctrlz.vud"},
        {"notes.vud", " (a link to \"notes.txt\")" + noLeague, ""},
        {"nowhere.vud",
         " is a link to \"gone.vud\", which is no file. Choose another name for the league file.",
         ""},
        {"pipe.vud",
         " is no regular file, which saving would replace. Choose another name for the league "
         "file.",
         ""},
        {"sample.vud.77-1.vudtmp", working, ""},
        {"sample.vud.77-1.change.vudtmp", working, ""},
        {"vud-changes.1-1.journal", working, ""},
        {"vud-files.1-1.journal", working, ""},
        {"new.vud\u00a0", " ends" + blank, ""},
        {"\u3000new.vud", " begins" + blank, ""},
        {"\u2003new.vud\u202f", " begins and ends" + blank, ""},
    };
    cases.insert(cases.end(), others.begin(), others.end());
    for (const Case& c : cases) {
        SCOPED_TRACE("\"" + c.name + "\"");
        const auto before = FolderSnapshot(f.dir.dir);
        std::vector<std::string> asked;
        std::string error;
        const bool saved = SavedAs(*m, s, c.name, asked, error);
        if (!c.refusal.empty()) {
            EXPECT_FALSE(saved);
            EXPECT_EQ(error, "\"" + c.name + "\"" + c.refusal);
            EXPECT_TRUE(asked.empty());
            EXPECT_EQ(FolderSnapshot(f.dir.dir), before);
            continue;
        }
        ASSERT_TRUE(saved) << error;
        const std::string file = c.file.empty() ? c.name : c.file;
        EXPECT_EQ(Slurp(file), written);
        // Only the older layout is asked about: its load cannot read what replaces it.
        EXPECT_EQ(asked.size(), file.ends_with(".lg") ? 1u : 0u);
        EXPECT_FALSE(LeagueChanged(*m));
    }
    EXPECT_TRUE(fs::is_symlink("link.vud")); // the link stays
    EXPECT_EQ(fs::read_symlink("link.vud"), "ctrlz.vud");
    EXPECT_FALSE(fs::exists("gone.vud"));
    EXPECT_TRUE(ChangeLeftovers(f.dir.dir).empty());
}

// A file that cannot be read is said to be so, in the system's words: whether it holds a league
// is not known, and it keeps every byte.
TEST(LeagueOwnFiles, SaveLeagueCallsAFileThatCannotBeReadUnreadable) {
    const SampleFolder f("mgr_save_over_unreadable");
    fs::copy_file("sample.vud", "locked.vud");
    LeagueScreen s;
    auto m = Opened("sample.vud", s);
    SetHeaderText(*m, s, HeaderBox::LeagueFilename, "locked.vud");
    SetReadFailureForTests(
        [](const std::string& path) { return path.ends_with("locked.vud") ? EACCES : 0; });
    std::string error;
    const bool saved = ClickSaveNew(
        *m, [](const std::string&) { return true; }, &error);
    SetReadFailureForTests(nullptr);
    EXPECT_FALSE(saved);
    EXPECT_EQ(error, "\"locked.vud\" cannot be read: Permission denied, so whether it holds a "
                     "league is not known, and saving would replace what it holds. Choose another "
                     "name for the league file.");
    EXPECT_EQ(Slurp("locked.vud"), Slurp("sample.vud"));
}

// The question before a load of the very file in the Filename box says what each answer leads to,
// and it does: Yes writes the league in the new layout, which the older layout's load then cannot
// read and the new layout's load reads back; No reads the file only where the load reads its
// layout. Each case is asked, then answered both ways and the load run.
TEST(LeagueOwnFiles, TheQuestionBeforeALoadOfTheFileInTheBoxSaysWhatEachAnswerLeadsTo) {
    const SampleFolder f("mgr_question_before_load");
    const std::string sample = Slurp("sample.vud");
    const std::string older = Slurp(FixturePath("manager", "old_1x3.lg"));
    const std::string yesOld = "; the file then holds them in the new layout, which \"Load League "
                               "(old format)\" cannot read, so the load reads nothing";
    const std::string yesNew = ", and the load then reads that file back with them";
    struct Case {
        std::string name;
        LeagueFormat load;
        std::string tail; // of the question, before its full stop
        bool noReads;     // No, then the load reads the file
    };
    const Case cases[] = {
        {"sample.vud", LeagueFormat::New, yesNew + "; No reads it as it is", true},
        {"sample.vud", LeagueFormat::Old,
         yesOld + "; No leaves it as it is, which the load cannot read either", false},
        {"old.lg", LeagueFormat::Old, yesOld + "; No reads it as it is", true},
        {"old.lg", LeagueFormat::New,
         yesNew + "; No leaves it as it is, which the load cannot read", false},
        {"new.vud", LeagueFormat::New, yesNew + "; No reads nothing, as the file does not exist",
         false},
    };
    for (const Case& c : cases)
        for (const bool yes : {false, true}) {
            SCOPED_TRACE(c.name + (c.load == LeagueFormat::Old ? ", old format" : ", new format") +
                         (yes ? ", Yes" : ", No"));
            std::ofstream("sample.vud", std::ios::binary) << sample;
            std::ofstream("old.lg", std::ios::binary) << older;
            fs::remove("new.vud");
            LeagueScreen s;
            auto m = Opened("sample.vud", s);
            SetGridText(*m, s, GridColumn::City, 1, "Quillmoor Heights");
            SetHeaderText(*m, s, HeaderBox::LeagueFilename, c.name);
            const SaveChangesAsk ask = LeagueSaveChangesQuestion(*m, c.name, c.load);
            EXPECT_TRUE(ask.Text.ends_with(c.tail + ".")) << ask.Text;
            EXPECT_TRUE(ask.DefaultNo);
            std::string error;
            if (yes) {
                ASSERT_TRUE(ClickSaveNew(
                    *m, [](const std::string&) { return true; }, &error))
                    << error;
            }
            const bool read = c.load == LeagueFormat::Old ? ClickLoadOld(*m, s, c.name, &error)
                                                          : ClickLoadNew(*m, s, c.name, &error);
            EXPECT_EQ(read, yes ? c.load == LeagueFormat::New : c.noReads) << error;
            if (read && yes) {
                EXPECT_EQ(m->League.Teams[DivisionRow(1, 1)].City, "Quillmoor Heights");
            }
        }
}
