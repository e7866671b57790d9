// vud-season-once: one thing done over a fresh scratch copy of data/, for counting the
// instructions (valgrind --tool=callgrind) and system calls (strace -f -c) of that one thing.
//
//   vud-season-once autoseason|open|manager-open [FOLDER]
//
// autoseason   Auto Season of sample.as with a fixed seed, the season's file known, as
//              BM_AutoSeason runs it (bench/auto_season_bench.cpp)
// open         the game's reading of the season sample.vud (ReadSeason)
// manager-open the manager's Load League of sample.vud (LoadLeagueNewFormat)
//
// The copy is made in FOLDER, which is kept (to compare the files a run wrote), or else in a
// temporary folder removed at the end. The program works in the copy, as the programs work in
// the season's folder.

#include "common/league_file.h"
#include "game/engine/game.h"
#include "game/window/core/auto_season.h"
#include "game/window/core/season_reading.h"
#include "manager/core/league_files.h"
#include "manager/core/manager.h"
#include "sample_season_copy.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr std::uint64_t Seed = 1;

bool AutoSeason(const fs::path& dir) {
    auto g = std::make_unique<Game>();
    InitGame(*g);
    std::string error;
    if (!ReadLeagueFile((dir / "sample.vud").string(), g->league, &error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return false;
    }
    g->seasonFile = (dir / "sample.vud").string();
    for (int row = 1; row <= g->league.NumTeams; ++row) {
        LeagueTeam& t = g->league.Teams[row];
        t.TeamFile = (dir / t.TeamFile).string();
        t.StatFile = (dir / t.StatFile).string();
    }
    g->rng.Seed(Seed);
    const AutoSeasonResult r =
        RunAutoSeason(*g, (dir / "sample.as").string(), (dir / "Game.dat").string());
    std::printf("%s\n", r.message.c_str());
    return r.ok;
}

bool Open(const fs::path& dir) {
    League league;
    const SeasonReading reading = ReadSeason((dir / "sample.vud").string(), league);
    if (!reading.read) std::fprintf(stderr, "%s\n", reading.why.c_str());
    return reading.read;
}

bool ManagerOpen(const fs::path& dir) {
    auto m = std::make_unique<Manager>();
    std::string error;
    const bool read = LoadLeagueNewFormat(*m, (dir / "sample.vud").string(), &error);
    if (!read) std::fprintf(stderr, "%s\n", error.c_str());
    return read;
}

bool Run(const std::string& mode, const fs::path& dir) {
    std::error_code ec;
    fs::current_path(dir, ec);
    if (ec) {
        std::fprintf(stderr, "Cannot work in %s: %s\n", dir.c_str(), ec.message().c_str());
        return false;
    }
    if (mode == "autoseason") return AutoSeason(dir);
    if (mode == "open") return Open(dir);
    return ManagerOpen(dir);
}

// The sample season copied into a folder that is kept.
bool CopyInto(const fs::path& dir) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    for (const auto& entry : fs::directory_iterator(VUD_DATA, ec))
        if (entry.is_regular_file())
            fs::copy_file(entry.path(), dir / entry.path().filename(),
                          fs::copy_options::overwrite_existing, ec);
    if (ec) std::fprintf(stderr, "Cannot copy the sample season: %s\n", ec.message().c_str());
    return !ec;
}

} // namespace

int main(int argc, char** argv) {
    const std::string mode = argc >= 2 ? argv[1] : "";
    if (argc > 3 || (mode != "autoseason" && mode != "open" && mode != "manager-open")) {
        std::fprintf(stderr, "usage: vud-season-once autoseason|open|manager-open [FOLDER]\n");
        return 2;
    }
    if (argc == 3) {
        const fs::path dir = fs::absolute(argv[2]);
        return CopyInto(dir) && Run(mode, dir) ? 0 : 1;
    }
    const SampleSeasonCopy season("vud_season_once");
    const bool ok = Run(mode, season.dir);
    fs::current_path(season.dir.parent_path());
    return ok ? 0 : 1;
}
