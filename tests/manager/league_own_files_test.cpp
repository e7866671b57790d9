// No name the keeper types for a file to write destroys one of the league's own files: Save
// League's Filename box, Convert to DOS's prompt and a row's statistics file refuse alike,
// naming the file and what it is. Shown on the sample league in a scratch folder that is the
// working folder, where Game.dat and Manager.dat lie beside it.

#include "common/auto_season_progress.h"
#include "common/league_file.h"
#include "hostile_folders.h"
#include "league_opened.h"
#include "manager/core/league_own_files.h"
#include "manager/core/old_team_format.h"
#include "manager/core/stat_files.h"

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
// that neither load reads as a league (the hand-made schedule, a text file, a saved game, another
// league's team or statistics file), a name any league's Auto Season takes for its record (of
// this league or another, existing or not), a folder and a name with a blank at an end are
// refused, naming the file and why, before anything is asked or written: every byte is kept.
// An empty file, an older league file of either layout and a new name are written, byte for
// byte the league as held.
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
    const std::string record = " is the name Auto Season gives its record of how far it got on "
                               "the season of ";
    const std::string blank = " with a blank, which the file's name would keep. Take the blank out "
                              "of the Filename box, or choose another name for the league file.";
    struct Case {
        std::string name;
        std::string refusal; // after the quoted name; empty: written
    };
    const Case cases[] = {
        {"sample.as", noLeague},
        {"notes.txt", noLeague},
        {"VUDSave.dat", noLeague},
        {"tarrowvale2025.tm", noLeague}, // the backup's own team file
        {"other/ostrevik.tm", noLeague},
        {"other/ostrevik.sts", noLeague},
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
        SetHeaderText(*m, s, HeaderBox::LeagueFilename, c.name);
        std::vector<std::string> asked;
        const AskYesNo yes = [&asked](const std::string& q) {
            asked.push_back(q);
            return true;
        };
        std::string error;
        const bool saved = ClickSaveNew(*m, yes, &error);
        if (!c.refusal.empty()) {
            EXPECT_FALSE(saved);
            EXPECT_EQ(error, "\"" + c.name + "\"" + c.refusal);
            EXPECT_TRUE(asked.empty());
            EXPECT_EQ(FolderSnapshot(f.dir.dir), before);
            EXPECT_EQ(FolderSnapshot(f.dir.dir / "other"), otherBefore);
            EXPECT_EQ(s.header(HeaderBox::LeagueFilename), c.name); // the name stays in the box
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
    EXPECT_EQ(FolderSnapshot(f.dir.dir), before);
    // A row without a city is named by its place.
    LeagueRow(*m, 2, 3)->City.clear();
    EXPECT_EQ(OwnFileNamed(*m, LeagueRow(*m, 2, 3)->TeamFile)->What,
              "the team file of row 3 of division 2");
    EXPECT_FALSE(OwnFileNamed(*m, "other.tm"));
    EXPECT_FALSE(OwnFileNamed(*m, ""));
}
