#include "common/auto_season_progress.h"

#include "common/file_as_read.h"
#include "common/league_file_names.h"
#include "common/regular_file.h"
#include "common/text_file.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace {

constexpr const char* ProgressHeader = "VUD Auto Season progress";
constexpr std::string_view ProgressEnding = ".progress";
// The most games a schedule holds, as the auto-season reader allows.
constexpr int MaxGamesRecorded = 1000;
// Each game writes two statistics files at most.
constexpr int MaxFilesRecorded = 2 * MaxGamesRecorded;

// A whole item of digits within 64 bits.
std::optional<std::uint64_t> Unsigned64(const std::string& item) {
    std::uint64_t value = 0;
    const char* end = item.data() + item.size();
    const auto [stop, fault] = std::from_chars(item.data(), end, value);
    if (item.empty() || fault != std::errc{} || stop != end) return std::nullopt;
    return value;
}

// The statistics files after the four items of every record, when there are any: a record of an
// older version ends there (an empty line after it is no item either).
enum class FilesRead { None, Read, Damaged };
FilesRead ReadFiles(ItemReader& in, AutoSeasonProgress& progress, std::string& what) {
    const auto count = in.nextText();
    if (!count || (count->empty() && in.atEnd())) return FilesRead::None;
    const auto files = Unsigned64(*count);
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
            what = "ends before its last item";
            return FilesRead::Damaged;
        }
        const auto bytes = Unsigned64(*size), sum = Unsigned64(*hash);
        if (file->empty() || !bytes || !sum) {
            what = "does not name statistics file " + std::to_string(k + 1) +
                   " and its version as such a record does";
            return FilesRead::Damaged;
        }
        versions.push_back({*file, {*bytes, *sum}});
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
    const auto identity = Unsigned64(*schedule);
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

enum class FileDoubt { None, NotOfLeague, Missing, Unreadable, Changed };

// What a statistics file the record names holds now, against the version recorded.
FileDoubt DoubtOf(const StatisticsVersion& recorded, int& errnum) {
    // Another length is another version, told without a byte read; the run never writes a file
    // over the reader's limit.
    const KnownLook look = LookAgainst(recorded.file, {recorded.version});
    switch (look.found) {
    case Found::Missing:
        return FileDoubt::Missing;
    case Found::NotRegular:
        return FileDoubt::Changed; // no file the run wrote
    case Found::Unreadable:
        errnum = look.errnum;
        return FileDoubt::Unreadable;
    case Found::RegularFile:
        break;
    }
    return look.version == recorded.version ? FileDoubt::None : FileDoubt::Changed;
}

} // namespace

std::string ProgressRecordDoubt(const AutoSeasonProgress& progress, const std::string& leagueFile,
                                const std::vector<std::string>& statFiles) {
    if (!progress.files) return {};
    std::string first;
    int others = 0;
    for (const StatisticsVersion& recorded : *progress.files) {
        int errnum = 0;
        const bool ofLeague =
            std::find(statFiles.begin(), statFiles.end(), recorded.file) != statFiles.end();
        const FileDoubt doubt = ofLeague ? DoubtOf(recorded, errnum) : FileDoubt::NotOfLeague;
        if (doubt == FileDoubt::None) continue;
        if (!first.empty()) {
            ++others;
            continue;
        }
        const std::string named = "\"" + LeagueFileInMessage(leagueFile, recorded.file) + "\"";
        switch (doubt) {
        case FileDoubt::None:
            break;
        case FileDoubt::NotOfLeague:
            first = named + ", which it names, is no statistics file of this league";
            break;
        case FileDoubt::Missing:
            first = named + " is missing";
            break;
        case FileDoubt::Unreadable:
            first = named + " cannot be read now" +
                    (errnum != 0 ? " (" + std::string(std::strerror(errnum)) + ")" : "");
            break;
        case FileDoubt::Changed:
            first = named + " was changed since that run wrote it, by something else (Zero "
                            "Stats Files through another league file, a game added outside the "
                            "run, an edit)";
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
                                                  const std::vector<FileChange>& statistics) {
    for (const FileChange& written : statistics) {
        const FileVersion now = VersionOfBytes(written.content);
        const auto same =
            std::find_if(versions.begin(), versions.end(),
                         [&](const StatisticsVersion& v) { return v.file == written.path; });
        if (same != versions.end())
            same->version = now;
        else
            versions.push_back({written.path, now});
    }
    return versions;
}
