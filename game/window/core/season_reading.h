#pragma once
// Reading the season the user chose (at start-up and by Select Season), before anything of the
// game changes: the league file into a scratch league, then the repair of what a program stopped
// while writing left half made in the season's files (file_set_recovery.h), before any of them
// is read.

#include "common/league_file.h"

#include <string>

struct SeasonReading {
    bool read = false; // false: the window tells why and nothing changes
    std::string why = SeasonReadFailure;
    std::string repairs; // what the repair did, for a box over the window; empty when nothing
    // The season lies outside the working folder, from which it names files
    // (LeagueFolderNotice), for a box over the window; empty when not.
    std::string folders;
};

// Reads the league file at path into league (on a failure league stays as it was), says where
// the files it names are taken from, and repairs the season's files (LeagueFiles). While another
// program is still writing them, the season is not read, and why says so. Never throws:
// whatever goes wrong is a season not read or a repair told.
SeasonReading ReadSeason(const std::string& path, League& league) noexcept;
