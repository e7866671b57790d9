#include "common/auto_season_progress.h"

#include "common/file_as_read.h"
#include "common/folder_paths.h"
#include "common/league_file_names.h"
#include "common/regular_file.h"
#include "common/season_stats_file.h"
#include "common/text_file.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace {

constexpr const char* ProgressHeader = "VUD Auto Season progress";
// The line before the games of each statistics file.
constexpr const char* GamesHeader = "Games of each statistics file";
// The line before the team totals of each statistics file.
constexpr const char* TotalsHeader = "Totals of each statistics file";
// A file's games: its wins, losses and ties, each a 16-bit total. A run never leaves fewer than
// none.
constexpr long long MostGames = 3 * 32767LL;
constexpr std::string_view ProgressEnding = ".progress";
// The most games a schedule holds, as the auto-season reader allows.
constexpr int MaxGamesRecorded = 1000;
// Each game writes two statistics files at most.
constexpr int MaxFilesRecorded = 2 * MaxGamesRecorded;

// The whole item as a number of type T (digits, with a minus sign in front where T has one).
template <class T> std::optional<T> WholeItem(const std::string& item) {
    T value = 0;
    const char* end = item.data() + item.size();
    const auto [stop, fault] = std::from_chars(item.data(), end, value);
    if (item.empty() || fault != std::errc{} || stop != end) return std::nullopt;
    return value;
}

// Whether the record knows the games of every file it names (a record of an older version
// knows none).
bool KnowsEveryFilesGames(const std::vector<StatisticsVersion>& files) {
    return std::all_of(files.begin(), files.end(),
                       [](const StatisticsVersion& f) { return f.games.has_value(); });
}
// Whether it knows the totals of every file (a record of the previous version knows none).
bool KnowsEveryFilesTotals(const std::vector<StatisticsVersion>& files) {
    return std::all_of(files.begin(), files.end(),
                       [](const StatisticsVersion& f) { return f.totals.has_value(); });
}

// Whether the reader has come to the end of the record (an empty line after it is no item).
bool EndsHere(ItemReader& in, std::optional<std::string>& next) {
    next = in.nextText();
    return !next || (next->empty() && in.atEnd());
}

// The totals of each file, each on a line of its own, within what a season file holds; their
// wins, losses and ties are the games the record gives the file.
bool ReadTotals(ItemReader& in, std::vector<StatisticsVersion>& versions, std::string& what) {
    for (StatisticsVersion& version : versions) {
        SeasonTotals totals{};
        for (int t = 1; t <= SeasonTotalsCount; ++t) {
            const auto item = in.nextText();
            const auto value = item ? WholeItem<long long>(*item) : std::nullopt;
            const SeasonValueRange range = SeasonTotalRange(t);
            if (!value || *value < range.lowest || *value > range.highest) {
                what = item ? "holds \"" + *item + "\" where total " + std::to_string(t) +
                                  " of \"" + version.file + "\" is expected"
                            : in.describeFailure();
                return false;
            }
            totals[t] = static_cast<int>(*value);
        }
        if (SeasonGames(totals) != version.games) {
            what = "gives \"" + version.file + "\" other games than its totals do";
            return false;
        }
        version.totals = totals;
    }
    return true;
}

// The statistics files after the four items of every record, when there are any: a record of an
// older version ends there (an empty line after it is no item either).
enum class FilesRead { None, Read, Damaged };
FilesRead ReadFiles(ItemReader& in, AutoSeasonProgress& progress, std::string& what) {
    const auto count = in.nextText();
    if (!count || (count->empty() && in.atEnd())) return FilesRead::None;
    const auto files = WholeItem<std::uint64_t>(*count);
    if (!files || *files > MaxFilesRecorded) {
        what = "holds \"" + *count + "\" where a count of statistics files is expected";
        return FilesRead::Damaged;
    }
    std::vector<StatisticsVersion> versions;
    for (std::uint64_t k = 0; k < *files; ++k) {
        const auto file = in.nextText();
        const auto size = file ? in.nextText() : std::nullopt;
        const auto hash = size ? in.nextText() : std::nullopt;
        if (!hash) {
            what = in.describeFailure();
            return FilesRead::Damaged;
        }
        const auto bytes = WholeItem<std::uint64_t>(*size), sum = WholeItem<std::uint64_t>(*hash);
        if (file->empty() || !bytes || !sum) {
            what = "does not name statistics file " + std::to_string(k + 1) +
                   " and its version as such a record does";
            return FilesRead::Damaged;
        }
        versions.push_back({*file, {*bytes, *sum}});
    }
    // The games of each file, in a record of the previous version or this one, then their totals
    // in one of this version.
    std::optional<std::string> header;
    if (!EndsHere(in, header)) {
        if (*header != GamesHeader) {
            what = "holds more than such a record does";
            return FilesRead::Damaged;
        }
        for (StatisticsVersion& version : versions) {
            const auto games = in.nextText();
            const auto count = games ? WholeItem<long long>(*games) : std::nullopt;
            if (!count || *count < 0 || *count > MostGames) {
                what = games ? "holds \"" + *games + "\" where the games of \"" + version.file +
                                   "\" are expected"
                             : in.describeFailure();
                return FilesRead::Damaged;
            }
            version.games = static_cast<int>(*count);
        }
        if (!EndsHere(in, header)) {
            if (*header != TotalsHeader) {
                what = "holds more than such a record does";
                return FilesRead::Damaged;
            }
            if (!ReadTotals(in, versions, what)) return FilesRead::Damaged;
        }
    }
    if (!in.atEnd()) {
        what = "holds more than such a record does";
        return FilesRead::Damaged;
    }
    progress.files = std::move(versions);
    return FilesRead::Read;
}

