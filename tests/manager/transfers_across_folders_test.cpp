// A transfer between team files in two folders (quillmoor.tm beside the league, tarrowvale.tm in
// "side/") puts a copy of its journal in each folder before it renames anything. Stopped between
// the two copies, the folder of one team holds none; a program that had the league open then
// reads or writes that team alone, and its look in that folder removes the team's new version as
// a leftover. The next opening of the league, in either program, finds the other folder's copy:
// as no file of the change was replaced, it undoes the change, so that every player is on exactly
// one team, every text told says what happened, and nothing of the change remains.

#include "common/file_set_write.h"
#include "common/league_file.h"
#include "common/team_file.h"
#include "common/word_lists.h"
#include "game/engine/game.h"
#include "game/engine/setup.h"
#include "game/window/core/season_reading.h"
#include "league_opened.h"
#include "manager/core/league_files.h"
#include "manager/core/league_screen.h"
#include "manager/core/team_buffers.h"
#include "manager/core/transfers.h"
#include "manager_fixture.h"

#include "hostile_folders.h"
#include "recovery_texts.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Killed {};

const AskYesNo Yes = [](const std::string&) { return true; };

// The sample league with Tarrowvale's team file in the subfolder "side".
struct TwoFolders {
    SampleFolder f{"mgr_transfer_two_folders"};
    TwoFolders() {
        fs::create_directory("side");
        fs::rename("tarrowvale.tm", "side/tarrowvale.tm");
        std::string text = Slurp("sample.vud");
        text.replace(text.find("tarrowvale.tm"), 13, "side/tarrowvale.tm");
        f.dir.file("sample.vud", text);
    }
};

// A file as the messages name it: its whole path when it lies outside the league's folder.
std::string Shown(const std::string& file) {
    return file.find('/') == std::string::npos ? file : fs::canonical(file).string();
}

// The transfer: the first player of a team to the other. The files go to the writer as the
// transfer gives them, the moving team's first, so its folder gets the journal's first copy.
struct Direction {
    const char* name;
    int from, to;          // rows of division 1
    std::string fromFile;  // as the league names it; the first copy of the journal lies beside it
    std::string otherFile; // the team whose folder holds no copy
};
const Direction Directions[] = {
    {"Quillmoor to Tarrowvale", 1, 2, "quillmoor.tm", "side/tarrowvale.tm"},
    {"Tarrowvale to Quillmoor", 2, 1, "side/tarrowvale.tm", "quillmoor.tm"},
};

// Another manager's transfer, stopped between the two copies of its journal. Gives the ID moved.
std::string StoppedTransfer(const Direction& d) {
    LeagueScreen s;
    auto b = Opened("sample.vud", s);
    std::string error;
    EXPECT_TRUE(ClickLoadNewTeam(*b, s, d.from, &error)) << error;
    b->PlayerToMove = 1;
    const std::string id = b->CurrentTeam.Players[1].text(PT::PlayerId);
    RosterScreen screen;
    SetFileSetStepForTests([](FileSetStep step) {
        if (step == FileSetStep::JournalCopyWritten) throw Killed{};
    });
    EXPECT_THROW(TransferPlayer(*b, screen, BuildTransferList(*b), std::to_string(d.to), Yes),
                 Killed);
    SetFileSetStepForTests(nullptr);
    return id;
}

// The program that had the league open before the stop, holding the team without the copy (read
// before the stop, for its writers), and what it does with that team after the stop.
enum class Use { LoadNew, LoadOld, SaveYes, SaveNo, ReceivingTeam, GameNewGame, GameLineupSave };
struct UseCase {
    Use use;
    const char* name;
    bool writes; // the team's file holds what the program wrote after it
};
const UseCase Uses[] = {
    {Use::LoadNew, "the manager's row Load under New", false},
    {Use::LoadOld, "the manager's row Load under Old", false},
    {Use::SaveYes, "the manager's Save Team after a Yes", true},
    {Use::SaveNo, "the manager's Save Team after a No", false},
    {Use::ReceivingTeam, "the manager's read of the receiving team", false},
    {Use::GameNewGame, "the game's read of a team for New Game", false},
    {Use::GameLineupSave, "the game's lineup Save Team", true},
};

struct ProgramA {
    LeagueScreen s;
    std::unique_ptr<Manager> m;
    std::unique_ptr<Game> g;
    int row;

    ProgramA(Use use, int row) : row(row) {
        std::string error;
        if (use == Use::GameNewGame || use == Use::GameLineupSave) {
            g = std::make_unique<Game>();
            InitGame(*g);
            EXPECT_TRUE(ReadSeason("sample.vud", g->league).read);
            g->seasonFile = "sample.vud";
            g->team[TeamSide::Home].TeamIndex = row;
            if (use == Use::GameLineupSave) {
                EXPECT_TRUE(LoadHomeTeam(*g, &error)) << error;
                g->screen.LineupTeam = TeamSide::Home;
                ++g->team[TeamSide::Home].Players[2].num(PF::Years);
            }
            return;
        }
        m = Opened("sample.vud", s);
        if (use == Use::SaveYes || use == Use::SaveNo) {
            EXPECT_TRUE(ClickLoadNewTeam(*m, s, row, &error)) << error;
            ++m->CurrentTeam.Players[2].num(PF::Years);
            // Saving asks first whether to replace the file it stands for.
            m->CurrentTeam.FromOldLayout = true;
        }
    }

