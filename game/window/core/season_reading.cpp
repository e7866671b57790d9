#include "game/window/core/season_reading.h"

#include "common/file_set_recovery.h"
#include "common/league_file.h"
#include "common/league_file_set.h"
#include "common/league_folders.h"

#include <exception>

SeasonReading ReadSeason(const std::string& path, League& league) noexcept {
    SeasonReading reading;
    try {
        std::string error;
        if (!ReadLeagueFile(path, league, &error)) return reading;
        reading.read = true;
        reading.folders = LeagueFolderNotice(path, league, LeagueRows::List);
        reading.repairs =
            FileSetRecoveryText(RecoverFileSets(LeagueFiles(path, league, LeagueRows::List)));
    } catch (const std::exception& e) {
        // The league is read whole or not at all; only the repair's report can be cut short.
        reading.repairs =
            reading.read ? std::string("The season's files could not be checked: ") + e.what() + "."
                         : std::string();
    } catch (...) {
        reading.repairs.clear();
    }
    return reading;
}
