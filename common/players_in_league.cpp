#include "common/players_in_league.h"

#include "common/file_set_recovery.h"
#include "common/folder_paths.h"
#include "common/team_file.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Team files read for one question, beyond the one asked about: a league holds at most 32.
constexpr std::size_t MaxFilesLookedIn = 32;

std::set<std::string> Holding(const Team& team, const std::set<std::string>& ids) {
    std::set<std::string> held;
    for (int p = 1; p <= team.NumPlayers && p <= MaxPlayers; ++p)
        if (const std::string& id = team.Players[p].text(PT::PlayerId); ids.contains(id))
            held.insert(id);
    return held;
}

// Paths compared as the writer resolves them, so that "./a.tm" and "a.tm" are one file.
class KnownFiles {
  public:
    // The index the file was added at, or the index it gets now; added tells which.
    std::size_t Add(const std::string& path, bool* added = nullptr) {
        const auto resolved = resolver_.resolved(path);
        for (std::size_t i = 0; i < paths_.size(); ++i)
            if (paths_[i] == path || (resolved && resolved_[i] == resolved)) {
                if (added) *added = false;
                return i;
            }
        paths_.push_back(path);
        resolved_.push_back(resolved);
        if (added) *added = true;
        return paths_.size() - 1;
    }

  private:
    PathResolver resolver_;
    std::vector<std::string> paths_;
    std::vector<std::optional<fs::path>> resolved_;
};

// Whether a change of the files is not finished yet (a stopped change's new version waiting
// beside one of them, a writer at work, a record of a change that cannot be read now): recovery,
// only looking, finds them not ready.
bool ChangeUnfinished(const std::vector<std::string>& paths, const std::string& leagueFile) {
    return !paths.empty() && !RecoverFileSets(paths, RecoveryFor::Looking, leagueFile).ready;
}

} // namespace

LeagueTeamFile TeamFileOf(const LeagueTeam& row, const std::string& named) {
    return {row.City.empty() ? row.Nickname : row.City, row.TeamFile, named};
}

std::vector<LeagueTeamFile> LeagueTeamFiles(const League& league, LeagueRows rows) {
    std::vector<LeagueTeamFile> files;
    KnownFiles known;
    ForEachLeagueRow(league, rows, [&](const LeagueTeam& row) {
        bool added = false;
        if (row.TeamFile.empty() || (known.Add(row.TeamFile, &added), !added)) return;
        files.push_back(TeamFileOf(row, row.TeamFile));
    });
    return files;
}

PlayersInLeague::PlayersInLeague(const std::vector<LeagueTeamFile>& league,
                                 const std::string& leagueFile, const Team& askedNow,
                                 const std::vector<TeamFileWrite>& writes,
                                 const std::set<std::string>& ids) {
    if (writes.empty()) return;
    // The asked file first, then the league's files in its order, then any other written file.
    KnownFiles known;
    const auto add = [&](const LeagueTeamFile& file) -> Entry& {
        bool added = false;
        const std::size_t at = known.Add(file.path, &added);
        if (added) {
            entries_.emplace_back();
            entries_.back().file = file;
        }
        return entries_[at];
    };
    add(writes.front().file);
    for (const LeagueTeamFile& file : league) add(file);
    for (const TeamFileWrite& write : writes) {
        Entry& entry = add(write.file);
        if (entry.written) continue;
        entry.written = true;
        if (write.team) entry.after = Holding(*write.team, ids);
    }
    entries_.front().looked = true;
    entries_.front().now = Holding(askedNow, ids);

    // At most so many files are looked in, beyond the asked one.
    if (entries_.size() > MaxFilesLookedIn + 1) {
        beyond_ = entries_.size() - MaxFilesLookedIn - 1;
        entries_.resize(MaxFilesLookedIn + 1);
    }
    // The files a change is not finished in are not read as they stand. Those of the writes were
    // finished by their writer just before it asked.
    std::vector<std::string> others;
    for (std::size_t i = 1; i < entries_.size(); ++i)
        if (!entries_[i].written) others.push_back(entries_[i].file.path);
    const bool someUnfinished = ChangeUnfinished(others, leagueFile);
    for (std::size_t i = 1; i < entries_.size(); ++i) {
        Entry& entry = entries_[i];
        const std::string& path = entry.file.path;
        if (someUnfinished && !entry.written && ChangeUnfinished({path}, leagueFile)) {
            unfinished_.push_back(entry.file.named);
            continue;
        }
        // A row whose file is not there yet holds nobody.
        std::error_code ec;
        if (!fs::exists(fs::symlink_status(path, ec)) && !ec) {
            entry.looked = true;
            continue;
        }
        auto team = std::make_unique<Team>();
        if (!ReadTeamFile(path, *team, nullptr)) {
            unreadable_.push_back(entry.file.named);
            continue;
        }
        entry.looked = true;
        entry.now = Holding(*team, ids);
    }
}

namespace {

std::string TeamName(const LeagueTeamFile& file) {
    return file.team.empty() ? "\"" + file.named + "\"" : file.team;
}

} // namespace

std::vector<std::string> PlayersInLeague::HoldingNow(const std::string& id) const {
    std::vector<std::string> teams;
    for (std::size_t i = 1; i < entries_.size(); ++i)
        if (entries_[i].looked && entries_[i].now.contains(id)) {
            const LeagueTeamFile& file = entries_[i].file;
            teams.push_back(file.team.empty() ? "\"" + file.named + "\""
                                              : file.team + " (\"" + file.named + "\")");
        }
    return teams;
}

std::vector<std::string> PlayersInLeague::HoldingAfter(const std::string& id) const {
    std::vector<std::string> teams;
    for (const Entry& entry : entries_)
        if ((entry.written ? entry.after : entry.now).contains(id))
            teams.push_back(TeamName(entry.file));
    return teams;
}

bool PlayersInLeague::Complete() const {
    return unfinished_.empty() && unreadable_.empty() && beyond_ == 0;
}
