#pragma once
// Where a league's team files hold some players, looked up by player ID for the question about a
// team file changed since it was read (changed_file_question.h): which teams hold each player
// now, and which would hold him once a writer's new versions stand. The files are read only when
// a question asks, each within the reader's size cap, at most a bounded number of them, and never
// one over which a change is not finished yet (it would be read as it stands, not as that change
// leaves it).

#include "common/league.h"
#include "common/league_file.h"
#include "common/team.h"

#include <cstddef>
#include <set>
#include <string>
#include <vector>

// A team file of the league as a question names it.
struct LeagueTeamFile {
    std::string team;  // the team's name (its city)
    std::string path;  // where the file is read
    std::string named; // the file as messages name it
};

// The team file of a league row, named as given: its team by its city, or its nickname when it
// has none.
LeagueTeamFile TeamFileOf(const LeagueTeam& row, const std::string& named);

// Every team file the league's rows name, in their order, each file once (the first row naming
// it gives its team's name); named as the rows hold them.
std::vector<LeagueTeamFile> LeagueTeamFiles(const League& league, LeagueRows rows);

// A team file a writer is about to replace, and the team it writes there.
struct TeamFileWrite {
    LeagueTeamFile file;
    const Team* team = nullptr;
};

class PlayersInLeague {
  public:
    // Looks ids up: in the file asked about, writes[0] (now as askedNow holds it, after a Yes as
    // written), in the other files of writes (now as they stand, after a Yes as written) and in
    // every other file of league (as it stands). leagueFile is the league they belong to.
    PlayersInLeague(const std::vector<LeagueTeamFile>& league, const std::string& leagueFile,
                    const Team& askedNow, const std::vector<TeamFileWrite>& writes,
                    const std::set<std::string>& ids);

    // The teams other than the asked file's that hold the player now: "Tarrowvale
    // (\"tarrowvale.tm\")".
    std::vector<std::string> HoldingNow(const std::string& id) const;
    // The teams that hold him once every write stands, by name.
    std::vector<std::string> HoldingAfter(const std::string& id) const;
    // Whether every file of the league was looked in.
    bool Complete() const;
    // The files not looked in, as named: a change of them is not finished yet; they cannot be
    // read as team files now; and how many more lie beyond the bound.
    const std::vector<std::string>& Unfinished() const { return unfinished_; }
    const std::vector<std::string>& Unreadable() const { return unreadable_; }
    std::size_t Beyond() const { return beyond_; }

  private:
    struct Entry {
        LeagueTeamFile file;
        bool looked = false;         // now is known
        std::set<std::string> now;   // the IDs looked up that the file holds now
        bool written = false;        // after is known: a write's team
        std::set<std::string> after; // the IDs looked up that a Yes leaves in it
    };
    std::vector<Entry> entries_; // the asked file first
    std::vector<std::string> unfinished_, unreadable_;
    std::size_t beyond_ = 0;
};