    // What the program tells once it has done its part.
    std::string Run(Use use, const std::string& file) {
        std::string error, told;
        const AskYesNo no = [](const std::string&) { return false; };
        switch (use) {
        case Use::LoadNew:
            EXPECT_TRUE(ClickLoadNewTeam(*m, s, row, &error, &told)) << error;
            return told;
        case Use::LoadOld:
            // Not a team file of the older layout: refused after the look, which is told first.
            EXPECT_FALSE(ClickEditTeam(*m, s, row, &error, &told));
            return error.substr(0, error.find("\r\n"));
        case Use::SaveYes:
            EXPECT_TRUE(SaveTeamAsked(*m, Yes, &error, &told)) << error;
            return SavedTeamNotice(*m, told);
        case Use::SaveNo:
            EXPECT_FALSE(SaveTeamAsked(*m, no, &error, &told)) << error;
            return told;
        case Use::ReceivingTeam:
            EXPECT_TRUE(LoadTransferTeam(*m, file, &error, &told)) << error;
            return told;
        case Use::GameNewGame:
            EXPECT_TRUE(LoadHomeTeam(*g, &error, &told)) << error;
            return told;
        case Use::GameLineupSave:
            EXPECT_EQ(SaveTeamFile(*g, Yes, &error, &told), SaveTeamOutcome::Saved) << error;
            return told;
        }
        return {};
    }
};

} // namespace

TEST(TransfersAcrossFolders, StoppedBetweenTheJournalsCopiesNoPlayerIsLost) {
    for (const Direction& d : Directions)
        for (const UseCase& use : Uses)
            for (const bool game : {false, true}) {
                SCOPED_TRACE(std::string(d.name) + ", " + use.name + ", then the league opened " +
                             (game ? "in the game" : "in the manager"));
                const TwoFolders two;
                const std::map<std::string, int> before = TeamsHoldingIn("sample.vud");
                const int otherRow = d.from == 1 ? 2 : 1;
                ProgramA a(use.use, otherRow);
                const std::string moved = StoppedTransfer(d);

                const std::string told = a.Run(use.use, d.otherFile);
                const std::string removed = LeftoverRemovedText(Shown(d.otherFile));
                if (use.use == Use::SaveYes) {
                    const std::string city = otherRow == 1 ? "Quillmoor" : "Tarrowvale";
                    EXPECT_EQ(told, ToldInTurn({removed, city + " is saved."}));
                } else {
                    EXPECT_EQ(told, removed);
                }

                std::string repairs;
                if (game) {
                    League league;
                    repairs = ReadSeason("sample.vud", league).repairs;
                } else {
                    LeagueScreen s;
                    Opened("sample.vud", s, &repairs);
                }
                // Nothing of the change was in place: it is undone, and said so truly.
                const std::string both = QuotedNames({Shown(d.fromFile), Shown(d.otherFile)});
                EXPECT_EQ(repairs,
                          use.writes
                              ? "The file \"" + Shown(d.otherFile) +
                                    "\" was changed after a program stopped part-way through a "
                                    "change of it, before any file of that change was replaced: "
                                    "the whole change was undone, and " +
                                    both + " were left as they are."
                              : "A change that a program stopped before it replaced any of its "
                                "files was undone: " +
                                    both + " were left as they are.");
                const std::map<std::string, int> after = TeamsHoldingIn("sample.vud");
                EXPECT_EQ(after.size(), before.size());
                for (const auto& [id, teams] : after) EXPECT_EQ(teams, 1) << id;
                EXPECT_TRUE(Holds(d.fromFile, moved));
                EXPECT_TRUE(ChangeLeftovers(two.f.dir.dir).empty());
                EXPECT_TRUE(ChangeLeftovers(two.f.dir.dir / "side").empty());
            }
}

// Opened at once after the stop, the league undoes the change as well: a change stands only once
// its journal is in every folder of its files.
TEST(TransfersAcrossFolders, StoppedBetweenTheJournalsCopiesTheChangeDoesNotStand) {
    for (const Direction& d : Directions) {
        SCOPED_TRACE(d.name);
        const TwoFolders two;
        const std::string moved = StoppedTransfer(d);
        std::string repairs;
        LeagueScreen s;
        Opened("sample.vud", s, &repairs);
        EXPECT_EQ(repairs,
                  "A change that a program stopped before it replaced any of its files was "
                  "undone: " +
                      QuotedNames({Shown(d.fromFile), Shown(d.otherFile)}) +
                      " were left as they are.");
        EXPECT_TRUE(Holds(d.fromFile, moved));
        EXPECT_FALSE(Holds(d.otherFile, moved));
        EXPECT_TRUE(ChangeLeftovers(two.f.dir.dir).empty());
        EXPECT_TRUE(ChangeLeftovers(two.f.dir.dir / "side").empty());
    }
}
