#pragma once
// The question a writer puts before it replaces a league's file that changed since the program
// read it (file_set_write.h: WriteOutcome::ChangedSinceRead). It says what changed the file, for
// a team file which players are on one side only (the player another program's transfer moved),
// where each of them is now in the league and where a Yes leaves him, and how to keep both
// changes after a No. Its default is No: a No writes nothing and keeps what the user did in
// memory.

#include "common/players_in_league.h"
#include "common/team.h"

#include <string>
#include <vector>

// What changed the file since the program read it, as far as the writer knows.
enum class ChangedBy {
    Another,      // another program, or an edit by hand
    FinishedHere, // a change that a program stopped part-way, which this writer finished just
                  // before it looked (others may have changed the file before that)
};

struct TeamFileQuestion {
    TeamFileWrite asked;                    // the file, and the team a Yes writes in it
    const Team* here = nullptr;             // the team as this program holds it
    std::vector<TeamFileWrite> alsoWritten; // the other files the same Yes writes (a transfer's)
    std::vector<LeagueTeamFile> league;     // where the players on one side only are looked up
    std::string leagueFile;                 // the league those files belong to
    ChangedBy by = ChangedBy::Another;
    std::string writing;  // "Saving writes the team as it is here"
    std::string keepBoth; // "To keep both changes, answer No, then load the team again and ..."
    std::string ask;      // "Save anyway?"
};

// "The team file "quillmoor.tm" has changed since this program read it: another program, or an
// edit by hand, wrote it since. It no longer holds Dirk Dalinger, who is on the team here. Dirk
// Dalinger is now on Tarrowvale ("tarrowvale.tm"). Saving writes the team as it is here over that
// change. After a Yes, Dirk Dalinger is on both Quillmoor and Tarrowvale. To keep both changes,
// answer No, then load the team again and redo the edit. Save anyway?". The file is read now
// (its players compared with here's by ID); the league's files only when a player is on one
// side only, a bounded number of them (PlayersInLeague).
std::string ChangedTeamFileQuestion(const TeamFileQuestion& question);

// The same for any other file (a league file): "The league file "sample.vud" has changed since
// this program read it: ... Saving writes the league as it is here over that change. To keep both
// changes, ... Save anyway?"
std::string ChangedFileQuestion(const std::string& kind, const std::string& named, ChangedBy by,
                                const std::string& writing, const std::string& keepBoth,
                                const std::string& ask);
