#pragma once
// The question a writer puts before it replaces a league's file that changed since the program
// read it (file_set_write.h: WriteOutcome::ChangedSinceRead): it names the file and, for a team
// file, the players on one side only (the player another program's transfer moved). Its default
// is No: a No writes nothing and keeps what the user did in memory.

#include "common/team.h"

#include <string>

// "The team file "quillmoor.tm" has changed since this program read it: another program, or an
// edit by hand, wrote it since. It no longer holds Dirk Dalinger, who is on the team here.
// Saving writes the team as it is here over that change. Save anyway?". named is the file as the
// messages name it, path where it is read now (what it holds is compared with here by player
// ID); writing is the writer's own words ("Saving writes the team as it is here", "The transfer
// writes ...") and ask its question ("Save anyway?").
std::string ChangedTeamFileQuestion(const std::string& named, const std::string& path,
                                    const Team& here, const std::string& writing,
                                    const std::string& ask);

// The same for any other file (a league file): "The league file "sample.vud" has changed since
// this program read it: ... Saving writes the league as it is here over that change. Save
// anyway?"
std::string ChangedFileQuestion(const std::string& kind, const std::string& named,
                                const std::string& writing, const std::string& ask);