// Whether path names a folder (links followed, as the record is opened).
bool IsFolder(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_directory(path, ec);
}

} // namespace

std::string AutoSeasonProgressPath(const std::string& leagueFile) {
    return leagueFile + std::string(ProgressEnding);
}

std::optional<std::string> LeagueOfProgressRecord(const std::string& path) {
    if (path.size() <= ProgressEnding.size() || !path.ends_with(ProgressEnding))
        return std::nullopt;
    return path.substr(0, path.size() - ProgressEnding.size());
}

std::string AutoSeasonProgressText(const AutoSeasonProgress& progress) {
    std::vector<std::string> lines{ProgressHeader, std::to_string(progress.schedule),
                                   std::to_string(progress.gamesAdded),
                                   std::to_string(progress.gamesInSchedule)};
    if (progress.files) {
        lines.push_back(std::to_string(progress.files->size()));
        for (const StatisticsVersion& file : *progress.files) {
            lines.push_back(file.file);
            lines.push_back(std::to_string(file.version.size));
            lines.push_back(std::to_string(file.version.hash));
        }
        if (KnowsEveryFilesGames(*progress.files)) {
            lines.push_back(GamesHeader);
            for (const StatisticsVersion& file : *progress.files)
                lines.push_back(std::to_string(*file.games));
            if (KnowsEveryFilesTotals(*progress.files)) {
                lines.push_back(TotalsHeader);
                for (const StatisticsVersion& file : *progress.files) {
                    std::string line;
                    for (int t = 1; t <= SeasonTotalsCount; ++t)
                        line += (t > 1 ? "," : "") + std::to_string((*file.totals)[t]);
                    lines.push_back(std::move(line));
                }
            }
        }
    }
    return LinesEndedByCrLf(lines);
}

ProgressReading ReadAutoSeasonProgress(const std::string& path) {
    ProgressReading reading;
    const FoundFile found = OpenFoundFile(path, Links::Follow);
    if (found.found == Found::Missing) return reading;
    if (found.found == Found::NotRegular && IsFolder(path)) {
        reading.found = ProgressFound::Folder;
        reading.why = "\"" + path +
                      "\" is a folder, where the record of how far Auto Season got on this "
                      "season should be: move or rename that folder.";
        return reading;
    }
    reading.found = ProgressFound::Unreadable;
    const auto unreadable = [&](const std::string& what) {
        reading.why =
            "The record of how far Auto Season got on this season, \"" + path + "\", " + what + ".";
        return reading;
    };
    ItemReader in;
    if (!in.open(path)) return unreadable(in.describeFailure());
    const auto header = in.nextText();
    const auto schedule = in.nextText();
    if (!header || *header != ProgressHeader || !schedule)
        return unreadable("is not such a record");
    // The schedule's identity: digits only, the whole item, within 64 bits.
    AutoSeasonProgress progress;
    const auto identity = WholeItem<std::uint64_t>(*schedule);
    if (!identity)
        return unreadable("holds \"" + *schedule + "\" where a schedule's number is expected");
    progress.schedule = *identity;
    const auto added = in.nextInt(0, MaxGamesRecorded);
    const auto games = added ? in.nextInt(0, MaxGamesRecorded) : std::nullopt;
    if (!added || !games) return unreadable(in.describeFailure());
    if (*added > *games) return unreadable("names more games added than its schedule holds");
    progress.gamesAdded = *added;
    progress.gamesInSchedule = *games;
    std::string what;
    if (ReadFiles(in, progress, what) == FilesRead::Damaged) return unreadable(what);
    reading.found = ProgressFound::Read;
    reading.progress = std::move(progress);
    return reading;
}

