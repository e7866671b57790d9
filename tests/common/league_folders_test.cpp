// Where the files a league names lie: the notice as a league outside the working folder opens,
// and the names of its files in messages.
#include "common/league_folders.h"

#include "test_files.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// A league of one division of one row naming these files.
League OneRow(const std::string& team, const std::string& stat, const std::string& logo) {
    // Fields run town, nickname, team file, stat file, logo, then three number texts. NumTeams,
    // the division count and division 1's count are all 1, so the row is held under both row
    // orders.
    League league;
    league.NumTeams = 1;
    league.NumDivisions = 1;
    league.TeamsInDivision[1] = 1;
    league.Teams[1] = {"Quillmoor", "Lanterns", team, stat, logo, "14", "0", "18"};
    return league;
}

} // namespace

TEST(LeagueFolders, ALeagueOutsideTheWorkingFolderThatNamesARelativePathIsToldOnce) {
    const TempDir dir("league_folders_notice");
    fs::create_directories(dir.dir / "w3");
    fs::create_directories(dir.dir / "jw" / "season");
    const std::string working = (dir.dir / "w3").string();
    const std::string outside = (dir.dir / "jw" / "season" / "sample.vud").string();
    const std::string inside = (dir.dir / "w3" / "sample.vud").string();
    // The notice names both folders in canonical form, so the expected text is built with
    // fs::canonical of the working folder and of the league file's folder.
    const std::string told = "The files this league names are taken from the working folder \"" +
                             fs::canonical(working).string() + "\", not from \"" +
                             fs::canonical(dir.dir / "jw" / "season").string() +
                             "\", where the league file lies.";
    struct Case {
        const char* what;
        std::string leagueFile;
        League league;
        bool notice;
    };
    // Teams[2] names a relative file, but NumTeams and the division count stop at row 1, so it
    // brings no notice.
    League beyondTheCount = OneRow("/abs/q.tm", "/abs/q.sts", "");
    beyondTheCount.Teams[2].TeamFile = "held-by-no-count.tm";
    const Case cases[] = {
        {"relative team file, outside", outside, OneRow("quillmoor.tm", "/abs/q.sts", ""), true},
        {"a relative logo alone", outside, OneRow("/abs/q.tm", "/abs/q.sts", "q.jpg"), true},
        {"a path up and over", outside, OneRow("../w3/q.tm", "/abs/q.sts", ""), true},
        {"every name absolute", outside, OneRow("/abs/q.tm", "/abs/q.sts", "/abs/q.jpg"), false},
        {"no name at all", outside, OneRow("", "", ""), false},
        {"a row beyond the counts", outside, beyondTheCount, false},
        {"the league in the working folder", inside, OneRow("quillmoor.tm", "q.sts", ""), false},
        {"the working folder by another path", (dir.dir / "w3" / ".." / "w3" / "x.vud").string(),
         OneRow("quillmoor.tm", "q.sts", ""), false},
    };
    // Every case gives the same result under both row orders, since its one row is counted by
    // both.
    for (const Case& c : cases)
        for (const LeagueRows rows : {LeagueRows::ByDivision, LeagueRows::List})
            EXPECT_EQ(LeagueFolderNotice(c.leagueFile, c.league, rows, working),
                      c.notice ? told : "")
                << c.what;
    // The game's list counts NumTeams, not the divisions.
    League listed = OneRow("/abs/q.tm", "/abs/q.sts", "");
    // NumTeams 2 brings row 2's relative stat file into the List count, but division 1 still holds
    // one row, so only List gives the notice.
    listed.NumTeams = 2;
    listed.Teams[2].StatFile = "second.sts";
    EXPECT_EQ(LeagueFolderNotice(outside, listed, LeagueRows::List, working), told);
    EXPECT_EQ(LeagueFolderNotice(outside, listed, LeagueRows::ByDivision, working), "");
}

TEST(LeagueFolders, AFileIsNamedWithItsFolderWhenThatIsNotTheLeagueFilesFolder) {
    const TempDir dir("league_folders_names");
    fs::create_directories(dir.dir / "w3");
    fs::create_directories(dir.dir / "jw");
    const std::string working = (dir.dir / "w3").string();
    // Canonical folders, so the expected full paths match the ones the function shows.
    const fs::path w3 = fs::canonical(dir.dir / "w3"), jw = fs::canonical(dir.dir / "jw");
    const std::string outside = (jw / "sample.vud").string();
    const std::string inside = (w3 / "sample.vud").string();
    struct Case {
        std::string leagueFile, name, shown;
    };
    // A relative name is taken from the working folder. When that lands in the league file's
    // folder it is shown as given, otherwise as the full path. Absolute names and a league with no
    // file name yet show the name unchanged.
    const Case cases[] = {
        {inside, "quillmoor.sts", "quillmoor.sts"},
        {outside, "quillmoor.sts", (w3 / "quillmoor.sts").string()},
        {outside, "../jw/quillmoor.sts", "../jw/quillmoor.sts"}, // in the league file's folder
        {outside, (jw / "q.sts").string(), (jw / "q.sts").string()},
        {inside, (jw / "q.sts").string(), (jw / "q.sts").string()},
        {inside, "../jw/q.sts", (jw / "q.sts").string()},
        {"", "quillmoor.sts", "quillmoor.sts"}, // a new league: its file is not named yet
        {outside, "", ""},
    };
    // Each case is checked against the same working folder, w3.
    for (const Case& c : cases)
        EXPECT_EQ(LeagueFileInMessage(c.leagueFile, c.name, working), c.shown)
            << c.leagueFile << " " << c.name;
}
