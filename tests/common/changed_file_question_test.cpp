// The question before a team file changed since it was read is written over: what changed it,
// the players on one side only, where the league's other team files hold each of them now, where
// a Yes leaves him, and how to keep both changes. A league of three teams: Ashby's file is asked
// about, Bell and Carr hold the rest.

#include "common/changed_file_question.h"
#include "common/file_set_write.h"
#include "common/team_file.h"

#include "hostile_folders.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A team of the players named, each ID the last name in small letters.
std::unique_ptr<Team> TeamOf(const std::vector<std::string>& lastNames) {
    auto team = std::make_unique<Team>();
    team->OffFormation = 1;
    team->DefFormation = 1;
    for (const std::string& last : lastNames) {
        PlayerRecord& p = team->Players[++team->NumPlayers];
        p.text(PT::FirstName) = "Al";
        p.text(PT::LastName) = last;
        std::string id = last;
        for (char& c : id) c = static_cast<char>(c | 0x20);
        p.text(PT::PlayerId) = id;
    }
    return team;
}

struct League3 {
    TempDir dir{"changed_file_question"};
    InFolder in{dir.dir};
    std::vector<LeagueTeamFile> files = {{"Ashby", "ashby.tm", "ashby.tm"},
                                         {"Bell", "bell.tm", "bell.tm"},
                                         {"Carr", "carr.tm", "carr.tm"}};
    std::unique_ptr<Team> here = TeamOf({"Able", "Baker", "Cole"});

    void Write(const std::string& file, const std::vector<std::string>& players) const {
        dir.file(file, FormatTeamFile(*TeamOf(players)));
    }
    TeamFileQuestion Question(ChangedBy by = ChangedBy::Another) const {
        TeamFileQuestion q;
        q.asked = {files[0], here.get()};
        q.here = here.get();
        q.league = files;
        q.by = by;
        q.writing = "Saving writes the team as it is here";
        q.keepBoth = "To keep both changes, answer No, then load the team again and redo the edit.";
        q.ask = "Save anyway?";
        return q;
    }
};

const std::string ChangedByAnother =
    "The team file \"ashby.tm\" has changed since this program read it: another program, or an "
    "edit by hand, wrote it since.";
const std::string FinishedJustNow =
    "The team file \"ashby.tm\" has changed since this program read it: a change that a program "
    "stopped part-way was finished in it just now.";
const std::string Ending =
    " To keep both changes, answer No, then load the team again and redo the edit. Save anyway?";

} // namespace

// Moved out of the file or into it, the player found on another team or on none: each says
// where he is now and where a Yes leaves him.
TEST(ChangedTeamFileQuestion, SaysWhereEachMovedPlayerIsNowAndWhereAYesLeavesHim) {
    struct Case {
        const char* name;
        std::vector<std::string> ashby, bell, carr; // the files now
        ChangedBy by;
        std::string question;
    };
    const Case cases[] = {
        {"moved out, now on another team",
         {"Able", "Baker"},
         {"Dunn", "Cole"},
         {"Eddy"},
         ChangedBy::Another,
         ChangedByAnother +
             " It no longer holds Al Cole, who is on the team here. Al Cole is now on Bell "
             "(\"bell.tm\"). Saving writes the team as it is here over that change. After a Yes, "
             "Al Cole is on both Ashby and Bell." +
             Ending},
        {"moved out, on no other team",
         {"Able", "Baker"},
         {"Dunn"},
         {"Eddy"},
         ChangedBy::Another,
         ChangedByAnother +
             " It no longer holds Al Cole, who is on the team here. Al Cole is on no other team "
             "of the league. Saving writes the team as it is here over that change. After a Yes, "
             "Al Cole is on Ashby alone." +
             Ending},
        {"moved in, also on another team",
         {"Able", "Baker", "Cole", "Dunn"},
         {"Dunn"},
         {"Eddy", "Dunn"},
         ChangedBy::Another,
         ChangedByAnother +
             " It now holds Al Dunn, who is not on the team here. Al Dunn is also on Bell "
             "(\"bell.tm\") and Carr (\"carr.tm\"). Saving writes the team as it is here over "
             "that change. After a Yes, Al Dunn is on both Bell and Carr." +
             Ending},
        {"moved in, on no other team, by a stopped change finished first",
         {"Able", "Baker", "Cole", "Dunn"},
         {},
         {"Eddy"},
         ChangedBy::FinishedHere,
         FinishedJustNow +
             " It now holds Al Dunn, who is not on the team here. Al Dunn is on no other team of "
             "the league. Saving writes the team as it is here over that change. After a Yes, Al "
             "Dunn is on no team of the league." +
             Ending},
        {"one moved in and one moved out",
         {"Able", "Baker", "Eddy"},
         {"Dunn"},
         {"Cole"},
         ChangedBy::Another,
         ChangedByAnother +
             " It now holds Al Eddy, who is not on the team here. It no longer holds Al Cole, who "
             "is on the team here. Al Eddy is on no other team of the league; Al Cole is now on "
             "Carr (\"carr.tm\"). Saving writes the team as it is here over that change. After a "
             "Yes, Al Eddy is on no team of the league; Al Cole is on both Ashby and Carr." +
             Ending},
        {"nobody moved",
         {"Able", "Baker", "Cole"},
         {"Dunn"},
         {"Eddy"},
         ChangedBy::FinishedHere,
         FinishedJustNow + " Saving writes the team as it is here over that change." + Ending},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const League3 league;
        league.Write("ashby.tm", c.ashby);
        league.Write("bell.tm", c.bell);
        league.Write("carr.tm", c.carr);
        EXPECT_EQ(ChangedTeamFileQuestion(league.Question(c.by)), c.question);
    }
}