namespace {

// What a statistics file the record names holds now, looked at no further than needed.
StatisticsFileNow Now(const StatisticsVersion& left, bool gamesWanted) {
    StatisticsFileNow now{left};
    // Another length is another version, told without a byte read; the run never writes a file
    // over the reader's limit.
    const KnownLook look = LookAgainst(left.file, {left.version});
    switch (look.found) {
    case Found::Missing:
        now.now = FileNow::Missing;
        return now;
    case Found::NotRegular:
        now.now = FileNow::Changed; // no file the run wrote
        break;
    case Found::Unreadable:
        now.now = FileNow::Unreadable;
        now.why = "cannot be read now" + (look.errnum != 0
                                              ? " (" + std::string(std::strerror(look.errnum)) + ")"
                                              : std::string());
        return now;
    case Found::RegularFile:
        now.now = look.version == left.version ? FileNow::AsLeft : FileNow::Changed;
        break;
    }
    if (now.now == FileNow::AsLeft || !gamesWanted) return now;
    // Its games, as the season reader reads them: a file it refuses holds no number of games.
    const SeasonFileGames held = GamesInSeasonFile(left.file);
    if (!held.games) {
        now.now = FileNow::Unreadable;
        now.why = held.fault;
        if (!now.why.empty() && now.why.back() == '.') now.why.pop_back();
        return now;
    }
    now.held = StatisticsVersion{left.file, held.version, held.games, held.totals};
    return now;
}

// What a file holds now, when known: what the run left, or what it was read to hold.
const StatisticsVersion* HeldNow(const StatisticsFileNow& f) {
    if (f.now == FileNow::AsLeft) return &f.left;
    if (f.now == FileNow::Changed && f.held) return &*f.held;
    return nullptr;
}

// Whether a file holds at least what the run left in it: each total that only grows with a game
// where the record knows them, else (a record of the previous version) its games.
bool HoldsAtLeastTheRuns(const StatisticsFileNow& f) {
    const StatisticsVersion* now = HeldNow(f);
    if (!now || !now->games || !f.left.games) return false;
    if (f.left.totals) return now->totals && !TotalBelowRun(f);
    return *now->games >= *f.left.games;
}

RecordStanding StandingOf(const std::vector<StatisticsFileNow>& files, bool withGames) {
    const auto all = [&](auto holds) { return std::all_of(files.begin(), files.end(), holds); };
    if (all([](const StatisticsFileNow& f) { return f.now == FileNow::AsLeft; }))
        return RecordStanding::Believed;
    if (!withGames) return RecordStanding::Doubted;
    // The games each file holds now, when known.
    const auto games = [](const StatisticsFileNow& f) -> std::optional<int> {
        const StatisticsVersion* now = HeldNow(f);
        return now ? now->games : std::nullopt;
    };
    if (all(HoldsAtLeastTheRuns)) return RecordStanding::HoldsMore;
    if (all([&](const StatisticsFileNow& f) { return games(f) == 0; }))
        return RecordStanding::HoldsNone;
    return RecordStanding::Uncertain;
}

} // namespace

ProgressCheck CheckProgressRecord(const AutoSeasonProgress& progress,
                                  const std::vector<std::string>& statFiles) {
    ProgressCheck check;
    if (!progress.files) return check;
    const bool withGames = KnowsEveryFilesGames(*progress.files);
    for (const StatisticsVersion& left : *progress.files) {
        const bool ofLeague =
            std::find(statFiles.begin(), statFiles.end(), left.file) != statFiles.end();
        check.files.push_back(ofLeague ? Now(left, withGames)
                                       : StatisticsFileNow{left, FileNow::NotOfLeague});
    }
    check.standing = StandingOf(check.files, withGames);
    return check;
}

