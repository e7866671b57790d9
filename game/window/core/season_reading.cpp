#include "game/window/core/season_reading.h"

#include "common/file_set_recovery.h"
#include "common/league_file.h"
#include "common/league_file_set.h"
#include "common/league_folders.h"

#include <exception>
#include <memory>

SeasonReading ReadSeason(const std::string& path, League& league) noexcept {
    SeasonReading reading;
    try {
        std::string error;
        auto scratch = std::make_unique<League>(league);
        if (!ReadLeagueFile(path, *scratch, &error)) return reading;
        const FileSetRecovery recovery =
            RecoverFileSets(LeagueFiles(path, *scratch, LeagueRows::List));
        reading.repairs = FileSetRecoveryText(recovery);
        // A change of the season's files that cannot be finished now (another program still
        // writing them, a file that cannot be read or replaced now): not read half made.
        if (!recovery.ready) {
            reading.why = reading.repairs;
            reading.repairs.clear();
            return reading;
        }
        league = std::move(*scratch);
        reading.read = true;
        reading.folders = LeagueFolderNotice(path, league, LeagueRows::List);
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
