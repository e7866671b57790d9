/*
 * Names, recognises and describes kept versions of league files. KeptVersionName builds
 * "<target>.unapplied-<writer>-<count>" with an optional "-<attempt>", and KeptVersionTarget
 * parses such a name back to its target. KeptVersionDifference reads the kept bytes under the size
 * cap. It then tries them as a team file and, failing that, as a season statistics file, comparing
 * them with the current file.
 */
#include "common/kept_version.h"

#include "common/players_by_id.h"
#include "common/regular_file.h"
#include "common/season_stats_file.h"
#include "common/team_file.h"
#include "common/text_file.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view KeptMark = ".unapplied-";
bool AllDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The kept version's bytes: a regular file, never a link, within the reader's cap.
std::optional<std::string> KeptText(const fs::path& kept) {
    const std::optional<OpenFile> file = OpenRegularFile(kept.string(), Links::Refuse);
    if (!file) return std::nullopt;
    const std::uint64_t size = file->size();
    // The size is checked before anything is read, so an oversized kept file is never loaded.
    if (size > ItemFileSizeLimit) return std::nullopt;
    return ReadWholeFile(*file, size);
}

std::optional<std::string> TeamDifference(const std::string& kept, const std::string& file,
                                          const std::string& shownFile) {
    auto keptTeam = std::make_unique<Team>(), fileTeam = std::make_unique<Team>();
    // The kept version is parsed from its bytes already read, while the current file is read from
    // its own path.
    if (!ParseTeamFile(kept, *keptTeam, nullptr, {}) || !ReadTeamFile(file, *fileTeam, nullptr))
        return std::nullopt;
    const std::vector<const PlayerRecord*> onlyKept = PlayersNotIn(*keptTeam, *fileTeam);
    const std::vector<const PlayerRecord*> onlyFile = PlayersNotIn(*fileTeam, *keptTeam);
    const std::string quoted = "\"" + shownFile + "\"";
    std::string text;
    if (!onlyKept.empty())
        text += " It holds " + PlayersWhoAre(onlyKept) + " not in " + quoted + ".";
    if (!onlyFile.empty())
        text += " " + quoted + " holds " + PlayersWhoAre(onlyFile) + " not in it.";
    // An empty text is still a result: when the players match, the statistics reading is not
    // tried.
    return text;
}

std::optional<std::string> StatsDifference(const std::string& kept, const std::string& file,
                                           const std::string& shownFile) {
    auto keptStats = std::make_unique<SeasonStats>(), fileStats = std::make_unique<SeasonStats>();
    if (!ParseSeasonStats(kept, *keptStats, nullptr, {}) ||
        !ReadSeasonStatsFile(file, *fileStats, nullptr))
        return std::nullopt;
    // Both game counts are told even when they are equal.
    return " It holds " + GamesText(SeasonGames(*keptStats)) + " (wins, losses and ties) and \"" +
           shownFile + "\" holds " + GamesText(SeasonGames(*fileStats)) + ".";
}

} // namespace

std::string KeptVersionName(const std::string& target, int writer, std::uint64_t count,
                            int attempt) {
    // Writer 12, count 7: attempt 1 gives "<target>.unapplied-12-7", attempt 2 gives
    // "<target>.unapplied-12-7-2".
    return target + std::string(KeptMark) + std::to_string(writer) + "-" + std::to_string(count) +
           (attempt > 1 ? "-" + std::to_string(attempt) : "");
}

std::optional<std::string> KeptVersionTarget(std::string_view fileName) {
    const std::size_t mark = fileName.rfind(KeptMark);
    // The last mark is taken, so a target whose own name holds the mark still parses. A mark at
    // the start would leave an empty target.
    if (mark == std::string_view::npos || mark == 0) return std::nullopt;
    // "<writer>-<count>", or "<writer>-<count>-<attempt>".
    std::vector<std::string_view> parts;
    std::string_view rest = fileName.substr(mark + KeptMark.size());
    for (std::size_t dash; (dash = rest.find('-')) != std::string_view::npos;) {
        parts.push_back(rest.substr(0, dash));
        rest.remove_prefix(dash + 1);
    }
    parts.push_back(rest);
    // "a.unapplied-3-9-2" gives parts 3, 9 and 2 and so the target "a". "a.unapplied-3" has one
    // part, and "a.unapplied-3--9" has an empty part that AllDigits rejects.
    if (parts.size() < 2 || parts.size() > 3 || !std::all_of(parts.begin(), parts.end(), AllDigits))
        return std::nullopt;
    return std::string(fileName.substr(0, mark));
}

std::string KeptVersionDifference(const fs::path& kept, const std::string& file,
                                  const std::string& shownFile) {
    // Any exception from reading or parsing yields an empty text, so nothing more is said of the
    // kept version.
    try {
        const std::optional<std::string> text = KeptText(kept);
        if (!text) return {};
        if (auto team = TeamDifference(*text, file, shownFile)) return *team;
        if (auto stats = StatsDifference(*text, file, shownFile)) return *stats;
    } catch (...) {
        // Nothing more is told of it.
    }
    return {};
}