std::string ProgressRecordDoubt(const ProgressCheck& check, const std::string& leagueFile) {
    std::string first;
    int others = 0;
    for (const StatisticsFileNow& file : check.files) {
        if (file.now == FileNow::AsLeft) continue;
        if (!first.empty()) {
            ++others;
            continue;
        }
        const std::string named = "\"" + LeagueFileInMessage(leagueFile, file.left.file) + "\"";
        switch (file.now) {
        case FileNow::AsLeft:
            break;
        case FileNow::NotOfLeague:
            first = named + ", which it names, is no statistics file of this league";
            break;
        case FileNow::Missing:
            first = named + " is missing";
            break;
        case FileNow::Unreadable:
            first = named + " " + file.why;
            break;
        case FileNow::Changed:
            first = named + " has changed since that run wrote it (a game added outside the "
                            "run, Zero Stats Files through another league file, an edit)";
            break;
        }
    }
    if (others > 0)
        first += ", and " + std::to_string(others) +
                 (others == 1 ? " other statistics file it names does"
                              : " other statistics files it names do") +
                 " not hold what the run left either";
    return first;
}

std::vector<StatisticsVersion> VersionsAfterWrite(std::vector<StatisticsVersion> versions,
                                                  const std::vector<StatisticsVersion>& written) {
    for (const StatisticsVersion& now : written) {
        const auto same =
            std::find_if(versions.begin(), versions.end(),
                         [&](const StatisticsVersion& v) { return v.file == now.file; });
        if (same != versions.end())
            *same = now;
        else
            versions.push_back(now);
    }
    return versions;
}

std::optional<int> TotalBelowRun(const StatisticsFileNow& file) {
    const StatisticsVersion* now = HeldNow(file);
    if (!now || !now->totals || !file.left.totals) return std::nullopt;
    for (int t = 1; t <= SeasonTotalsCount; ++t)
        if (GrowsWithEveryGame(t) && (*now->totals)[t] < (*file.left.totals)[t]) return t;
    return std::nullopt;
}

std::string TotalInWords(int total) {
    namespace T = SeasonTotal;
    switch (total) {
    case T::Wins:
        return "wins";
    case T::Losses:
        return "losses";
    case T::Ties:
        return "ties";
    case T::PointsFor:
        return "points for";
    case T::PointsAgainst:
        return "points against";
    case T::FirstDownsRushing:
        return "first downs rushing";
    case T::OppFirstDownsRushing:
        return "opponents' first downs rushing";
    case T::FirstDownsPassing:
        return "first downs passing";
    case T::OppFirstDownsPassing:
        return "opponents' first downs passing";
    case T::FirstDownsPenalty:
        return "first downs by penalty";
    case T::OppFirstDownsPenalty:
        return "opponents' first downs by penalty";
    case T::Penalties:
        return "penalties";
    case T::PenaltyYards:
        return "penalty yards";
    case T::OppPenalties:
        return "opponents' penalties";
    case T::OppPenaltyYards:
        return "opponents' penalty yards";
    case T::OppRushingYards:
        return "opponents' rushing yards";
    case T::OppPassingYards:
        return "opponents' passing yards";
    case T::OppSacks:
        return "opponents' sacks";
    case T::PossessionSeconds:
        return "seconds of possession";
    case T::OppPossessionSeconds:
        return "opponents' seconds of possession";
    default:
        return "total " + std::to_string(total);
    }
}

std::vector<OtherProgressRecord> OtherProgressRecords(const std::string& ownRecord,
                                                      const std::vector<std::string>& folders) {
    namespace fs = std::filesystem;
    PathResolver resolver;
    const std::optional<fs::path> own = resolver.resolved(ownRecord);
    // Each folder once, as resolved.
    std::vector<fs::path> looked;
    std::vector<std::string> found;
    for (const std::string& folder : folders) {
        const auto where = resolver.resolved(fs::path(folder.empty() ? "." : folder) / "x");
        if (!where) continue;
        const fs::path dir = where->parent_path();
        if (std::find(looked.begin(), looked.end(), dir) != looked.end()) continue;
        looked.push_back(dir);
        ForEachNameIn(dir, [&](std::string_view name) {
            if (!LeagueOfProgressRecord(std::string(name))) return;
            const fs::path path = dir / std::string(name);
            if (!own || path != *own) found.push_back(path.string());
        });
    }
    std::sort(found.begin(), found.end());
    std::vector<OtherProgressRecord> records;
    int read = 0;
    for (const std::string& path : found) {
        if (read == MaxOtherRecordsRead) break;
        // A regular file of a record's size, not a link: nothing else is opened.
        std::error_code ec;
        const fs::file_status status = fs::symlink_status(path, ec);
        if (ec || !fs::is_regular_file(status)) continue;
        const std::uintmax_t size = fs::file_size(path, ec);
        if (ec || size > MaxOtherRecordSize) continue;
        ++read;
        ProgressReading reading = ReadAutoSeasonProgress(path);
        if (reading.progress) records.push_back({path, std::move(*reading.progress)});
    }
    return records;
}