// A transfer's Yes writes two files: the other one counts as written where a Yes leaves the
// players, and as it stands now where they are now. Another program moved Baker from Ashby to
// Bell; this one transfers him from Ashby (as it read it) to Carr.
TEST(ChangedTeamFileQuestion, TheOtherFileOfTheSameWriteCountsAsWritten) {
    const League3 league;
    league.Write("ashby.tm", {"Able", "Cole"});
    league.Write("bell.tm", {"Dunn", "Baker"});
    league.Write("carr.tm", {"Eddy"});
    const auto ashby = TeamOf({"Able", "Cole"});
    const auto carr = TeamOf({"Eddy", "Baker"});
    TeamFileQuestion q = league.Question();
    q.asked.team = ashby.get();
    q.alsoWritten = {{league.files[2], carr.get()}};
    EXPECT_EQ(ChangedTeamFileQuestion(q),
              ChangedByAnother +
                  " It no longer holds Al Baker, who is on the team here. Al Baker is now on Bell "
                  "(\"bell.tm\"). Saving writes the team as it is here over that change. After a "
                  "Yes, Al Baker is on both Bell and Carr." +
                  Ending);
}

// A file of the league that a stopped change is not finished in, or that cannot be read, is not
// looked in: the question names it and says nothing of the teams it did not look in.
TEST(ChangedTeamFileQuestion, AFileNotLookedInIsNamedAndNothingIsSaidOfIt) {
    const League3 league;
    league.Write("ashby.tm", {"Able", "Baker"});
    league.Write("bell.tm", {"Dunn"});
    league.dir.file("carr.tm", "not a team file");
    // A program moving Cole into Bell stopped with its new version waiting beside the file.
    WriteKilledAt(FileSetStep::JournalWritten,
                  {{"bell.tm", FormatTeamFile(*TeamOf({"Dunn", "Cole"}))},
                   {"elsewhere.tm", "new elsewhere"}});
    const std::string bellBefore = Slurp("bell.tm");
    EXPECT_EQ(ChangedTeamFileQuestion(league.Question()),
              ChangedByAnother +
                  " It no longer holds Al Cole, who is on the team here. Al Cole is on no other "
                  "team whose file was looked in. The file \"bell.tm\" was not looked in: a "
                  "change of it that a program began is not finished yet. The file \"carr.tm\" "
                  "was not looked in: it cannot be read as a team file now. Saving writes the "
                  "team as it is here over that change. After a Yes, of the teams looked in, Al "
                  "Cole is on Ashby alone." +
                  Ending);
    // Asking changes nothing: the stopped change waits as it was.
    EXPECT_EQ(Slurp("bell.tm"), bellBefore);
    EXPECT_EQ(ChangeLeftovers(league.dir.dir).size(), 3u);

    // The file asked about itself cannot be read: it cannot be loaded again either.
    league.dir.file("ashby.tm", "not a team file");
    EXPECT_EQ(ChangedTeamFileQuestion(league.Question()),
              ChangedByAnother +
                  " It cannot be read as a team file now. Saving writes the team as it is here "
                  "over that change. Save anyway?");
}

// The league file's question: what changed it, and how to keep both changes.
TEST(ChangedFileQuestion, SaysWhatChangedTheFileAndHowToKeepBoth) {
    const std::string keep =
        "To keep both changes, answer No, then load the league again and redo the edit.";
    EXPECT_EQ(ChangedFileQuestion("league file", "sample.vud", ChangedBy::Another,
                                  "Saving writes the league as it is here", keep, "Save anyway?"),
              "The league file \"sample.vud\" has changed since this program read it: another "
              "program, or an edit by hand, wrote it since. Saving writes the league as it is "
              "here over that change. " +
                  keep + " Save anyway?");
    EXPECT_EQ(ChangedFileQuestion("league file", "sample.vud", ChangedBy::FinishedHere,
                                  "Saving writes the league as it is here", keep, "Save anyway?"),
              "The league file \"sample.vud\" has changed since this program read it: a change "
              "that a program stopped part-way was finished in it just now. Saving writes the "
              "league as it is here over that change. " +
                  keep + " Save anyway?");
}
